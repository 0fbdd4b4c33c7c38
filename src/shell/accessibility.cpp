// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/accessibility.h"

#include "export/accessibility.h"
#include "platformwidgets/comboaccessible.h"
#include "viewing/printpreviewwindow.h"

#include <QAccessible>

// Registers the export, preview and combo box factories with QAccessible; the static local runs
// its lambda on the first call only, so repeated calls do nothing.
void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(exportAccessibleFactory);
        QAccessible::installFactory(previewAccessibleFactory);
        QAccessible::installFactory(comboAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

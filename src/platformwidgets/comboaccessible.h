// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Combo boxes named by their caption for screen readers. Qt names a combo box
// on Linux by its current value, so "Encoding" is heard as "UTF-8".
#include <QString>

class QAccessibleInterface;
class QComboBox;
class QObject;

// The caption a combo box is known by: its accessible name, the label it is
// the buddy of, or the group box it sits in; without '&' and a closing colon.
QString comboCaption(const QComboBox *combo);

QAccessibleInterface *comboAccessibleFactory(const QString &className, QObject *object);

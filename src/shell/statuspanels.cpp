// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/statuspanels.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QStatusBar>

#include <cmath>

QString countPanelText(int32_t live, int32_t total)
{
    return QString::number(live) + QLatin1Char('/') + QString::number(total);
}

// A total of zero or less is answered before the division. Otherwise live 7 of total 8 gives 100 *
// 1 / 8 = 12.5, which is shown as 13.
QString fragmentationPanelText(int32_t live, int32_t total)
{
    if (total <= 0)
        return QCoreApplication::translate("MainWindow", "0% Fragmented");
    // In double the quotient of these integers is exact at every half, so a
    // half really rounds up instead of falling either side by float error.
    const double percent = 100.0 * (double(total) - double(live)) / double(total);
    return QString::number(std::llround(percent)) + QCoreApplication::translate("MainWindow", "% Fragmented");
}

// 1234567 bytes become 12346 tenths; the whole part 1234 is grouped and the last digit follows the
// decimal point, so a locale with comma and point shows "1,234.6K".
QString sizePanelText(qint64 bytes, const QLocale &locale)
{
    // Tenths of a thousand bytes, worked in integers so large stores keep their
    // last digit; halves round up. A size that could not be read shows as 0.
    const qint64 tenths = bytes > 0 ? (bytes + 50) / 100 : 0;
    const QString digits = QString::number(tenths / 10);
    const QString group = locale.groupSeparator();
    QString whole;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A separator goes in wherever the digits still to come are a multiple of three. The test
        // on i keeps it off the front: "123456" gets one before the 4 and none before the 1.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            whole += group;
        whole += digits.at(i);
    }
    // The decimal point is written even when no tenth follows, so 2000 bytes read "2.K" and an
    // empty store "0.K".
    whole += locale.decimalPoint();
    if (tenths % 10 != 0)
        whole += QString::number(tenths % 10);
    return QCoreApplication::translate("MainWindow", "%1K").arg(whole);
}

// Only exactly 1 takes the singular; 0 reads "0 tapes found".
QString searchPanelText(int found)
{
    return QString::number(found)
        + (found == 1 ? QCoreApplication::translate("MainWindow", " tape ")
                      : QCoreApplication::translate("MainWindow", " tapes "))
        + QCoreApplication::translate("MainWindow", "found");
}

// Both prefixes are three characters long, so the mark replaces a space and does not lengthen the
// text.
QString itemPanelText(bool modified, int index, int32_t key)
{
    return (modified ? QStringLiteral("*  ") : QStringLiteral("   "))
        + QCoreApplication::translate("MainWindow", "Item ") + QString::number(index)
        + QCoreApplication::translate("MainWindow", ", Key ") + QString::number(key);
}

namespace {
// The label starts as a child of the bar's parent, and addPermanentWidget() then makes it the
// bar's own. Permanent widgets are not covered by the bar's temporary messages. Plain text keeps
// any markup characters visible as typed.
QLabel *addPanel(QStatusBar *bar, const char *key, const QString &tip, int stretch)
{
    auto *l = new QLabel(bar->parentWidget());
    l->setObjectName(QStringLiteral("panel_") + QString::fromLatin1(key));
    l->setToolTip(tip);
    l->setTextFormat(Qt::PlainText);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMargin(1);
    bar->addPermanentWidget(l, stretch);
    return l;
}
} // namespace

// Members are initialised in the order the struct declares them, and each initialiser also adds
// its panel to the bar. The declaration order therefore sets the order on screen; changing it
// moves the panels.
StatusPanels::StatusPanels(QStatusBar *bar)
    : item(addPanel(bar, "item",
                    QCoreApplication::translate("MainWindow", "Item Info ( * = modified since last purge)"), 3)),
      count(addPanel(bar, "count", QCoreApplication::translate("MainWindow", "Record Count (Non Deleted / Total)"), 2)),
      size(addPanel(bar, "size", QCoreApplication::translate("MainWindow", "Database Size in KBytes"), 2)),
      fragmentation(addPanel(bar, "frag", QCoreApplication::translate("MainWindow", "Database Fragmentation"), 2)),
      search(addPanel(bar, "search", QCoreApplication::translate("MainWindow", "Search Status"), 3))
{
}

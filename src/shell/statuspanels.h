// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's status bar: five panels and the texts they show.
#include <QString>

#include <cstdint>

class QLabel;
class QLocale;
class QStatusBar;

// "live/total".
QString countPanelText(int32_t live, int32_t total);
// Share of deleted records, whole percent (halves round up).
QString fragmentationPanelText(int32_t live, int32_t total);
// Bytes in thousands as "#,##0.#" with the locale's separators, then "K".
QString sizePanelText(qint64 bytes, const QLocale &locale);
QString searchPanelText(int found);
QString itemPanelText(bool modified, int index, int32_t key);

struct StatusPanels {
    // Adds the panels to the bar, in their order from the left.
    explicit StatusPanels(QStatusBar *bar);

    QLabel *item;
    QLabel *count;
    QLabel *size;
    QLabel *fragmentation;
    QLabel *search;
};

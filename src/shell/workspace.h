// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the main window's commands share: the catalogue, the list of tapes
// (whose highlighted row is the current tape, the only record of it), the
// status bar and the first-start hint.
#include <QObject>

#include <cstdint>

struct AppContext;
struct StatusPanels;
class HtmlStylePresets;
class QLabel;
class QWidget;
class TapeList;

class Workspace : public QObject {
    Q_OBJECT
public:
    Workspace(AppContext &ctx, HtmlStylePresets &presets, QWidget *window, TapeList *list, StatusPanels &panels,
              QLabel *emptyHint);

    AppContext &ctx;
    HtmlStylePresets &presets;
    QWidget *const window; // the parent of every box the commands open
    TapeList *const list;
    StatusPanels &panels;

    // The current tape's record (0 for none) and its 1-based place in the list (0 for none).
    int32_t currentKey() const;
    int currentIndex() const;
    // Makes the row current; a click on the row already current reads its status afresh.
    void makeCurrent(int pos);
    // The item panel and the commands follow the highlighted row.
    void currentTapeChanged();

    // Refreshes the "count", "frag" and "size" panels and the hint.
    void updateStatusCounts();
    // Refreshes the "search" panel and resets the current tape after a refill.
    void showSearchResult();
    // Export Report is offered while the list shows tapes.
    void updateExportable();
    // The first-start hint shows over an empty list of an empty catalogue.
    void updateEmptyHint();

signals:
    // A tape is current (View, Edit and Delete are on) or none is.
    void hasCurrentTape(bool on);
    void exportable(bool on);

private:
    QLabel *m_emptyHint;
};

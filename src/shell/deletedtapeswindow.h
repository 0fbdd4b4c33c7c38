// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The deleted-tapes window: every tape marked deleted, with View and Undelete.
// Loaded hidden at start-up and kept until the program closes.
#include <QDialog>

#include <cstdint>
#include <functional>
#include <vector>

struct AppContext;
class TapeList;
class QLabel;
class QLineEdit;
class QPushButton;

class DeletedTapesWindow : public QDialog {
    Q_OBJECT
public:
    DeletedTapesWindow(AppContext &ctx, TapeList *mainList, QWidget *parent = nullptr);

    // Lists the deleted tapes of the store (nothing when none are deleted).
    void load();

    // The current tape is the list's highlighted row: its record (0 for none)
    // and its 1-based place (0 for none).
    int32_t currentKey() const;
    int currentIndex() const;

    QPushButton *viewButton = nullptr, *undeleteButton = nullptr, *closeButton = nullptr, *helpButton = nullptr;
    TapeList *tapeList = nullptr;
    // Shows only the rows holding each of its words in the Index#, Label or comments.
    QLineEdit *filterEdit = nullptr;
    QLabel *statusLabel = nullptr;
    // Brings back the selected tapes; unset, the window does it itself.
    std::function<void(const std::vector<int32_t> &keys)> undeleteTapes;

public slots:
    void onItemClick(int pos);
    // The highlighted row is this window's current tape.
    void onHighlightChanged();
    void onColumnClick(int column);
    void onView();
    void onUndelete();

signals:
    // A tape was brought back (the main window can undo it).
    void tapeUndeleted(int32_t key);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    AppContext &m_ctx;
    TapeList *m_mainList;
};

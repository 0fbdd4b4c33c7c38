#pragma once
// The deleted-tapes window: every tape marked deleted, with View and Undelete.
// Loaded hidden at start-up and kept until the program closes.
#include <QDialog>

#include <cstdint>

struct AppContext;
class TapeList;
class QLabel;
class QPushButton;

class frmDELETED : public QDialog {
    Q_OBJECT
public:
    frmDELETED(AppContext &ctx, TapeList *mainList, QWidget *parent = nullptr);

    // Lists the deleted tapes of the store (nothing when none are deleted).
    void load();

    int32_t SelectedKey = 0;
    int32_t SelectedIndex = 0;

    QPushButton *cmdVIEW = nullptr, *cmdUNDELETE = nullptr, *cmdCLOSE = nullptr, *cmdHELP = nullptr;
    TapeList *ListView = nullptr;
    QLabel *lblSTATUS = nullptr;

public slots:
    void onItemClick(int pos);
    void onColumnClick(int column);
    void onView();
    void onUndelete();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    AppContext &m_ctx;
    TapeList *m_mainList;
};

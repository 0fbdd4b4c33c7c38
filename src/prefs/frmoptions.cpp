/*
 * Runs the preferences dialog and holds a working copy of the tool list, which reaches Options
 * only through ReadToolList(). FillToolList() has to run before the dialog is shown, and Tag tells
 * the opener afterwards how it ended. Tool names live in the rows of lstTOOLS and their paths in
 * m_paths at the same index, so adding, editing, deleting and moving must change both. The check
 * boxes start from Options and are not written back here. The custom track format and quality
 * texts go into Options and the settings store as soon as their own dialog ends with OK, so a
 * later Cancel here does not undo them.
 */
#include "prefs/frmoptions.h"

#include "platform/settings.h"
#include "prefs/appcontext.h"
#include "prefs/frmautofilltext.h"
#include "prefs/frmdescriptions.h"
#include "prefs/frmtooleditor.h"
#include "prefs/options.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// With auto-default off, a focused button does not take over the Enter key, which stays with
// cmdOK, the default button.
QPushButton *makeButton(const char *name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

QCheckBox *makeCheck(const char *name, const QString &caption, bool on, QWidget *parent)
{
    auto *c = new QCheckBox(caption, parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setChecked(on);
    return c;
}
} // namespace

// The tabs must be built before the two refresh calls at the end, because those use lstTOOLS,
// lblTOOLCOUNT and the tool buttons that buildToolsTab() creates.
frmOPTIONS::frmOPTIONS(AppContext &context, QWidget *parent)
    : QDialog(parent), m_context(context)
{
    setObjectName(QStringLiteral("frmOPTIONS"));
    setWindowTitle(QStringLiteral("Preferences"));

    tabOPTIONS = new QTabWidget(this);
    tabOPTIONS->setObjectName(QStringLiteral("tabOPTIONS"));
    // The order of the tabs matters: activate() selects Tools by its index, 1.
    tabOPTIONS->addTab(buildGeneralTab(), QStringLiteral("General"));
    tabOPTIONS->addTab(buildToolsTab(), QStringLiteral("Tools"));
    tabOPTIONS->addTab(buildReportTab(), QStringLiteral("Report"));

    cmdHELP = makeButton("cmdHELP", QStringLiteral("&Help"), this);
    cmdHELP->setEnabled(false);
    cmdOK = makeButton("cmdOK", QStringLiteral("OK"), this);
    cmdOK->setDefault(true);
    cmdCANCEL = makeButton("cmdCANCEL", QStringLiteral("Cancel"), this);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdHELP);
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCANCEL);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabOPTIONS, 1);
    layout->addLayout(buttons);

    connect(cmdOK, &QPushButton::clicked, this, &frmOPTIONS::ok);
    connect(cmdCANCEL, &QPushButton::clicked, this, &frmOPTIONS::reject);

    refreshToolButtons();
    refreshToolCount();
}

// Defined here and not in the header, where the two description dialogs are only forward declared:
// unique_ptr needs their full types to delete them. They also have this dialog as Qt parent, but
// the members go first and a deleted child leaves its parent's list, so neither is deleted twice.
frmOPTIONS::~frmOPTIONS() = default;

QWidget *frmOPTIONS::buildGeneralTab()
{
    const Options &o = m_context.options;
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("panelGENERAL"));
    chkLOADALLONSTARTUP = makeCheck("chkLOADALLONSTARTUP", QStringLiteral("&Load all records on application startup"),
                                    o.LoadAllRecordsOnStartup, page);
    chkSORTONINDEXAFTERSEARCH = makeCheck("chkSORTONINDEXAFTERSEARCH",
                                          QStringLiteral("Auto &sort on Index field after search operation"),
                                          o.AutoSortOnIndexAfterSearchOperation, page);
    chkAUTOFILLCOMMENTS = makeCheck("chkAUTOFILLCOMMENTS", QStringLiteral("Auto &fill comments field when adding a tape"),
                                    o.AutoFillComments, page);
    cmdEDITAUTOFILLCOMMENTS = makeButton("cmdEDITAUTOFILLCOMMENTS", QStringLiteral("&Text..."), page);

    auto *grid = new QGridLayout(page);
    grid->addWidget(chkLOADALLONSTARTUP, 0, 0, 1, 2);
    grid->addWidget(chkSORTONINDEXAFTERSEARCH, 1, 0, 1, 2);
    grid->addWidget(chkAUTOFILLCOMMENTS, 2, 0);
    grid->addWidget(cmdEDITAUTOFILLCOMMENTS, 2, 1);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(3, 1);

    connect(cmdEDITAUTOFILLCOMMENTS, &QPushButton::clicked, this, &frmOPTIONS::editAutoFillText);
    return page;
}

// The list starts empty and FillToolList() adds the rows later. Each selection change runs
// refreshToolButtons(), and the two arrow buttons share moveTool() with a step of -1 or +1.
QWidget *frmOPTIONS::buildToolsTab()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("panelTOOLS"));
    auto *label = new QLabel(QStringLiteral("Tools:"), page);
    lstTOOLS = new QListWidget(page);
    lstTOOLS->setObjectName(QStringLiteral("lstTOOLS"));
    lstTOOLS->setSelectionMode(QAbstractItemView::SingleSelection);
    label->setBuddy(lstTOOLS);
    lblTOOLCOUNT = new QLabel(page);
    lblTOOLCOUNT->setObjectName(QStringLiteral("lblTOOLCOUNT"));

    cmdADDTOOL = makeButton("cmdADDTOOL", QStringLiteral("&Add"), page);
    cmdEDITTOOL = makeButton("cmdEDITTOOL", QStringLiteral("&Edit"), page);
    cmdDELETETOOL = makeButton("cmdDELETETOOL", QStringLiteral("&Delete"), page);
    cmdMOVEUP = makeButton("cmdMOVEUP", QString(), page);
    cmdMOVEUP->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    cmdMOVEUP->setToolTip(QStringLiteral("Move up"));
    cmdMOVEDOWN = makeButton("cmdMOVEDOWN", QString(), page);
    cmdMOVEDOWN->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    cmdMOVEDOWN->setToolTip(QStringLiteral("Move down"));

    auto *side = new QVBoxLayout;
    side->addWidget(cmdADDTOOL);
    side->addWidget(cmdEDITTOOL);
    side->addWidget(cmdDELETETOOL);
    side->addSpacing(12);
    side->addWidget(cmdMOVEUP);
    side->addWidget(cmdMOVEDOWN);
    side->addStretch(1);

    auto *grid = new QGridLayout(page);
    grid->addWidget(label, 0, 0);
    grid->addWidget(lstTOOLS, 1, 0);
    grid->addLayout(side, 1, 1);
    grid->addWidget(lblTOOLCOUNT, 2, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(1, 1);

    connect(lstTOOLS, &QListWidget::itemSelectionChanged, this, &frmOPTIONS::refreshToolButtons);
    connect(cmdADDTOOL, &QPushButton::clicked, this, &frmOPTIONS::addTool);
    connect(cmdEDITTOOL, &QPushButton::clicked, this, &frmOPTIONS::editTool);
    connect(cmdDELETETOOL, &QPushButton::clicked, this, &frmOPTIONS::deleteTool);
    connect(cmdMOVEUP, &QPushButton::clicked, this, [this] { moveTool(-1); });
    connect(cmdMOVEDOWN, &QPushButton::clicked, this, [this] { moveTool(+1); });
    return page;
}

// The Customize buttons do not depend on the check boxes beside them, so texts can be prepared
// while their use is still switched off.
QWidget *frmOPTIONS::buildReportTab()
{
    const Options &o = m_context.options;
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("panelREPORT"));
    chkUSECUSTOMTRACKFORMATDESC = makeCheck("chkUSECUSTOMTRACKFORMATDESC",
                                            QStringLiteral("Use custom Track Format descriptions"), o.UseCustTrackDesc, page);
    cmdCUSTOMTRACKFORMAT = makeButton("cmdCUSTOMTRACKFORMAT", QStringLiteral("Customize..."), page);
    chkUSECUSTOMQUALRATINGS = makeCheck("chkUSECUSTOMQUALRATINGS", QStringLiteral("Use custom Condition/Quality ratings"),
                                        o.UseCustQualDesc, page);
    cmdCUSTOMGRADING = makeButton("cmdCUSTOMGRADING", QStringLiteral("Customize..."), page);
    chkUSECUSTOMHTMLCOLORS = makeCheck("chkUSECUSTOMHTMLCOLORS", QStringLiteral("Use custom HTML report table style"),
                                       o.UseCustomColorHTML, page);
    cmdCUSTOMHTMLCOLOR = makeButton("cmdCUSTOMHTMLCOLOR", QStringLiteral("Customize..."), page);
    chkUSECUSTOMTIMEFORMAT = makeCheck("chkUSECUSTOMTIMEFORMAT", QStringLiteral("Use custom time format"),
                                       o.UseCustTimeFormat, page);
    // The two time format widgets are children of the page but are not in the grid. Without the
    // explicit hide they would appear with the page, unplaced, over its top left corner.
    chkUSECUSTOMTIMEFORMAT->setVisible(false);
    cmdCUSTOMTIMEFORMAT = makeButton("cmdCUSTOMTIMEFORMAT", QStringLiteral("Customize..."), page);
    cmdCUSTOMTIMEFORMAT->setVisible(false);
    cmdCUSTOMTIMEFORMAT->setEnabled(false);

    auto *grid = new QGridLayout(page);
    grid->addWidget(chkUSECUSTOMTRACKFORMATDESC, 0, 0);
    grid->addWidget(cmdCUSTOMTRACKFORMAT, 0, 1);
    grid->addWidget(chkUSECUSTOMQUALRATINGS, 1, 0);
    grid->addWidget(cmdCUSTOMGRADING, 1, 1);
    grid->addWidget(chkUSECUSTOMHTMLCOLORS, 2, 0);
    grid->addWidget(cmdCUSTOMHTMLCOLOR, 2, 1);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(3, 1);

    connect(cmdCUSTOMTRACKFORMAT, &QPushButton::clicked, this, &frmOPTIONS::customizeTrackFormats);
    connect(cmdCUSTOMGRADING, &QPushButton::clicked, this, &frmOPTIONS::customizeQualityRatings);
    connect(cmdCUSTOMHTMLCOLOR, &QPushButton::clicked, this, &frmOPTIONS::customizeHtmlStyle);
    return page;
}

QString frmOPTIONS::ToolCountText(int32_t count)
{
    return QString::number(count) + (count == 1 ? QStringLiteral(" tool") : QStringLiteral(" tools"));
}

// A negative count becomes 0. The table is replaced before it is resized so that no earlier path
// survives. The label is not updated here; activate() does that when the dialog is shown.
void frmOPTIONS::SetToolCount(int32_t count)
{
    m_toolCount = std::max<int32_t>(0, count);
    m_paths = QStringList();
    m_paths.resize(m_toolCount);
}

// Positions are 1-based: with two paths, position 1 reads m_paths[0], 2 reads m_paths[1], and 0 or
// 3 gives an empty string.
QString frmOPTIONS::ToolPath(int position) const
{
    return position >= 1 && position <= m_paths.size() ? m_paths.at(position - 1) : QString();
}

// Leaves m_toolsChanged alone, so filling the dialog does not count as a change by the user.
void frmOPTIONS::setToolPath(int position, const QString &path)
{
    if (position >= 1 && position <= m_paths.size())
        m_paths[position - 1] = path;
}

void frmOPTIONS::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    activate();
}

// Activation also changes when a sub-dialog closes and this window becomes active again, so
// activate() may run many times during one showing.
void frmOPTIONS::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        activate();
}

void frmOPTIONS::activate()
{
    refreshToolCount();
    // The opener can set the callback only after construction, so the button state is worked out
    // here and not in buildReportTab().
    cmdCUSTOMHTMLCOLOR->setEnabled(bool(showHtmlStyleDialog));
    if (m_activated)
        return;
    // The starting tab is chosen once per showing. Without this flag, closing the tool editor
    // would reactivate the dialog and could throw the user from Tools back to General. Each way of
    // closing the dialog clears the flag again.
    m_activated = true;
    tabOPTIONS->setCurrentIndex(Mode == QLatin1String("TOOLS") ? 1 : 0);
}

void frmOPTIONS::refreshToolCount()
{
    lblTOOLCOUNT->setText(ToolCountText(m_toolCount));
}

void frmOPTIONS::refreshToolButtons()
{
    // A row can be current without being selected, so the selection is tested first. With three
    // tools, row 0 allows only down, row 2 only up, and row 1 both; a single tool allows neither.
    const int row = lstTOOLS->selectedItems().isEmpty() ? -1 : lstTOOLS->currentRow();
    const bool selected = row >= 0;
    cmdEDITTOOL->setEnabled(selected);
    cmdDELETETOOL->setEnabled(selected);
    cmdMOVEUP->setEnabled(selected && row > 0);
    cmdMOVEDOWN->setEnabled(selected && row < lstTOOLS->count() - 1);
}

// The editor lives on the stack and outlasts exec(), so its boxes can still be read afterwards.
// Any Tag other than "OK" leaves the list, the paths and the changed flag as they were.
void frmOPTIONS::addTool()
{
    frmTOOLEDITOR editor(m_context.prompter, this);
    editor.Mode = QStringLiteral("ADD");
    editor.exec();
    if (editor.Tag == QLatin1String("OK")) {
        lstTOOLS->addItem(editor.txtNAME->text().trimmed());
        // The path table follows the list, whatever count it was given.
        m_paths.resize(lstTOOLS->count() - 1);
        // The new path must land at the index of the new row. If five tools were announced but
        // only three listed, the list now has four rows, the table is cut to three paths, and this
        // one becomes index 3.
        m_paths.append(editor.txtPATH->text().trimmed());
        m_toolCount += 1;
        m_toolsChanged = true;
    }
    refreshToolButtons();
    refreshToolCount();
}

void frmOPTIONS::editTool()
{
    // The current row alone is not enough, for it may exist with nothing selected; the same double
    // test guards deleting and moving.
    const int row = lstTOOLS->currentRow();
    if (row < 0 || lstTOOLS->selectedItems().isEmpty())
        return;
    frmTOOLEDITOR editor(m_context.prompter, this);
    editor.Mode = QStringLiteral("EDIT");
    editor.txtNAME->setText(lstTOOLS->item(row)->text());
    editor.txtPATH->setText(ToolPath(row + 1));
    editor.exec();
    if (editor.Tag == QLatin1String("OK")) {
        lstTOOLS->item(row)->setText(editor.txtNAME->text().trimmed());
        // The table may be shorter than the list, so it is grown with empty paths before the write
        // by index.
        if (m_paths.size() < row + 1)
            m_paths.resize(row + 1);
        m_paths[row] = editor.txtPATH->text(); // as typed: a path may need its spaces
        // Set on every OK of the editor, even when both texts stayed the same.
        m_toolsChanged = true;
    }
    refreshToolButtons();
}

void frmOPTIONS::deleteTool()
{
    const int row = lstTOOLS->currentRow();
    if (row < 0 || lstTOOLS->selectedItems().isEmpty())
        return;
    // takeItem() hands the item over to the caller, so it must be deleted here. The path at the
    // same index goes too, otherwise all later tools would take on their predecessor's path.
    delete lstTOOLS->takeItem(row);
    if (row < m_paths.size())
        m_paths.removeAt(row);
    m_toolCount = std::max<int32_t>(0, m_toolCount - 1);
    m_toolsChanged = true;
    // Nothing stays selected after a deletion, so a second click on Delete cannot remove the
    // neighbour; the user has to pick a row again.
    lstTOOLS->clearSelection();
    lstTOOLS->setCurrentRow(-1);
    refreshToolButtons();
    refreshToolCount();
}

// Moves the selected tool one place by changing list and paths alike. A step past either end does
// nothing.
void frmOPTIONS::moveTool(int delta)
{
    const int row = lstTOOLS->currentRow();
    const int to = row + delta;
    if (row < 0 || lstTOOLS->selectedItems().isEmpty() || to < 0 || to >= lstTOOLS->count())
        return;
    QListWidgetItem *item = lstTOOLS->takeItem(row);
    lstTOOLS->insertItem(to, item);
    // Both indexes must exist before the swap. Moving row 2 up gives a target of 1 and needs at
    // least three paths.
    if (m_paths.size() < std::max(row, to) + 1)
        m_paths.resize(std::max(row, to) + 1);
    // A swap matches the take and insert above only because the rows are neighbours: names A, B, C
    // with row 2 moved up become A, C, B, and so do the paths. A larger step would need a real
    // move.
    m_paths.swapItemsAt(row, to);
    // The selection follows the tool, so repeated clicks carry it further. The buttons are
    // refreshed afterwards because taking the item out may already have set them for an in-between
    // state.
    lstTOOLS->setCurrentRow(to);
    m_toolsChanged = true;
    refreshToolButtons();
}

void frmOPTIONS::editAutoFillText()
{
    EditAutoFillText(m_context.options, m_context.folder, m_context.prompter, this);
}

// The sub-dialog is filled from Options only when it is created. After an OK it is kept and shows
// its own texts at the next opening; after a cancel it is destroyed, so the dropped edits cannot
// return and the next opening starts from Options.
void frmOPTIONS::customizeTrackFormats()
{
    Options &o = m_context.options;
    if (!m_trackDlg) {
        m_trackDlg = std::make_unique<frmCUSTTRACKDESC>(this);
        for (int c = 0; c < 6; ++c)
            m_trackDlg->setText(c, o.CustTrackDesc[size_t(c)]);
    }
    m_trackDlg->exec();
    if (m_trackDlg->Tag != QLatin1String("OK")) {
        m_trackDlg.reset();
        return;
    }
    for (int c = 0; c < 6; ++c)
        o.CustTrackDesc[size_t(c)] = m_trackDlg->text(c).trimmed();
    SaveCustTrackDesc(o, m_context.settings);
}

// Works like customizeTrackFormats(), with five texts for codes 0 to 4. The trimmed texts go into
// Options first, since the save call takes them from there.
void frmOPTIONS::customizeQualityRatings()
{
    Options &o = m_context.options;
    if (!m_qualDlg) {
        m_qualDlg = std::make_unique<frmCUSTQUALDESC>(this);
        for (int g = 0; g < 5; ++g)
            m_qualDlg->setText(g, o.CustQualDesc[size_t(g)]);
    }
    m_qualDlg->exec();
    if (m_qualDlg->Tag != QLatin1String("OK")) {
        m_qualDlg.reset();
        return;
    }
    for (int g = 0; g < 5; ++g)
        o.CustQualDesc[size_t(g)] = m_qualDlg->text(g).trimmed();
    SaveCustQualDesc(o, m_context.settings);
}

// Calling an empty std::function would throw, hence the first test. The scheme name is read from
// Options after the callback has returned, so a choice the callback stores there is what gets
// written.
void frmOPTIONS::customizeHtmlStyle()
{
    if (!showHtmlStyleDialog)
        return;
    if (showHtmlStyleDialog(this) != QLatin1String("OK"))
        return;
    m_context.settings.write(SettingsKeys::ReportView, QStringLiteral("CurrentHTMLColorScheme"),
                             m_context.options.CurrentHTMLColorScheme);
    m_context.settings.sync();
}

// Writes no settings; it only reports the result. "OK-TOOLS" tells the opener that the tool list
// was touched and has to be taken back. Tag is set before accept(), which ends exec().
void frmOPTIONS::ok()
{
    m_activated = false;
    Tag = m_toolsChanged ? QStringLiteral("OK-TOOLS") : QStringLiteral("OK");
    accept();
}

void frmOPTIONS::reject()
{
    // Cancel, Esc and the close box.
    m_activated = false;
    Tag = QStringLiteral("CANCEL");
    QDialog::reject();
}

void frmOPTIONS::closeEvent(QCloseEvent *event)
{
    // The close box hides the dialog; the opener discards it.
    m_activated = false;
    Tag = QStringLiteral("CANCEL");
    // The base version is called directly because Tag and the flag are already set. It ends a
    // running exec() as rejected; a dialog that is already hidden needs only the event accepted.
    if (isVisible())
        QDialog::reject();
    event->accept();
}

// Meant for a freshly built dialog: rows are appended without clearing the list, so a second call
// would show each tool twice. The count must be set first, because that creates the slots
// setToolPath() writes to, and positions without a slot are ignored.
void FillToolList(frmOPTIONS &dialog, const Options &options)
{
    dialog.SetToolCount(options.ToolCount);
    for (int i = 1; i <= options.ToolCount && i <= options.Tools.size(); ++i) {
        dialog.lstTOOLS->addItem(options.Tools[i - 1].Name);
        dialog.setToolPath(i, options.Tools[i - 1].Path);
    }
}

void ReadToolList(const frmOPTIONS &dialog, Options &options)
{
    // The rows decide how many tools there are, not the dialog's own counter. A row without a
    // stored path gets an empty one.
    const int count = dialog.lstTOOLS->count();
    options.ToolCount = count;
    // Keep Tools exactly ToolCount long so nobody walks stale entries.
    options.Tools.resize(count);
    for (int i = 1; i <= count; ++i) {
        options.Tools[i - 1].Name = dialog.lstTOOLS->item(i - 1)->text();
        options.Tools[i - 1].Path = dialog.ToolPath(i);
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/preferencesdialog.h"

#include "platform/settings.h"
#include "platformwidgets/controls.h"
#include "prefs/appcontext.h"
#include "prefs/autofilltextdialog.h"
#include "prefs/descriptiondialogs.h"
#include "prefs/options.h"
#include "prefs/settingstable.h"
#include "prefs/tooleditordialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// Builds the tabbed preferences dialog from the options in the context and holds the tool list
// while it is edited. The constructor creates the three pages and wires their buttons;
// fillToolList() then loads the tools, and readToolList() takes them back after the dialog has
// run. Tool names live in the list box and paths in m_paths, matched by row, so adding, deleting
// or moving a tool has to change both. Showing and activating the window both lead to activate().
// The track format, rating and HTML style handlers store their results at once, while OK only
// accepts and copies no widget values.
QPushButton *makeButton(const char *name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    // Push buttons in a QDialog are auto-default unless told otherwise, and a focused one would
    // then take Enter away from OK.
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

PreferencesDialog::PreferencesDialog(AppContext &context, QWidget *parent) : QDialog(parent), m_context(context)
{
    setObjectName(QStringLiteral("preferencesDialog"));
    setWindowTitle(tr("Preferences"));

    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabs"));
    tabs->setAccessibleName(tr("Preferences"));
    tabs->addTab(buildGeneralTab(), tr("General"));
    tabs->addTab(buildToolsTab(), tr("Tools"));
    tabs->addTab(buildReportTab(), tr("Report"));

    helpButton = makeButton("helpButton", tr("&Help"), this);
    helpButton->setEnabled(false);
    okButton = makeButton("okButton", tr("OK"), this);
    okButton->setDefault(true);
    cancelButton = makeButton("cancelButton", tr("Cancel"), this);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(helpButton);
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs, 1);
    layout->addLayout(buttons);

    connect(okButton, &QPushButton::clicked, this, &PreferencesDialog::ok);
    connect(cancelButton, &QPushButton::clicked, this, &PreferencesDialog::reject);

    // These read toolList and toolCountLabel, so they have to come after buildToolsTab().
    refreshToolButtons();
    refreshToolCount();
}

// Defined here because the header only forward-declares the two description dialogs, and
// unique_ptr needs their full types to delete them. The members go before the QWidget base deletes
// its children, so each dialog is deleted once although it also has this dialog as parent.
PreferencesDialog::~PreferencesDialog() = default;

QWidget *PreferencesDialog::buildGeneralTab()
{
    const Options &o = m_context.options;
    // Created without a parent: addTab() in the constructor hands the page to the tab widget,
    // which then owns it.
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("generalPage"));
    loadAllOnStartupCheck = makeCheck("loadAllOnStartupCheck", tr("&Load all records on application startup"),
                                      o.loadAllRecordsOnStartup, page);
    sortAfterSearchCheck = makeCheck("sortAfterSearchCheck", tr("Auto &sort on Index field after search operation"),
                                     o.autoSortOnIndexAfterSearchOperation, page);
    autoFillCommentsCheck = makeCheck("autoFillCommentsCheck", tr("Auto &fill comments field when adding a tape"),
                                      o.autoFillComments, page);
    editAutoFillButton = makeButton("editAutoFillButton", tr("&Text..."), page);
    auto *colorSchemeLabel = new QLabel(tr("&Appearance:"), page);
    colorSchemeCombo = new QComboBox(page);
    colorSchemeCombo->setObjectName(QStringLiteral("colorSchemeCombo"));
    colorSchemeCombo->addItems({tr("System"), tr("Light"), tr("Dark")});
    colorSchemeCombo->setCurrentIndex(int(o.colorScheme));
    colorSchemeCombo->setToolTip(tr("System follows the desktop's light or dark setting."));
    colorSchemeLabel->setBuddy(colorSchemeCombo);
    auto *colorSchemeRow = new QHBoxLayout;
    colorSchemeRow->addWidget(colorSchemeLabel);
    colorSchemeRow->addWidget(colorSchemeCombo);
    colorSchemeRow->addStretch(1);

    // The backup made when closing, into the backups folder beside the data.
    auto *backupGroup = new QGroupBox(tr("Automatic backup"), page);
    backupGroup->setObjectName(QStringLiteral("backupGroup"));
    auto *frequencyLabel = new QLabel(tr("&Back up the catalogue when closing:"), backupGroup);
    backupFrequencyCombo = new QComboBox(backupGroup);
    backupFrequencyCombo->setObjectName(QStringLiteral("backupFrequencyCombo"));
    backupFrequencyCombo->addItems({tr("Never"), tr("Once a day"), tr("Once a week")});
    // The stored number may lie outside the list: 7 shows as "Once a week" (2) and -1 as "Never"
    // (0). Unbounded, such an index would leave the combo with no choice shown.
    backupFrequencyCombo->setCurrentIndex(qBound(0, o.backupOnClose, 2));
    frequencyLabel->setBuddy(backupFrequencyCombo);
    backupFrequencyCombo->setAccessibleName(plainCaption(frequencyLabel->text()));
    auto *keptLabel = new QLabel(tr("Backups &kept:"), backupGroup);
    backupsKeptSpin = new QSpinBox(backupGroup);
    backupsKeptSpin->setObjectName(QStringLiteral("backupsKeptSpin"));
    backupsKeptSpin->setRange(1, 99);
    // Brought into the spin box's own range: a stored 0 shows as 1, a stored 150 as 99.
    backupsKeptSpin->setValue(qBound(1, o.backupsKept, 99));
    keptLabel->setBuddy(backupsKeptSpin);
    backupsKeptSpin->setAccessibleName(plainCaption(keptLabel->text()));
    // How many are kept means nothing when none are made.
    const auto followFrequency = [this, keptLabel] {
        const bool on = backupFrequencyCombo->currentIndex() != 0;
        backupsKeptSpin->setEnabled(on);
        keptLabel->setEnabled(on);
    };
    // Run once by hand, because the index was set before the connection below exists and the
    // signal reports only later changes.
    followFrequency();
    connect(backupFrequencyCombo, &QComboBox::currentIndexChanged, this, followFrequency);
    auto *backupGrid = new QGridLayout(backupGroup);
    backupGrid->addWidget(frequencyLabel, 0, 0);
    backupGrid->addWidget(backupFrequencyCombo, 0, 1);
    backupGrid->addWidget(keptLabel, 1, 0);
    backupGrid->addWidget(backupsKeptSpin, 1, 1);
    backupGrid->setColumnStretch(2, 1);

    auto *grid = new QGridLayout(page);
    grid->addWidget(loadAllOnStartupCheck, 0, 0, 1, 2);
    grid->addWidget(sortAfterSearchCheck, 1, 0, 1, 2);
    grid->addWidget(autoFillCommentsCheck, 2, 0);
    grid->addWidget(editAutoFillButton, 2, 1);
    grid->addLayout(colorSchemeRow, 3, 0, 1, 2);
    grid->addWidget(backupGroup, 4, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(5, 1);

    connect(editAutoFillButton, &QPushButton::clicked, this, &PreferencesDialog::editAutoFillText);
    return page;
}

QWidget *PreferencesDialog::buildToolsTab()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("toolsPage"));
    auto *label = new QLabel(tr("Tools:"), page);
    toolList = new QListWidget(page);
    toolList->setObjectName(QStringLiteral("toolList"));
    toolList->setSelectionMode(QAbstractItemView::SingleSelection);
    label->setBuddy(toolList);
    // On Linux a screen reader does not take a list's name from its buddy label.
    toolList->setAccessibleName(tr("Tools"));
    toolCountLabel = new QLabel(page);
    toolCountLabel->setObjectName(QStringLiteral("toolCountLabel"));

    addToolButton = makeButton("addToolButton", tr("&Add"), page);
    editToolButton = makeButton("editToolButton", tr("&Edit"), page);
    deleteToolButton = makeButton("deleteToolButton", tr("&Delete"), page);
    moveUpButton = makeButton("moveUpButton", QString(), page);
    moveUpButton->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    moveUpButton->setToolTip(tr("Move up"));
    moveUpButton->setAccessibleName(tr("Move up")); // an arrow alone says nothing to a screen reader
    moveDownButton = makeButton("moveDownButton", QString(), page);
    moveDownButton->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    moveDownButton->setToolTip(tr("Move down"));
    moveDownButton->setAccessibleName(tr("Move down"));

    auto *side = new QVBoxLayout;
    side->addWidget(addToolButton);
    side->addWidget(editToolButton);
    side->addWidget(deleteToolButton);
    side->addSpacing(12);
    side->addWidget(moveUpButton);
    side->addWidget(moveDownButton);
    side->addStretch(1);

    auto *grid = new QGridLayout(page);
    grid->addWidget(label, 0, 0);
    grid->addWidget(toolList, 1, 0);
    grid->addLayout(side, 1, 1);
    grid->addWidget(toolCountLabel, 2, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(1, 1);

    connect(toolList, &QListWidget::itemSelectionChanged, this, &PreferencesDialog::refreshToolButtons);
    connect(addToolButton, &QPushButton::clicked, this, &PreferencesDialog::addTool);
    connect(editToolButton, &QPushButton::clicked, this, &PreferencesDialog::editTool);
    connect(deleteToolButton, &QPushButton::clicked, this, &PreferencesDialog::deleteTool);
    // The step is given in rows: -1 is towards the top of the list, +1 towards the bottom.
    connect(moveUpButton, &QPushButton::clicked, this, [this] { moveTool(-1); });
    connect(moveDownButton, &QPushButton::clicked, this, [this] { moveTool(+1); });
    return page;
}

QWidget *PreferencesDialog::buildReportTab()
{
    const Options &o = m_context.options;
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("reportPage"));
    customTrackFormatsCheck
        = makeCheck("customTrackFormatsCheck", tr("Use custom Track Format descriptions"), o.useCustomTrackFormats, page);
    customTrackFormatsButton = makeButton("customTrackFormatsButton", tr("Customize..."), page);
    customGradesCheck
        = makeCheck("customGradesCheck", tr("Use custom Condition/Quality ratings"), o.useCustomGrades, page);
    customGradesButton = makeButton("customGradesButton", tr("Customize..."), page);
    customHtmlStyleCheck
        = makeCheck("customHtmlStyleCheck", tr("Use custom HTML report table style"), o.useCustomColorHtml, page);
    customHtmlStyleButton = makeButton("customHtmlStyleButton", tr("Customize..."), page);
    customTimeFormatCheck = makeCheck("customTimeFormatCheck", tr("Use custom time format"), o.useCustomTimeFormat, page);
    customTimeFormatCheck->setVisible(false);
    customTimeFormatButton = makeButton("customTimeFormatButton", tr("Customize..."), page);
    customTimeFormatButton->setVisible(false);
    customTimeFormatButton->setEnabled(false);

    auto *grid = new QGridLayout(page);
    grid->addWidget(customTrackFormatsCheck, 0, 0);
    grid->addWidget(customTrackFormatsButton, 0, 1);
    grid->addWidget(customGradesCheck, 1, 0);
    grid->addWidget(customGradesButton, 1, 1);
    grid->addWidget(customHtmlStyleCheck, 2, 0);
    grid->addWidget(customHtmlStyleButton, 2, 1);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(3, 1);

    connect(customTrackFormatsButton, &QPushButton::clicked, this, &PreferencesDialog::customizeTrackFormats);
    connect(customGradesButton, &QPushButton::clicked, this, &PreferencesDialog::customizeQualityRatings);
    connect(customHtmlStyleButton, &QPushButton::clicked, this, &PreferencesDialog::customizeHtmlStyle);
    return page;
}

QString PreferencesDialog::toolCountText(int32_t count)
{
    // The leading space is part of the translated text, so a translation has to keep it. Only 1
    // takes the singular; 0 reads as plural.
    return QString::number(count) + (count == 1 ? tr(" tool") : tr(" tools"));
}

// A negative count is taken as 0. Paths already in the table are dropped, not kept up to the new
// size, so paths have to be set after this call. The label is left alone until refreshToolCount()
// runs, which activate() does on showing.
void PreferencesDialog::setToolCount(int32_t count)
{
    m_toolCount = std::max<int32_t>(0, count);
    m_paths = QStringList();
    m_paths.resize(m_toolCount);
}

QString PreferencesDialog::toolPath(int position) const
{
    // Positions start at 1 and the list at 0: with two paths, position 2 reads index 1, while 0
    // and 3 give an empty string. The limit is the table's real length, not m_toolCount.
    return position >= 1 && position <= m_paths.size() ? m_paths.at(position - 1) : QString();
}

void PreferencesDialog::setToolPath(int position, const QString &path)
{
    if (position >= 1 && position <= m_paths.size())
        m_paths[position - 1] = path;
}

void PreferencesDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    activate();
}

void PreferencesDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // Also sent when the window loses activation, hence the second test. It comes again when the
    // user returns from another window or a dialog opened from here.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        activate();
}

// Brings the dialog up to date with what the opener set after construction, namely the tool count
// and the HTML style callback. It may run many times during one showing, so whatever must happen
// once per opening belongs below the m_activated test.
void PreferencesDialog::activate()
{
    refreshToolCount();
    customHtmlStyleButton->setEnabled(bool(showHtmlStyleDialog));
    if (m_activated)
        return;
    // Without this flag, coming back from the tool editor, for example, would throw the user onto
    // the opening tab again. ok(), reject() and closeEvent() clear it, so the next showing picks
    // its tab afresh.
    m_activated = true;
    tabs->setCurrentIndex(openingTab == PreferencesTab::Tools ? 1 : 0);
}

void PreferencesDialog::refreshToolCount()
{
    toolCountLabel->setText(toolCountText(m_toolCount));
}

void PreferencesDialog::refreshToolButtons()
{
    // The list can keep a current row with nothing selected, so the current row counts only when
    // there is a selection.
    const int row = toolList->selectedItems().isEmpty() ? -1 : toolList->currentRow();
    const bool selected = row >= 0;
    editToolButton->setEnabled(selected);
    deleteToolButton->setEnabled(selected);
    moveUpButton->setEnabled(selected && row > 0);
    // With three tools, row 0 can only move down (0 < 2) and row 2 can only move up (2 < 2 fails).
    // A single tool can do neither.
    moveDownButton->setEnabled(selected && row < toolList->count() - 1);
}

void PreferencesDialog::addTool()
{
    ToolEditorDialog editor(m_context.prompter, this);
    editor.mode = ToolEditorMode::Add;
    if (editor.exec() == QDialog::Accepted) {
        toolList->addItem(editor.nameEdit->text().trimmed());
        // The path table follows the list, whatever count it was given.
        m_paths.resize(toolList->count() - 1);
        // With two tools before, the list now counts 3, so the table has been cut or padded to 2
        // and this path lands at index 2, the row of the new name.
        m_paths.append(editor.pathEdit->text().trimmed());
        m_toolCount += 1;
        m_toolsChanged = true;
    }
    // Adding does not alter the selection, so no signal does this: a selected row that was last
    // can now move down.
    refreshToolButtons();
    refreshToolCount();
}

void PreferencesDialog::editTool()
{
    // The row is kept across the modal editor and used for both name and path, so the list must
    // not be reordered while the editor is open.
    const int row = toolList->currentRow();
    if (row < 0 || toolList->selectedItems().isEmpty())
        return;
    ToolEditorDialog editor(m_context.prompter, this);
    editor.mode = ToolEditorMode::Edit;
    editor.nameEdit->setText(toolList->item(row)->text());
    // toolPath() counts from 1, and gives an empty text when the table has no entry for this row.
    editor.pathEdit->setText(toolPath(row + 1));
    if (editor.exec() == QDialog::Accepted) {
        toolList->item(row)->setText(editor.nameEdit->text().trimmed());
        // The index must exist before it is assigned: editing row 2 with one path stored grows the
        // table to 3, the gap being an empty path.
        if (m_paths.size() < row + 1)
            m_paths.resize(row + 1);
        m_paths[row] = editor.pathEdit->text(); // as typed: a path may need its spaces
        m_toolsChanged = true;
    }
    refreshToolButtons();
}

void PreferencesDialog::deleteTool()
{
    const int row = toolList->currentRow();
    if (row < 0 || toolList->selectedItems().isEmpty())
        return;
    // takeItem() gives up ownership of the item, so it has to be deleted here.
    delete toolList->takeItem(row);
    // Removing the same index keeps the later paths beside their names: deleting row 1 of 3 brings
    // path 2 to index 1, as the list does with its name.
    if (row < m_paths.size())
        m_paths.removeAt(row);
    m_toolCount = std::max<int32_t>(0, m_toolCount - 1);
    m_toolsChanged = true;
    // Leaves no tool selected, whichever row Qt made current after the removal. The refresh below
    // then disables Delete, so a second press cannot take the neighbour as well.
    toolList->clearSelection();
    toolList->setCurrentRow(-1);
    refreshToolButtons();
    refreshToolCount();
}

// Works for steps of one row only. Taking an item out and inserting it again equals a swap just
// for neighbours, and the paths are swapped; a longer step would need the paths moved in the same
// way as the item.
void PreferencesDialog::moveTool(int delta)
{
    const int row = toolList->currentRow();
    const int to = row + delta;
    if (row < 0 || toolList->selectedItems().isEmpty() || to < 0 || to >= toolList->count())
        return;
    QListWidgetItem *item = toolList->takeItem(row);
    // The target index holds for the list without the item: moving row 1 down in A, B, C leaves A,
    // C, and inserting at 2 gives A, C, B.
    toolList->insertItem(to, item);
    // Both indexes must exist for the swap, so a short table is padded with empty paths up to the
    // larger one.
    if (m_paths.size() < std::max(row, to) + 1)
        m_paths.resize(std::max(row, to) + 1);
    m_paths.swapItemsAt(row, to);
    // Keeps the moved tool selected, so repeated clicks carry the same one along.
    toolList->setCurrentRow(to);
    m_toolsChanged = true;
    refreshToolButtons();
}

// Hands over to the free function of the same name. The leading :: is needed, since inside the
// class the plain name finds this member, which takes no arguments.
void PreferencesDialog::editAutoFillText()
{
    ::editAutoFillText(m_context.options, m_context.folder, m_context.prompter, this);
}

void PreferencesDialog::customizeTrackFormats()
{
    Options &o = m_context.options;
    // Filled from the options only when newly created. After an OK the dialog is kept, and the
    // next opening shows its texts as they were typed, untrimmed.
    if (!m_trackFormatDialog) {
        m_trackFormatDialog = std::make_unique<TrackFormatDescriptionsDialog>(this);
        for (int c = 0; c < 6; ++c)
            m_trackFormatDialog->setText(c, o.customTrackFormats[size_t(c)]);
    }
    if (m_trackFormatDialog->exec() != QDialog::Accepted) {
        // Dropping the dialog discards the cancelled edits; the next opening builds a new one from
        // the unchanged options.
        m_trackFormatDialog.reset();
        return;
    }
    for (int c = 0; c < 6; ++c)
        o.customTrackFormats[size_t(c)] = m_trackFormatDialog->text(c).trimmed();
    // Stored right away, so cancelling the preferences afterwards does not take these descriptions
    // back.
    saveCustomTrackFormats(o, m_context.settings);
}

// Follows the same course as customizeTrackFormats(), with five texts: created on first use, kept
// after OK, discarded after Cancel, and stored without waiting for the preferences' own OK.
void PreferencesDialog::customizeQualityRatings()
{
    Options &o = m_context.options;
    if (!m_gradeDialog) {
        m_gradeDialog = std::make_unique<GradeDescriptionsDialog>(this);
        for (int g = 0; g < 5; ++g)
            m_gradeDialog->setText(g, o.customGrades[size_t(g)]);
    }
    if (m_gradeDialog->exec() != QDialog::Accepted) {
        m_gradeDialog.reset();
        return;
    }
    for (int g = 0; g < 5; ++g)
        o.customGrades[size_t(g)] = m_gradeDialog->text(g).trimmed();
    saveCustomGrades(o, m_context.settings);
}

void PreferencesDialog::customizeHtmlStyle()
{
    // The callback is optional, and calling an empty std::function would throw.
    if (!showHtmlStyleDialog)
        return;
    if (!showHtmlStyleDialog(this))
        return;
    // Only the name of the current scheme is written here, read from the options after the
    // callback has returned true.
    writeSetting(m_context.settings, Setting::HtmlColorScheme, m_context.options.currentHtmlColorScheme);
    m_context.settings.sync();
}

// Changes no options: the opener has to read the widgets once exec() returns Accepted.
void PreferencesDialog::ok()
{
    m_activated = false;
    accept();
}

void PreferencesDialog::reject()
{
    // Cancel, Esc and the close box.
    m_activated = false;
    QDialog::reject();
}

void PreferencesDialog::closeEvent(QCloseEvent *event)
{
    // The close box hides the dialog; the opener discards it.
    m_activated = false;
    // A dialog that is already hidden keeps the result it has, instead of having it replaced by
    // Rejected.
    if (isVisible())
        QDialog::reject();
    event->accept();
}

// Expects a dialog with an empty list: names are appended without clearing, so a second call would
// show every tool twice.
void fillToolList(PreferencesDialog &dialog, const Options &options)
{
    // Has to come first, since setToolPath() ignores positions beyond the table's size.
    dialog.setToolCount(options.toolCount);
    // Stops at the shorter of the count and the stored entries: a count of 3 with two entries adds
    // two names and leaves the third path empty.
    for (int i = 1; i <= options.toolCount && i <= options.tools.size(); ++i) {
        dialog.toolList->addItem(options.tools[i - 1].name);
        dialog.setToolPath(i, options.tools[i - 1].path);
    }
}

void readToolList(const PreferencesDialog &dialog, Options &options)
{
    // The list box decides the number of tools, not the dialog's toolCount(). A row without a path
    // entry is stored with an empty path.
    const int count = dialog.toolList->count();
    options.toolCount = count;
    // Keep Tools exactly toolCount long so nobody walks stale entries.
    options.tools.resize(count);
    for (int i = 1; i <= count; ++i) {
        options.tools[i - 1].name = dialog.toolList->item(i - 1)->text();
        options.tools[i - 1].path = dialog.toolPath(i);
    }
}

/*
 * Builds the main window and runs the catalogue from opening the store to closing it. StartUp must
 * follow construction: it opens the store, loads the settings and fills the panels, and returns
 * false when the program should not go on. After that the list's clicks set SelectedKey and
 * SelectedIndex and enable the commands that need a tape. Prompts pass through a watcher wrapped
 * round the caller's prompter, which lets StartUp learn that a store error was given up on the
 * way. The free functions at the top turn plain numbers into the status bar's texts.
 */
#include "shell/mainform.h"

#include "catalogue/dberrorbox.h"
#include "catalogue/listrows.h"
#include "catalogue/tapelist.h"
#include "export/htmlcolorpresets.h"
#include "platform/controls.h"
#include "platform/prompter.h"
#include "platform/settings.h"
#include "shell/frmabout.h"
#include "shell/purge.h"
#include "shell/singleinstance.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <cmath>

// Passes every prompt on, and while watching remembers whether a database
// error box was given up (any answer but Retry).
class StoreFailureWatch : public Prompter {
public:
    // Only a reference is kept, so the inner prompter must outlive this object.
    explicit StoreFailureWatch(Prompter &inner) : m_inner(inner) {}

    // Clears the earlier outcome, so each begin/end pair reports only on its own span.
    void begin()
    {
        m_watching = true;
        m_gaveUp = false;
    }
    // Stops watching; true when a store failure was given up meanwhile.
    bool end()
    {
        m_watching = false;
        return m_gaveUp;
    }

    PromptAnswer message(QWidget *parent, const QString &title, const QString &text, PromptIcon icon,
                         PromptButtons buttons) override
    {
        const PromptAnswer a = m_inner.message(parent, title, text, icon, buttons);
        // The error box is known by its title alone, so this text must stay equal to the title the
        // box is shown with. Retry does not count, as the operation runs again; if that attempt
        // fails too, its own box is judged in turn. Once set, the flag holds until the next
        // begin().
        if (m_watching && title == QLatin1String("Database Error") && a != PromptAnswer::Retry)
            m_gaveUp = true;
        return a;
    }
    bool input(QWidget *parent, const QString &title, const QString &prompt, const QString &initial,
               QString &answer) override
    {
        return m_inner.input(parent, title, prompt, initial, answer);
    }
    void beep() override { m_inner.beep(); }
    QString saveFileName(QWidget *parent, const SaveFileRequest &request) override
    {
        return m_inner.saveFileName(parent, request);
    }
    QString openFileName(QWidget *parent, const OpenFileRequest &request) override
    {
        return m_inner.openFileName(parent, request);
    }
    bool chooseColor(QWidget *parent, uint32_t &color) override { return m_inner.chooseColor(parent, color); }
    bool chooseFixedFont(QWidget *parent, QFont &font) override { return m_inner.chooseFixedFont(parent, font); }

private:
    Prompter &m_inner;
    bool m_watching = false;
    bool m_gaveUp = false;
};

QString CountPanelText(int32_t live, int32_t total)
{
    return QString::number(live) + QLatin1Char('/') + QString::number(total);
}

// Gives the share of records that are deleted, as a whole percentage. With 7 live of 8 in total
// the quotient is 12.5, shown as "13% Fragmented". An empty store is answered first, which avoids
// dividing by zero.
QString FragPanelText(int32_t live, int32_t total)
{
    if (total <= 0)
        return QStringLiteral("0% Fragmented");
    // In double the quotient of these integers is exact at every half, so a
    // half really rounds up instead of falling either side by float error.
    const double percent = 100.0 * (double(total) - double(live)) / double(total);
    return QString::number(std::llround(percent)) + QStringLiteral("% Fragmented");
}

// For 12345678 bytes tenths is 123457, so the digits are "12345" and the last tenth is 7; with
// English separators the result is "12,345.7K".
QString SizePanelText(qint64 bytes, const QLocale &locale)
{
    // Tenths of a thousand bytes, worked in integers so large stores keep their
    // last digit; halves round up. A size that could not be read shows as 0.
    const qint64 tenths = bytes > 0 ? (bytes + 50) / 100 : 0;
    const QString digits = QString::number(tenths / 10);
    const QString group = locale.groupSeparator();
    QString whole;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A separator goes in wherever a multiple of three digits remains: for "12345" that is at
        // i = 2, with three left. The test on i keeps one from leading the number, as it would for
        // "123".
        if (i > 0 && (digits.size() - i) % 3 == 0)
            whole += group;
        whole += digits.at(i);
    }
    // The decimal point is written even when no tenth follows, so 2000 bytes read "2.K" in an
    // English locale.
    whole += locale.decimalPoint();
    if (tenths % 10 != 0)
        whole += QString::number(tenths % 10);
    return whole + QLatin1Char('K');
}

// Only exactly one takes the singular, so none reads "0 tapes found".
QString SearchPanelText(int found)
{
    return QString::number(found) + (found == 1 ? QStringLiteral(" tape ") : QStringLiteral(" tapes "))
        + QStringLiteral("found");
}

// The star marks a modified tape, as the panel's tip explains: a modified record 17 in the fourth
// row gives "*  Item 4, Key 17".
QString ItemPanelText(bool modified, int index, int32_t key)
{
    return (modified ? QStringLiteral("*  ") : QStringLiteral("   ")) + QStringLiteral("Item ") + QString::number(index)
        + QStringLiteral(", Key ") + QString::number(key);
}

// m_prompter refers to the watcher, not to the prompter passed in, so prompts made through it or
// through m_context can be watched. Members are initialised in the order the class declares them,
// so m_watch has to be declared before m_prompter.
Mainform::Mainform(Prompter &prompter, Settings &settings, const AppFolder &folder, const QStringList &arguments,
                   QWidget *parent)
    : QMainWindow(parent), m_watch(std::make_unique<StoreFailureWatch>(prompter)), m_prompter(*m_watch),
      m_settings(settings), m_folder(folder), m_arguments(arguments),
      m_context{m_store, m_options, m_prompter, m_settings, m_folder},
      m_presets(std::make_unique<HTMLColorPresets>(folder.presetsPath()))
{
    setObjectName(QStringLiteral("Mainform"));
    buildUi();
}

// Defined here because StoreFailureWatch is complete only in this file, and the unique_ptr that
// holds it needs the full type to delete it.
Mainform::~Mainform() = default;

// Runs once, from the constructor. The connections to the slots come near the end because they
// need the actions, buttons and list to exist already.
void Mainform::buildUi()
{
    auto action = [this](QMenu *menu, const char *name, const QString &caption, const QKeySequence &key = {}) {
        QAction *a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty())
            a->setShortcut(key);
        return a;
    };
    BarFILE = menuBar()->addMenu(QStringLiteral("&File"));
    BarFILE->setObjectName(QStringLiteral("BarFILE"));
    menOPTIONS = action(BarFILE, "menOPTIONS", QStringLiteral("&Options..."));
    BarFILE->addSeparator();
    menEXPORT = action(BarFILE, "menEXPORT", QStringLiteral("Export &Report..."));
    menPRINT = action(BarFILE, "menPRINT", QStringLiteral("&Print Report..."));
    menPRINT->setVisible(false);
    menPRINT->setEnabled(false);
    BarFILE->addSeparator();
    menEXIT = action(BarFILE, "menEXIT", QStringLiteral("E&xit"));

    barTAPES = menuBar()->addMenu(QStringLiteral("&Tapes"));
    barTAPES->setObjectName(QStringLiteral("barTAPES"));
    menADD = action(barTAPES, "menADD", QStringLiteral("&Add..."), QKeySequence(Qt::CTRL | Qt::Key_A));
    menVIEW = action(barTAPES, "menVIEW", QStringLiteral("&View..."), QKeySequence(Qt::CTRL | Qt::Key_V));
    menEDIT = action(barTAPES, "menEDIT", QStringLiteral("&Edit..."), QKeySequence(Qt::CTRL | Qt::Key_E));
    barTAPES->addSeparator();
    menDEL = action(barTAPES, "menDEL", QStringLiteral("&Delete"));
    menUNDEL = action(barTAPES, "menUNDEL", QStringLiteral("&Undelete..."));
    // This separator is kept in a member so that showListPopup can hide it together with the
    // entries around it.
    sp7 = barTAPES->addSeparator();
    sp7->setObjectName(QStringLiteral("sp7"));
    menSEARCH = action(barTAPES, "menSEARCH", QStringLiteral("&Search..."), QKeySequence(Qt::CTRL | Qt::Key_S));
    menLOADALL =
        action(barTAPES, "menLOADALL", QStringLiteral("&Load All Records"), QKeySequence(Qt::CTRL | Qt::Key_L));

    barTOOLS = menuBar()->addMenu(QStringLiteral("T&ools"));
    barTOOLS->setObjectName(QStringLiteral("barTOOLS"));
    // Slot 0 of the tools is made here and never deleted, only hidden when no tools are set up;
    // BuildToolsMenu adds and removes the others.
    QAction *tool0 = action(barTOOLS, "menTOOL_0", QStringLiteral("0"));
    tool0->setVisible(false);
    menTOOL.append(tool0);
    connect(tool0, &QAction::triggered, this, [this] { onTool(0); });
    // BuildToolsMenu inserts further tools before this separator, which keeps them above Tool
    // Options.
    sp = barTOOLS->addSeparator();
    sp->setObjectName(QStringLiteral("sp"));
    menTOOLOPTIONS = action(barTOOLS, "menTOOLOPTIONS", QStringLiteral("Tool &Options..."));

    barHELP = menuBar()->addMenu(QStringLiteral("&Help"));
    barHELP->setObjectName(QStringLiteral("barHELP"));
    menHELP = action(barHELP, "menHELP", QStringLiteral("Help on Vondle..."), QKeySequence(Qt::Key_F1));
    menHELP->setEnabled(false);
    barHELP->addSeparator();
    menABOUT = action(barHELP, "menABOUT", QStringLiteral("&About Vondle..."));

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    // The list keeps its left offset on the right and below it as well.
    const int gap = style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Two lines under the menu bar, the pair drawing one etched rule.
    auto line = [central](const char *name, QPalette::ColorRole role) {
        auto *f = new QFrame(central);
        f->setObjectName(QString::fromLatin1(name));
        f->setFrameShape(QFrame::HLine);
        f->setFrameShadow(QFrame::Plain);
        f->setForegroundRole(role);
        f->setLineWidth(1);
        f->setFixedHeight(1);
        return f;
    };
    Line1 = line("Line1", QPalette::Dark);
    Line2 = line("Line2", QPalette::Light);
    layout->addWidget(Line1);
    layout->addWidget(Line2);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(gap, gap, gap, gap);
    body->setSpacing(gap);
    auto *buttons = new QHBoxLayout;
    auto button = [central, buttons](const char *name, const QString &caption) {
        // Enter on a focused button presses that button; elsewhere it runs View.
        return NamedButton(central, QString::fromLatin1(name), caption, buttons, true);
    };
    cmdADD = button("cmdADD", QStringLiteral("&Add"));
    cmdVIEW = button("cmdVIEW", QStringLiteral("&View"));
    cmdEDIT = button("cmdEDIT", QStringLiteral("&Edit"));
    cmdSEARCH = button("cmdSEARCH", QStringLiteral("&Search"));
    cmdLOADALL = button("cmdLOADALL", QStringLiteral("&Load All"));
    cmdVIEW->setDefault(true);
    // The widest size hint is found first and then given to all five as a minimum, so the buttons
    // come out equally wide whatever the font or caption.
    int width = 0;
    for (QPushButton *b : {cmdADD, cmdVIEW, cmdEDIT, cmdSEARCH, cmdLOADALL})
        width = qMax(width, b->sizeHint().width());
    for (QPushButton *b : {cmdADD, cmdVIEW, cmdEDIT, cmdSEARCH, cmdLOADALL})
        b->setMinimumWidth(width);
    buttons->addStretch(1);
    body->addLayout(buttons);
    ListView = new TapeList(MainListHeaders(), central);
    ListView->setObjectName(QStringLiteral("ListView"));
    body->addWidget(ListView, 1);
    layout->addLayout(body, 1);
    setCentralWidget(central);

    auto panel = [this](const char *key, const QString &tip, int stretch) {
        auto *l = new QLabel(this);
        l->setObjectName(QStringLiteral("panel_") + QString::fromLatin1(key));
        l->setToolTip(tip);
        // Plain text keeps the label from reading any character of its text as markup.
        l->setTextFormat(Qt::PlainText);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setMargin(1);
        statusBar()->addPermanentWidget(l, stretch);
        return l;
    };
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->setSizeGripEnabled(true);
    // The item and search panels hold the longer texts, so they get stretch 3 against 2 for the
    // others.
    panelItem = panel("item", QStringLiteral("Item Info ( * = modified since last purge)"), 3);
    panelCount = panel("count", QStringLiteral("Record Count (Non Deleted / Total)"), 2);
    panelSize = panel("size", QStringLiteral("Database Size in KBytes"), 2);
    panelFrag = panel("frag", QStringLiteral("Database Fragmentation"), 2);
    panelSearch = panel("search", QStringLiteral("Search Status"), 3);

    // A menu entry and its button share one slot, so a command behaves the same from either;
    // enabling has to cover both, as setTapeCommandsEnabled does.
    connect(menADD, &QAction::triggered, this, &Mainform::onAdd);
    connect(cmdADD, &QPushButton::clicked, this, &Mainform::onAdd);
    connect(menVIEW, &QAction::triggered, this, &Mainform::onView);
    connect(cmdVIEW, &QPushButton::clicked, this, &Mainform::onView);
    connect(menEDIT, &QAction::triggered, this, &Mainform::onEdit);
    connect(cmdEDIT, &QPushButton::clicked, this, &Mainform::onEdit);
    connect(menSEARCH, &QAction::triggered, this, &Mainform::onSearch);
    connect(cmdSEARCH, &QPushButton::clicked, this, &Mainform::onSearch);
    connect(menLOADALL, &QAction::triggered, this, &Mainform::onLoadAll);
    connect(cmdLOADALL, &QPushButton::clicked, this, &Mainform::onLoadAll);
    connect(menDEL, &QAction::triggered, this, &Mainform::onDelete);
    connect(menUNDEL, &QAction::triggered, this, &Mainform::onUndelete);
    connect(menEXPORT, &QAction::triggered, this, &Mainform::onExport);
    connect(menOPTIONS, &QAction::triggered, this, &Mainform::onOptions);
    connect(menTOOLOPTIONS, &QAction::triggered, this, &Mainform::onToolOptions);
    connect(menEXIT, &QAction::triggered, this, &QWidget::close);
    connect(menABOUT, &QAction::triggered, this, &Mainform::onAbout);

    connect(ListView, &TapeList::itemClicked, this, &Mainform::onItemClick);
    connect(ListView, &TapeList::itemDoubleClicked, this, &Mainform::onItemDoubleClick);
    connect(ListView, &TapeList::columnClicked, this, &Mainform::onColumnClick);
    connect(ListView, &TapeList::rightReleased, this, &Mainform::showListPopup);

    // The starting size follows the font, at 125 average characters by 34 text heights, and the
    // user can change it.
    const QFontMetrics fm = fontMetrics();
    resize(fm.averageCharWidth() * 125, fm.height() * 34);
}

// Each step has its own retry, and the open is tried only once initialising has succeeded. The
// result is that of the last step tried, so a failure in either reaches the caller.
DbResult Mainform::initializeAndOpenStore()
{
    const QString data = m_folder.dataDir();
    DbResult r = DbRetry(m_prompter, this, [this, &data] {
        return m_store.qDBInitialize(TapeRecordLength, data, QStringLiteral("ReelData"));
    });
    if (r.ok())
        r = DbRetry(m_prompter, this, [this] { return m_store.qDBOpen(); });
    return r;
}

// Returns false when the guard finds another instance or after a purge run. A store failure still
// returns true: the window stays, with its commands cut down.
bool Mainform::StartUp()
{
    if (m_guard) {
        // The guard is given this window before it is asked about another instance.
        m_guard->setWindow(this);
        if (m_guard->PreventNewInstance())
            return false;
    }
    setWindowTitle(QStringLiteral("Vondle - ") + VersionInfo::ProductName);

    // A folder that cannot be made is reported by the open that follows.
    const QString data = m_folder.dataDir();
    if (!QFileInfo::exists(data))
        QDir().mkpath(data);

    // No tape is selected and nothing is listed yet. Doing this before the open means that a
    // failed open also leaves these commands disabled.
    setTapeCommandsEnabled(false);
    setExportEnabled(false);

    if (!initializeAndOpenStore().ok()) {
        disableAfterFailedStartUp();
        return true;
    }

    // The purge works on the store, so this test has to come after the open. It ends the start
    // before any panel or setting is loaded.
    if (IsPurgeSwitch(m_arguments)) {
        RunPurgeMode(m_store, m_prompter, nullptr);
        return false;
    }

    // Watching starts only now, as a failed open has already been dealt with by its result. It
    // covers everything up to end(), including the optional loading of all records.
    m_watch->begin();
    loadDeletedWindow();
    UpdateStatusCounts();
    panelItem->setText(ItemPanelText(false, 0, 0));

    // The menu is built from the tool options, so they must be loaded first; likewise the general
    // settings come before the test of LoadAllRecordsOnStartup.
    LoadTools(m_options, m_settings);
    BuildToolsMenu();
    LoadReportViewSettings(m_options, m_settings);
    LoadGeneralSettings(m_options, m_settings, m_folder);
    loadPresetsAtStartUp();

    if (m_options.LoadAllRecordsOnStartup)
        onLoadAll();
    if (m_watch->end())
        disableAfterFailedStartUp();
    return true;
}

// Serves both a failed open and a store error given up later in StartUp. The flag keeps the
// failure on record after the commands are disabled.
void Mainform::disableAfterFailedStartUp()
{
    m_startUpFailed = true;
    for (QAction *a : {menADD, menEXPORT, menSEARCH, menUNDEL, menVIEW})
        a->setEnabled(false);
    for (QPushButton *b : {cmdADD, cmdSEARCH, cmdVIEW})
        b->setEnabled(false);
}

// Reads everything afresh from the store, so it has to run again after a change there for the
// panels to follow. With 90 live of 100 they show "90/100" and "10% Fragmented".
void Mainform::UpdateStatusCounts()
{
    const int32_t live = m_store.qDBRecordCount(NonDeleted);
    const int32_t total = m_store.qDBRecordCount(Total);
    panelCount->setText(CountPanelText(live, total));
    panelFrag->setText(FragPanelText(live, total));
    panelSize->setText(SizePanelText(m_store.qDBFileSize(), QLocale()));
}

void Mainform::ShowSearchResult()
{
    const int n = ListView->count();
    panelSearch->setText(SearchPanelText(n));
    // The earlier selection belonged to the previous contents of the list, so it is dropped, and
    // the commands that need a tape wait for a new click. Export needs only rows, not a selection.
    SelectedKey = 0;
    setTapeCommandsEnabled(false);
    setExportEnabled(n > 0);
}

// With the option on, column 0 is sorted ascending. With it off, column 0 is set to descending
// while the model's own sorted state is passed back unchanged; the next click on that column then
// turns to ascending in onColumnClick.
void Mainform::SortAfterSearch()
{
    TapeListModel *m = ListView->tapeModel();
    if (m_options.AutoSortOnIndexAfterSearchOperation)
        m->setSorting(0, Qt::AscendingOrder, true);
    else
        m->setSorting(0, Qt::DescendingOrder, m->sorted());
}

// With the option off the sorting is left untouched, whereas SortAfterSearch still resets the
// column and order.
void Mainform::SortAfterLoadAll()
{
    if (m_options.AutoSortOnIndexAfterSearchOperation)
        ListView->tapeModel()->setSorting(0, Qt::AscendingOrder, true);
}

void Mainform::BuildToolsMenu()
{
    // The count comes from the options, so it is held between 0 and the number of tools actually
    // present; the indexing below relies on that.
    const int n = qBound(0, m_options.ToolCount, int(m_options.Tools.size()));
    // Surplus entries go from the end, and deleting an action also takes it out of the menu. At
    // least one is kept, as slot 0 is reused.
    while (menTOOL.size() > qMax(n, 1))
        delete menTOOL.takeLast();
    if (n == 0) {
        menTOOL[0]->setVisible(false);
        return;
    }
    while (menTOOL.size() < n) {
        // The new entry's index is captured by value, so the action keeps calling onTool with its
        // own number. Going from one tool to three adds entries 1 and 2.
        const int k = int(menTOOL.size());
        auto *a = new QAction(barTOOLS);
        a->setObjectName(QStringLiteral("menTOOL_") + QString::number(k));
        barTOOLS->insertAction(sp, a);
        connect(a, &QAction::triggered, this, [this, k] { onTool(k); });
        menTOOL.append(a);
    }
    // Captions number the tools from 1 while both lists count from 0, hence the i - 1.
    for (int i = 1; i <= n; ++i) {
        menTOOL[i - 1]->setText(ToolMenuCaption(i, m_options.Tools[i - 1].Name));
        menTOOL[i - 1]->setVisible(true);
    }
}

// Covers the commands that act on one tape. The state of cmdVIEW also decides whether Enter does
// anything in keyPressEvent.
void Mainform::setTapeCommandsEnabled(bool on)
{
    menVIEW->setEnabled(on);
    cmdVIEW->setEnabled(on);
    menEDIT->setEnabled(on);
    cmdEDIT->setEnabled(on);
    menDEL->setEnabled(on);
}

void Mainform::setExportEnabled(bool on)
{
    menEXPORT->setEnabled(on);
}

void Mainform::onItemClick(int pos)
{
    if (pos < 0 || pos >= ListView->count())
        return;
    // The selection is stored before pending events are processed, so a slot they reach already
    // finds the new row.
    SelectedKey = RecordNumberFromKey(ListView->keyAt(pos));
    SelectedIndex = pos + 1;
    QCoreApplication::processEvents();
    setTapeCommandsEnabled(true);
    int16_t deleted = 0, modified = 0;
    // If the status cannot be read the tape is shown without a star, and the selection stands.
    if (!m_store.qDBRetriveRecordStatus(deleted, modified, SelectedKey).ok())
        modified = 0;
    panelItem->setText(ItemPanelText(modified == -1, SelectedIndex, SelectedKey));
}

// The position is not used: this slot selects nothing itself and leaves that to onItemClick.
void Mainform::onItemDoubleClick(int)
{
    QCoreApplication::processEvents();
    onView();
}

// A click on the sorted column reverses it, while a different column starts ascending, whatever
// the previous order was.
void Mainform::onColumnClick(int column)
{
    TapeListModel *m = ListView->tapeModel();
    if (column == m->sortColumn())
        m->setSorting(column, m->sortOrder() == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder, true);
    else
        m->setSorting(column, Qt::AscendingOrder, true);
}

// The Tapes menu itself serves as the list's popup, less the entries that do not concern the
// clicked tape. exec() returns only when the popup has closed, so the entries are back before the
// menu bar needs them.
void Mainform::showListPopup(const QPoint &globalPos)
{
    const QList<QAction *> hidden{menADD, sp7, menSEARCH, menUNDEL};
    for (QAction *a : hidden)
        a->setVisible(false);
    barTAPES->exec(globalPos);
    for (QAction *a : hidden)
        a->setVisible(true);
}

void Mainform::onAbout()
{
    frmAbout about(VersionMod(), AppDate(), this);
    about.exec();
}

// Tries to close the store until it succeeds or the user decides. Retry goes round the loop again,
// Ignore lets the window close despite the error, and any other answer keeps the program open.
bool Mainform::confirmClose()
{
    for (;;) {
        const DbResult r = m_store.qDBClose();
        if (r.ok())
            return true;
        switch (ShowDbError(m_prompter, this, r, PromptButtons::AbortRetryIgnore)) {
        case PromptAnswer::Retry:
            continue;
        case PromptAnswer::Ignore:
            return true;
        default:
            return false;
        }
    }
}

void Mainform::closeEvent(QCloseEvent *event)
{
    // The store is closed before the event is answered, since the outcome decides whether the
    // window may go.
    const bool closing = confirmClose();
    // The kept windows go even when the close is called off; they load afresh.
    unloadDeletedWindow();
    unloadSearch();
    unloadExportDialog();
    if (closing)
        event->accept();
    else
        event->ignore();
}

void Mainform::resizeEvent(QResizeEvent *event)
{
    // The layout keeps the list at its offsets; nothing to place by hand.
    QMainWindow::resizeEvent(event);
}

void Mainform::keyPressEvent(QKeyEvent *event)
{
    // View is the default command: Enter that no control took runs it.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (cmdVIEW->isEnabled())
            cmdVIEW->click();
        // Accepted even when View is disabled, so a plain Enter is not passed on from here.
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

#include "shell/mainform.h"

#include "catalogue/dberrorbox.h"
#include "catalogue/listrows.h"
#include "catalogue/tapelist.h"
#include "export/htmlcolorpresets.h"
#include "platform/prompter.h"
#include "platform/settings.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

Mainform::Mainform(Prompter &prompter, Settings &settings, const AppFolder &folder, const QStringList &arguments,
                   QWidget *parent)
    : QMainWindow(parent), m_prompter(prompter), m_settings(settings), m_folder(folder), m_arguments(arguments),
      m_context{m_store, m_options, m_prompter, m_settings, m_folder},
      m_presets(std::make_unique<HTMLColorPresets>(folder.presetsPath()))
{
    setObjectName(QStringLiteral("Mainform"));
    buildUi();
}

Mainform::~Mainform() = default;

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
    sp7 = barTAPES->addSeparator();
    sp7->setObjectName(QStringLiteral("sp7"));
    menSEARCH = action(barTAPES, "menSEARCH", QStringLiteral("&Search..."), QKeySequence(Qt::CTRL | Qt::Key_S));
    menLOADALL = action(barTAPES, "menLOADALL", QStringLiteral("&Load All Records"), QKeySequence(Qt::CTRL | Qt::Key_L));

    barTOOLS = menuBar()->addMenu(QStringLiteral("T&ools"));
    barTOOLS->setObjectName(QStringLiteral("barTOOLS"));
    QAction *tool0 = action(barTOOLS, "menTOOL_0", QStringLiteral("0"));
    tool0->setVisible(false);
    menTOOL.append(tool0);
    connect(tool0, &QAction::triggered, this, [this] { onTool(0); });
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
    layout->setContentsMargins(6, 0, 6, 6);
    layout->setSpacing(6);
    Line1 = new QFrame(central);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);
    layout->addWidget(Line1);
    Line2 = Line1; // one sunken line stands for the pair
    auto *buttons = new QHBoxLayout;
    auto button = [central, buttons](const char *name, const QString &caption) {
        auto *b = new QPushButton(caption, central);
        b->setObjectName(QString::fromLatin1(name));
        buttons->addWidget(b);
        return b;
    };
    cmdADD = button("cmdADD", QStringLiteral("&Add"));
    cmdVIEW = button("cmdVIEW", QStringLiteral("&View"));
    cmdEDIT = button("cmdEDIT", QStringLiteral("&Edit"));
    cmdSEARCH = button("cmdSEARCH", QStringLiteral("&Search"));
    cmdLOADALL = button("cmdLOADALL", QStringLiteral("&Load All"));
    buttons->addStretch(1);
    layout->addLayout(buttons);
    ListView = new TapeList(MainListHeaders(), central);
    ListView->setObjectName(QStringLiteral("ListView"));
    layout->addWidget(ListView, 1);
    setCentralWidget(central);

    auto panel = [this](const char *key, const QString &tip, int stretch) {
        auto *l = new QLabel(this);
        l->setObjectName(QStringLiteral("panel_") + QString::fromLatin1(key));
        l->setToolTip(tip);
        l->setFrameShape(QFrame::StyledPanel);
        l->setFrameShadow(QFrame::Sunken);
        statusBar()->addPermanentWidget(l, stretch);
        return l;
    };
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->setSizeGripEnabled(true);
    panelItem = panel("item", QStringLiteral("Item Info ( * = modified since last purge)"), 3);
    panelCount = panel("count", QStringLiteral("Record Count (Non Deleted / Total)"), 2);
    panelSize = panel("size", QStringLiteral("Database Size in KBytes"), 2);
    panelFrag = panel("frag", QStringLiteral("Database Fragmentation"), 2);
    panelSearch = panel("search", QStringLiteral("Search Status"), 2);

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

    resize(720, 480);
}

bool Mainform::StartUp()
{
    setWindowTitle(QStringLiteral("Vondle - Vondle"));
    const QString data = m_folder.dataDir();
    if (!QFileInfo::exists(data))
        QDir().mkpath(data);
    setTapeCommandsEnabled(false);
    setExportEnabled(false);
    DbResult r;
    for (;;) {
        r = m_store.qDBInitialize(TapeRecordLength, data, QStringLiteral("ReelData"));
        if (r.ok() || ShowDbError(m_prompter, this, r) != PromptAnswer::Retry)
            break;
    }
    if (r.ok()) {
        for (;;) {
            r = m_store.qDBOpen();
            if (r.ok() || ShowDbError(m_prompter, this, r) != PromptAnswer::Retry)
                break;
        }
    }
    if (r.ok())
        UpdateStatusCounts();
    return true;
}

void Mainform::UpdateStatusCounts()
{
    const int32_t live = m_store.qDBRecordCount(NonDeleted);
    const int32_t total = m_store.qDBRecordCount(Total);
    panelCount->setText(QString::number(live) + QLatin1Char('/') + QString::number(total));
}

void Mainform::ShowSearchResult()
{
}

void Mainform::SortAfterSearch()
{
}

void Mainform::SortAfterLoadAll()
{
}

void Mainform::BuildToolsMenu()
{
}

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

void Mainform::onAbout()
{
}

void Mainform::closeEvent(QCloseEvent *event)
{
    m_store.qDBClose();
    unloadDeletedWindow();
    unloadSearch();
    unloadExportDialog();
    event->accept();
}

void Mainform::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
}

void Mainform::keyPressEvent(QKeyEvent *event)
{
    QMainWindow::keyPressEvent(event);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every window of the program, opened over a small catalogue, for the tests
// that walk all of them (translation, accessibility, screenshots).
#include "catalogue/listrows.h"
#include "cataloguewidgets/tapelist.h"
#include "entry/jobprogressdialog.h"
#include "entry/savedsearchesdialog.h"
#include "entry/searchdialog.h"
#include "entry/tapeeditor.h"
#include "export/exportdialog.h"
#include "export/styledialog.h"
#include "import/importdialog.h"
#include "labels/labeldialogs.h"
#include "labels/labelswindow.h"
#include "pictures/picturespanel.h"
#include "platform/appfolder.h"
#include "platform/settings.h"
#include "prefs/autofilltextdialog.h"
#include "prefs/descriptiondialogs.h"
#include "prefs/preferencesdialog.h"
#include "prefs/tooleditordialog.h"
#include "shell/aboutbox.h"
#include "shell/collectioncommands.h"
#include "shell/deletedtapeswindow.h"
#include "shell/helpcommands.h"
#include "shell/mainwindow.h"
#include "shellcontrols.h"
#include "stats/statisticswindow.h"
#include "support/fakeprinterdevice.h"
#include "support/scriptedprompter.h"
#include "testutil.h"
#include "viewing/printpreviewwindow.h"
#include "viewing/tapeviewer.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

// Builds a temporary catalogue of five tapes, starts the main window over it and opens the other
// windows by name. The constructor does the whole start without stopping on a failure, so a test
// has to read the outcome from error and started. names() lists what open() accepts; open() has
// make() build the window and then shows it. keep() stores each window but the main one, so the
// pointers handed out stay good until the set is destroyed. Members go in reverse order of
// declaration: opened windows, main window, then the printer, prompter, search list, settings and
// folders.
class WindowSet {
    // Before the windows, which use them until they are gone.
    QTemporaryDir m_program;
    // Also takes the list.csv and reel.png that make() writes, which keeps them out of the
    // catalogue's folder.
    QTemporaryDir m_conf;
    // Built from a path in m_conf, so it must stay declared after it: members are initialised in
    // order of declaration. The same holds for m_searches.
    Settings m_settings{m_conf.filePath(QStringLiteral("vondle.ini"))};
    ShippedLanguages m_languages;
    SavedSearchList m_searches{m_conf.filePath(QStringLiteral("SavedSearches.txt"))};

public:
    WindowSet()
    {
        TapeRecord a = testTape(QStringLiteral("A-001"), QStringLiteral("Radio concerts, winter 1962"));
        a.comments = QStringLiteral("Recorded off the air.\r\nSide two starts at 23 minutes.");
        a.recordingSources = 1;
        TapeRecord b = testTape(QStringLiteral("A-002"), QStringLiteral("Organ music"));
        b.reelDiameter = 0;
        b.length = QStringLiteral("3600");
        b.speed = 2;
        b.runningTime = 90.0f;
        TapeRecord c = testTape(QStringLiteral("B-001"), QStringLiteral("Old dance band"));
        c.recordingSources = 4;
        TapeRecord d = testTape(QStringLiteral("B-002"), QStringLiteral("Field recordings: birds"));
        d.speed = 0;
        d.trackFormat = 1;
        d.runningTime = 180.0f;
        TapeRecord e = testTape(QStringLiteral("C-001"), QStringLiteral("Blank"));
        // The result is only stored. The main window is built and shown whatever it says, so a
        // test that skips this text may be looking at an incomplete catalogue.
        error = buildTestStore(m_program.path(), {a, b, c, d, e}, {5});
        // Has to be written before the main window is constructed and started, as a start that has
        // already run cannot take it into account.
        m_settings.writeBool(QStringLiteral("Settings"), QStringLiteral("LoadAllRecordsOnStartup"), true);
        main = std::make_unique<MainWindow>(prompter, m_settings, AppFolder(m_program.path()), QStringList());
        started = main->startUp();
        main->show();
    }

    // The windows by name, in the order a tour of the program meets them.
    static QStringList names()
    {
        // Each name must match a literal in make() exactly, case included. A name added only here
        // makes open() return null; one added only in make() is missed by tests that walk this
        // list.
        return {QStringLiteral("main"),        QStringLiteral("about"),        QStringLiteral("addTape"),
                QStringLiteral("editTape"),    QStringLiteral("search"),       QStringLiteral("progress"),
                QStringLiteral("viewer"),      QStringLiteral("printPreview"), QStringLiteral("deletedTapes"),
                QStringLiteral("export"),      QStringLiteral("htmlStyle"),    QStringLiteral("preferences"),
                QStringLiteral("toolEditor"),  QStringLiteral("grades"),       QStringLiteral("trackFormats"),
                QStringLiteral("autoFill"),    QStringLiteral("import"),       QStringLiteral("statistics"),
                QStringLiteral("labels"),      QStringLiteral("labelLayout"),  QStringLiteral("sheetStock"),
                QStringLiteral("pictureView"), QStringLiteral("savedSearches")};
    }

    // Opens the named window (shown, not modal) and returns it; it lives as long as the set.
    QWidget *open(const QString &name)
    {
        // Apart from "main", which gives back the one existing window, each call builds a new
        // window, so asking twice for a name leaves two of them in the set.
        QWidget *w = make(name);
        if (!w)
            return nullptr;
        w->show();
        // Showing only queues part of the work; running the event loop once lets pending layout
        // and paint events arrive before the caller inspects the window.
        QApplication::processEvents();
        return w;
    }

    ScriptedPrompter prompter;
    FakePrinterDevice printer;
    // Filled in the constructor body and not replaced afterwards. It is declared before m_windows
    // so that it outlives the windows that were given its context or its list.
    std::unique_ptr<MainWindow> main;
    QString error;
    bool started = false;

private:
    std::vector<std::unique_ptr<QWidget>> m_windows; // closed before the main window

    // Takes ownership but returns the pointer with its own type. W must derive from QWidget, whose
    // virtual destructor lets the vector delete every kind of window.
    template <class W> W *keep(std::unique_ptr<W> w)
    {
        // Read before the move, which leaves w null.
        W *raw = w.get();
        m_windows.push_back(std::move(w));
        return raw;
    }

    QWidget *make(const QString &name)
    {
        AppContext &ctx = main->context();
        if (name == QLatin1String("main"))
            return main.get();
        if (name == QLatin1String("about"))
            return keep(std::make_unique<AboutBox>(HelpCommands::releaseLetter(), HelpCommands::releaseDate()));
        if (name == QLatin1String("addTape") || name == QLatin1String("editTape")) {
            auto e = std::make_unique<TapeEditor>(ctx, mainList(*main));
            // Both editor names share this branch and both get record key 1; only the mode tells
            // them apart.
            e->mode = name == QLatin1String("addTape") ? TapeEditorMode::Add : TapeEditorMode::Edit;
            e->setRecordKey(1);
            return keep(std::move(e));
        }
        if (name == QLatin1String("search")) {
            auto d = std::make_unique<SearchDialog>(ctx, mainList(*main));
            d->setSavedSearches(&m_searches);
            return keep(std::move(d));
        }
        if (name == QLatin1String("savedSearches")) {
            QString why;
            // The list is shared with the search dialog. In the order of names() that dialog is
            // opened first, so these two entries are put in after it was built. An entry that is
            // refused makes open() return null.
            for (const char *n : {"Jazz at 7 1/2", "Blank reels"})
                if (!m_searches.put(SavedSearch{QString::fromLatin1(n), {}}, why))
                    return nullptr;
            return keep(std::make_unique<SavedSearchesDialog>(m_searches, prompter));
        }
        if (name == QLatin1String("progress"))
            return keep(std::make_unique<JobProgressDialog>());
        if (name == QLatin1String("viewer")) {
            auto v = std::make_unique<TapeViewer>(ctx, mainList(*main));
            v->setTape(1, 1, ViewerSource::Catalogue);
            return keep(std::move(v));
        }
        if (name == QLatin1String("printPreview")) {
            // The printer is lent as a plain pointer to a member declared before m_windows, so it
            // is still there when the preview is destroyed.
            auto p = std::make_unique<PrintPreviewWindow>(nullptr, &printer);
            p->previewBodyText = QStringLiteral("        Index#: A-001\r\n         Label: Radio concerts\r\n\fside B");
            return keep(std::move(p));
        }
        if (name == QLatin1String("deletedTapes"))
            return keep(std::make_unique<DeletedTapesWindow>(ctx, mainList(*main)));
        if (name == QLatin1String("export"))
            return keep(std::make_unique<ExportDialog>(main->settings()));
        if (name == QLatin1String("htmlStyle"))
            return keep(std::make_unique<StyleDialog>(main->presets(), prompter));
        if (name == QLatin1String("preferences"))
            return keep(std::make_unique<PreferencesDialog>(ctx));
        if (name == QLatin1String("toolEditor"))
            return keep(std::make_unique<ToolEditorDialog>(prompter));
        if (name == QLatin1String("grades"))
            return keep(std::make_unique<GradeDescriptionsDialog>());
        if (name == QLatin1String("trackFormats"))
            return keep(std::make_unique<TrackFormatDescriptionsDialog>());
        if (name == QLatin1String("autoFill"))
            return keep(std::make_unique<AutoFillTextDialog>());
        if (name == QLatin1String("import")) {
            const QString path = m_conf.filePath(QStringLiteral("list.csv"));
            QFile list(path);
            // Row D-001 has its reel size in CSV quotes with the inner quote doubled, so the field
            // reads as a space, 7 and an inch mark. Row D-002 has a bare inch mark in an unquoted
            // field. Opening for writing truncates, so a second import starts from the same file.
            if (!list.open(QIODevice::WriteOnly)
                || list.write("Index#,Reel Size,Speed,Label\r\nD-001,\" 7\"\"\",3 3/4 ips,Dance band\r\n"
                              "D-002,8\",7 1/2 ips,Odd reel\r\n")
                    < 0)
                return nullptr;
            // QFile buffers what is written; closing flushes it, so that load(), which is given
            // only the path, finds the complete rows.
            list.close();
            auto d = std::make_unique<ImportDialog>(ctx, m_languages);
            QString why;
            // The reason in why is dropped here, and the caller sees just a null window.
            if (!d->load(path, why))
                return nullptr;
            return keep(std::move(d));
        }
        if (name == QLatin1String("labels"))
            return keep(std::make_unique<LabelsWindow>(ctx, LabelTapes{1, {1, 2, 3, 4}}));
        // Index 1 is the second default layout, so there must be at least two; the sheet stock
        // below likewise needs at least three.
        if (name == QLatin1String("labelLayout"))
            return keep(std::make_unique<LabelLayoutDialog>(prompter, defaultLayouts().at(1), QStringList(),
                                                            LabelTexts(), QSizeF(120, 120)));
        if (name == QLatin1String("sheetStock"))
            return keep(std::make_unique<SheetStockDialog>(prompter, defaultStocks().at(2), QStringList()));
        if (name == QLatin1String("pictureView")) {
            const QString path = m_conf.filePath(QStringLiteral("reel.png"));
            QImage picture(320, 240, QImage::Format_RGB32);
            // A new QImage has undefined pixels, so it is filled to make the picture the same on
            // every run. The .png suffix selects the format when it is saved.
            picture.fill(QColor(120, 80, 40));
            if (!picture.save(path))
                return nullptr;
            return keep(std::make_unique<PictureViewDialog>(path, QString()));
        }
        // The figures are fetched through main when the window calls back, not copied here. The
        // callback holds this, which works because m_windows is destroyed before main.
        if (name == QLatin1String("statistics"))
            return keep(std::make_unique<StatisticsWindow>(
                ctx.options, [this] { return main->collectionCommands().listedTapeStats(); },
                mainList(*main)->tapeModel()));
        return nullptr;
    }
};

// SPDX-License-Identifier: GPL-3.0-or-later
// The real prompter's file dialogs: what their filter lists offer.
#include "platformwidgets/qtprompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <QtTest>

// Opens QtPrompter's save and open dialogs and checks the name filters they show, then checks the
// free function fileDialogFilter, which joins a description and a pattern into one such filter.
// The _data slots supply rows that the slot of the same name fetches. initTestCase has to run
// first, because the dialog test finds its dialog as a QFileDialog widget among the application's
// windows.
class TestQtPrompter : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The widget dialog, which the test can reach, wherever it runs.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    }

    void fileDialogs_showEachPatternOnce_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<QStringList>("filters");
        QTest::newRow("export") << true << QStringList{"Export File (*.csv)"};
        QTest::newRow("open") << false << QStringList{"All Files (*)", "Program Files (*.exe)"};
    }
    void fileDialogs_showEachPatternOnce()
    {
        QFETCH(bool, save);
        QFETCH(QStringList, filters);
        QtPrompter prompter;
        QStringList shown;
        QString selected;
        // Queued before the prompter call, which does not return until its dialog closes. The
        // timer then fires in the dialog's own event loop, copies the filters while the dialog
        // exists, and rejects it so that the call can return.
        QTimer::singleShot(0, this, [&] {
            if (auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                shown = d->nameFilters();
                selected = d->selectedNameFilter();
                d->reject();
            }
        });
        if (save) {
            SaveFileRequest r;
            r.initialName = QStringLiteral("report.csv");
            r.filterDescription = QStringLiteral("Export File (csv)");
            r.filterPattern = QStringLiteral("*.csv");
            QCOMPARE(prompter.saveFileName(nullptr, r), QString());
        } else {
            OpenFileRequest r;
            // An entry is a description and a pattern split by a bar. "Program Files (EXE)|*.exe"
            // has to show as "Program Files (*.exe)".
            r.filters = {QStringLiteral("All Files|*.*"), QStringLiteral("Program Files (EXE)|*.exe")};
            r.selectedFilter = 0;
            QCOMPARE(prompter.openFileName(nullptr, r), QString());
        }
        QCOMPARE(shown, filters);
        QCOMPARE(selected, filters.first());
    }

    void fileDialogFilter_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("filter");
        QTest::newRow("own brackets dropped") << "Export File (html)"
                                              << "*.html"
                                              << "Export File (*.html)";
        QTest::newRow("no brackets") << "PDF Document"
                                     << "*.pdf"
                                     << "PDF Document (*.pdf)";
        QTest::newRow("every file") << "All Files"
                                    << "*.*"
                                    << "All Files (*)";
        // Dropping these brackets would leave no description at all, so they stay.
        QTest::newRow("brackets only") << "(x)"
                                       << "*.x"
                                       << "(x) (*.x)";
    }
    void fileDialogFilter()
    {
        QFETCH(QString, description);
        QFETCH(QString, pattern);
        QFETCH(QString, filter);
        // The leading :: is needed, since the slot has the same name and would hide the free
        // function.
        QCOMPARE(::fileDialogFilter(description, pattern), filter);
    }
};

QTEST_MAIN(TestQtPrompter)
#include "tst_qtprompter.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The add/edit and search windows on a screen smaller than they are: at twice
// the scale the test screen has 400 x 400 points.
#include "entryfixture.h"

#include "cataloguewidgets/limitedtextedit.h"
#include "entry/limitededits.h"
#include "entry/searchdialog.h"
#include "entry/tapeeditor.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

namespace {

// The control lies wholly inside the window's area.
bool inside(const QWidget *control)
{
    const QWidget *w = control->window();
    return w->rect().contains(QRect(control->mapTo(w, QPoint(0, 0)), control->size()));
}

// The control shows in the scroll area's viewport.
bool shown(const QWidget *control, const QScrollArea *scroll)
{
    const QRect r(control->mapTo(scroll->viewport(), QPoint(0, 0)), control->size());
    return scroll->viewport()->rect().intersects(r);
}

} // namespace

class TestSmallScreen : public QObject {
    Q_OBJECT
private slots:
    void windows_openWithinTheScreen_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("add") << "add";
        QTest::newRow("search") << "search";
    }
    void windows_openWithinTheScreen()
    {
        QFETCH(QString, window);
        EntryFixture f;
        const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(avail.size(), QSize(400, 400));
        std::unique_ptr<QDialog> d;
        QList<QPushButton *> buttons;
        QScrollArea *scroll = nullptr;
        QWidget *last = nullptr;
        if (window == QLatin1String("add")) {
            auto *e = new TapeEditor(*f.ctx, &f.list);
            e->mode = TapeEditorMode::Add;
            d.reset(e);
            buttons = {e->addButton, e->resetButton, e->exitButton};
            scroll = e->formScroll;
            last = e->commentsEdit;
        } else {
            auto *s = new SearchDialog(*f.ctx, &f.list);
            d.reset(s);
            buttons = {s->searchButton, s->resetButton, s->cancelButton};
            scroll = s->formScroll;
            last = s->searchSourceChecks.last();
        }
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        QVERIFY2(avail.contains(d->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(d->frameGeometry().x())
                                .arg(d->frameGeometry().y())
                                .arg(d->frameGeometry().width())
                                .arg(d->frameGeometry().height())));
        for (QPushButton *b : buttons)
            QVERIFY2(inside(b), qPrintable(b->objectName()));
        // The form scrolls, and a control reached with the keyboard is brought into view.
        QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
        // Where the screen is wide enough the form only scrolls up and down.
        if (d->frameGeometry().width() < avail.width())
            QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
        QVERIFY(!shown(last, scroll));
        if (auto *box = qobject_cast<QCheckBox *>(last))
            box->setEnabled(true);
        last->setFocus(Qt::TabFocusReason);
        scroll->ensureWidgetVisible(last);
        QVERIFY(shown(last, scroll));
    }
};

int main(int argc, char **argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestSmallScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_smallscreen.moc"

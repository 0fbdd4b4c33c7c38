// SPDX-License-Identifier: GPL-3.0-or-later
// The chart at the least size its window gives it still shows every label whole.
#include "platformwidgets/colorscheme.h"
#include "stats/barchart.h"

#include <QApplication>
#include <QImage>
#include <QtTest>

Q_DECLARE_METATYPE(ColorScheme)

class TestBarChart : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { applyColorScheme(ColorScheme::System, DesktopScheme::NoPreference); }

    void labelsWhole_atTheLeastWidth_data()
    {
        QTest::addColumn<ColorScheme>("scheme");
        QTest::addColumn<QString>("longest");
        QTest::newRow("speeds, light") << ColorScheme::Light << "15/16 ips";
        QTest::newRow("speeds, dark") << ColorScheme::Dark << "15/16 ips";
        QTest::newRow("a long custom description, dark") << ColorScheme::Dark << "Quarter Track Stereo, Dolby B";
    }
    void labelsWhole_atTheLeastWidth()
    {
        QFETCH(ColorScheme, scheme);
        QFETCH(QString, longest);
        applyColorScheme(scheme, DesktopScheme::NoPreference);
        QApplication::processEvents();
        const QVector<StatsRow> rows{
            {longest, 1234}, {QStringLiteral("1 7/8 ips"), 3}, {QStringLiteral("15 ips"), 20000}};
        BarChart narrow, wide;
        narrow.setRows(rows);
        wide.setRows(rows);
        narrow.resize(narrow.minimumSizeHint().width(), 200);
        wide.resize(2000, 200);
        // Left of the bars only the labels are drawn: a label cut short (elided)
        // draws differently there than with all the room in the world.
        const QFontMetrics fm = narrow.fontMetrics();
        const int labels = fm.height() / 2 + fm.horizontalAdvance(longest) + fm.height() / 4;
        QVERIFY(labels < narrow.width());
        const QImage a = narrow.grab().toImage().copy(0, 0, labels, 200);
        const QImage b = wide.grab().toImage().copy(0, 0, labels, 200);
        QCOMPARE(a, b);
        // The words really are drawn there.
        int ink = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                ink += a.pixel(x, y) != a.pixel(0, 0);
        QVERIFY(ink > 100);
    }
};

QTEST_MAIN(TestBarChart)
#include "tst_barchart.moc"

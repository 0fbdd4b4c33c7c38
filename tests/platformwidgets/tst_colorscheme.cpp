// SPDX-License-Identifier: GPL-3.0-or-later
// Light and dark windows: what the desktop says, and the palette a choice gives.
#include "platformwidgets/colorscheme.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QtTest>

// Checks how the desktop's answers become a DesktopScheme, how that and the user's choice together
// set the application's palette, and how a choice is spelled as a name. The palette belongs to the
// whole process, so cleanup puts it back and no row inherits colours from the one before. darkOn
// and lightOn judge each widget by the palette it ends up with. The metatype declarations let both
// enums travel as QTest columns.
Q_DECLARE_METATYPE(ColorScheme)
Q_DECLARE_METATYPE(DesktopScheme)

namespace {
// Lightness runs from 0 to 255. Both backgrounds must lie below 100 and both text colours above
// 180, so a window at 50 with text at 220 passes, while one at 140 is neither dark nor light.
bool darkOn(const QWidget &w)
{
    const QPalette &p = w.palette();
    return p.color(QPalette::Window).lightness() < 100 && p.color(QPalette::WindowText).lightness() > 180
        && p.color(QPalette::Base).lightness() < 100 && p.color(QPalette::Text).lightness() > 180;
}

// The mirror of darkOn, not its negation: a half-changed palette, say a dark Window with a light
// Base, fails both.
bool lightOn(const QWidget &w)
{
    const QPalette &p = w.palette();
    return p.color(QPalette::Window).lightness() > 180 && p.color(QPalette::WindowText).lightness() < 100
        && p.color(QPalette::Base).lightness() > 180 && p.color(QPalette::Text).lightness() < 100;
}
} // namespace

class TestColorScheme : public QObject {
    Q_OBJECT
private slots:
    // Runs after failed rows too, so a check that returns early cannot leave a dark palette
    // behind.
    void cleanup() { applyColorScheme(ColorScheme::System, DesktopScheme::NoPreference); }

    void desktopSaysWhatItAsksFor_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("value");
        QTest::addColumn<DesktopScheme>("expected");
        QTest::newRow("portal: no preference") << "portal"
                                               << "0" << DesktopScheme::NoPreference;
        QTest::newRow("portal: dark") << "portal"
                                      << "1" << DesktopScheme::Dark;
        QTest::newRow("portal: light") << "portal"
                                       << "2" << DesktopScheme::Light;
        // An unknown 7 is treated like 0: it asks for neither scheme.
        QTest::newRow("portal: a value of later days") << "portal"
                                                       << "7" << DesktopScheme::NoPreference;
        // The quotes and the line end are part of the input, as the gsettings command prints them,
        // so the parser has to cope with both.
        QTest::newRow("gnome: dark") << "gnome"
                                     << "'prefer-dark'\n"
                                     << DesktopScheme::Dark;
        QTest::newRow("gnome: light") << "gnome"
                                      << "'prefer-light'\n"
                                      << DesktopScheme::Light;
        QTest::newRow("gnome: default") << "gnome"
                                        << "'default'\n"
                                        << DesktopScheme::NoPreference;
        QTest::newRow("gnome: no such key") << "gnome"
                                            << "" << DesktopScheme::NoPreference;
        QTest::newRow("gtk: variant") << "gtk"
                                      << "Adwaita:dark" << DesktopScheme::Dark;
        QTest::newRow("gtk: dark theme") << "gtk"
                                         << "Adwaita-dark" << DesktopScheme::Dark;
        // A plain theme name does not ask for light, so the answer is NoPreference and not Light.
        QTest::newRow("gtk: light theme") << "gtk"
                                          << "Adwaita" << DesktopScheme::NoPreference;
        // Dark counts as an ending after a colon or a hyphen, as in Adwaita:dark and Adwaita-dark,
        // not as the start of a name.
        QTest::newRow("gtk: a name with dark inside") << "gtk"
                                                      << "Darkroom" << DesktopScheme::NoPreference;
    }
    void desktopSaysWhatItAsksFor()
    {
        QFETCH(QString, source);
        QFETCH(QString, value);
        QFETCH(DesktopScheme, expected);
        // The portal's answer is a number, held as text so that all three sources fit one column;
        // "1" becomes 1 here.
        if (source == QLatin1String("portal"))
            QCOMPARE(desktopSchemeFromPortal(value.toUInt()), expected);
        else if (source == QLatin1String("gnome"))
            QCOMPARE(desktopSchemeFromGnome(value), expected);
        else
            QCOMPARE(desktopSchemeFromGtkTheme(value), expected);
    }

    void choiceGivesItsPalette_data()
    {
        // The test platform's own palette is a light one.
        QTest::addColumn<ColorScheme>("choice");
        QTest::addColumn<DesktopScheme>("desktop");
        QTest::addColumn<bool>("dark");
        QTest::newRow("dark") << ColorScheme::Dark << DesktopScheme::NoPreference << true;
        QTest::newRow("dark on a light desktop") << ColorScheme::Dark << DesktopScheme::Light << true;
        // An explicit choice outranks the desktop; the desktop decides in the System rows.
        QTest::newRow("light on a dark desktop") << ColorScheme::Light << DesktopScheme::Dark << false;
        QTest::newRow("system, desktop dark") << ColorScheme::System << DesktopScheme::Dark << true;
        QTest::newRow("system, desktop light") << ColorScheme::System << DesktopScheme::Light << false;
        QTest::newRow("system, desktop silent") << ColorScheme::System << DesktopScheme::NoPreference << false;
    }
    void choiceGivesItsPalette()
    {
        QFETCH(ColorScheme, choice);
        QFETCH(DesktopScheme, desktop);
        QFETCH(bool, dark);
        // Windows open before the change follow it, as do those opened after.
        QWidget before;
        // As a child of before it is deleted with it, and it shows that the change reaches nested
        // widgets as well.
        auto *edit = new QLineEdit(&before);
        applyColorScheme(choice, desktop);
        QApplication::processEvents(); // the change reaches existing windows as an event
        QLabel after;
        for (const QWidget *w : {static_cast<const QWidget *>(&before), static_cast<const QWidget *>(edit),
                                 static_cast<const QWidget *>(&after)})
            QVERIFY2(dark ? darkOn(*w) : lightOn(*w), qPrintable(w->metaObject()->className()));
        QCOMPARE(currentColorScheme(), choice);
        // Rows that end up dark must also bring the Fusion style; the light ones leave the style
        // open.
        if (dark)
            QCOMPARE(QApplication::style()->name().toLower(), QStringLiteral("fusion"));
    }

    void backToSystem_givesTheDesktopsPaletteBack()
    {
        // A copy, so it still holds the starting colours after the calls below.
        const QPalette desktop = QGuiApplication::palette();
        applyColorScheme(ColorScheme::Dark, DesktopScheme::NoPreference);
        // Without this check, an applyColorScheme that changed nothing would pass the rest.
        QVERIFY(QGuiApplication::palette().color(QPalette::Window) != desktop.color(QPalette::Window));
        applyColorScheme(ColorScheme::System, DesktopScheme::NoPreference);
        for (auto role : {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text, QPalette::Highlight})
            QCOMPARE(QGuiApplication::palette().color(role), desktop.color(role));
        // Not a copy held fast: the application follows the desktop's later changes again.
        QCOMPARE(QGuiApplication::palette().resolveMask(), QPalette::ResolveMask(0));
    }

    void settingsNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<ColorScheme>("scheme");
        QTest::newRow("System") << "System" << ColorScheme::System;
        QTest::newRow("Light") << "Light" << ColorScheme::Light;
        QTest::newRow("Dark") << "Dark" << ColorScheme::Dark;
        // Names match by exact case, and an unknown one falls back to System.
        QTest::newRow("lower case is no name of ours") << "dark" << ColorScheme::System;
        QTest::newRow("empty") << "" << ColorScheme::System;
        QTest::newRow("a number") << "2" << ColorScheme::System;
    }
    void settingsNames()
    {
        QFETCH(QString, name);
        QFETCH(ColorScheme, scheme);
        QCOMPARE(colorSchemeNamed(name), scheme);
        // Other names cannot make the round trip: "dark" gives System, which is spelled "System"
        // again.
        if (name == QLatin1String("System") || name == QLatin1String("Light") || name == QLatin1String("Dark"))
            QCOMPARE(colorSchemeName(scheme), name);
    }
};

QTEST_MAIN(TestColorScheme)
#include "tst_colorscheme.moc"

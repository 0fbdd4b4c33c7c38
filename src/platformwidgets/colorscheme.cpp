// SPDX-License-Identifier: GPL-3.0-or-later
#include "platformwidgets/colorscheme.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleHints>

#include <memory>
#include <optional>

namespace {

// Turns a choice of Light, Dark or System into the application's style and palette. For System,
// useColorScheme() asks Qt, the desktop portal, gsettings and GTK_THEME in turn for the desktop's
// preference, and applyColorScheme() compares the outcome with the look the application started
// with. The choice is shared through g_choice, which the portal's change signal consults before it
// applies anything. The starting look must be recorded before the first change of style or
// palette, so applyColorScheme() does that first.
const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString PortalSettings = QStringLiteral("org.freedesktop.portal.Settings");
const QString AppearanceNamespace = QStringLiteral("org.freedesktop.appearance");
const QString ColorSchemeKey = QStringLiteral("color-scheme");

// What the application had before any choice was applied: the desktop's style and kind of palette.
struct Original {
    QString style;
    bool dark = false;
};

// Filled at the first call and fixed from then on. It needs a QApplication, and a first call after
// a style change would take the changed look for the desktop's.
const Original &original()
{
    static const Original o = [] {
        Original first;
        first.style = QApplication::style()->name();
        first.dark = isDarkPalette(QGuiApplication::palette());
        return first;
    }();
    return o;
}

// Written by applyColorScheme() alone; PortalWatch reads it to leave an explicit Light or Dark
// untouched.
ColorScheme g_choice = ColorScheme::System;

// An empty result means the portal gave no usable answer, so another source may be asked;
// NoPreference is an answer in itself.
std::optional<DesktopScheme> schemeFromPortalValue(QVariant value)
{
    // Read answers with the value wrapped in a variant, some portals twice.
    for (int depth = 0; depth < 3 && value.userType() == qMetaTypeId<QDBusVariant>(); ++depth)
        value = qvariant_cast<QDBusVariant>(value).variant();
    bool ok = false;
    const uint number = value.toUInt(&ok);
    if (!ok)
        return std::nullopt;
    return desktopSchemeFromPortal(number);
}

bool sessionBusNamed()
{
    // Without an address libdbus may start a bus of its own; not for a colour.
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS");
}

std::optional<DesktopScheme> portalScheme()
{
    if (!sessionBusNamed())
        return std::nullopt;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return std::nullopt;
    QDBusMessage call
        = QDBusMessage::createMethodCall(PortalService, PortalPath, PortalSettings, QStringLiteral("Read"));
    call << AppearanceNamespace << ColorSchemeKey;
    // The call blocks the caller, so a silent portal costs at most half a second.
    const QDBusMessage reply = bus.call(call, QDBus::Block, 500);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    return schemeFromPortalValue(reply.arguments().constFirst());
}

std::optional<DesktopScheme> gnomeScheme()
{
    const QString gsettings = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
    if (gsettings.isEmpty())
        return std::nullopt;
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(gsettings, {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.interface"), ColorSchemeKey});
    // Also false when the program could not be started. After kill() the second wait lets the
    // process end before the QProcess is destroyed.
    if (!process.waitForFinished(1000)) {
        process.kill();
        process.waitForFinished(1000);
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    // The output is a short quoted word and a line break, so 256 bytes are ample.
    return desktopSchemeFromGnome(QString::fromUtf8(process.readAllStandardOutput().left(256)));
}

// Applies the desktop's new preference while the choice is System.
class PortalWatch : public QObject {
    Q_OBJECT
public:
    explicit PortalWatch(QObject *parent) : QObject(parent) { }

public slots:
    void settingChanged(const QString &group, const QString &key, const QDBusVariant &value)
    {
        // The signal reports changes of other portal settings too.
        if (group != AppearanceNamespace || key != ColorSchemeKey || g_choice != ColorScheme::System)
            return;
        if (const auto scheme = schemeFromPortalValue(value.variant()))
            applyColorScheme(ColorScheme::System, *scheme);
    }
};

void watchPortal()
{
    static bool watching = false;
    if (watching || !sessionBusNamed() || !qApp)
        return;
    // Set before the connection is tested, so a bus that cannot be reached is not tried again in
    // this session.
    watching = true;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // Owned by the application object, so it listens until that is destroyed.
    auto *watch = new PortalWatch(qApp);
    bus.connect(PortalService, PortalPath, PortalSettings, QStringLiteral("SettingChanged"), watch,
                SLOT(settingChanged(QString, QString, QDBusVariant)));
}

} // namespace

QString colorSchemeName(ColorScheme scheme)
{
    switch (scheme) {
    case ColorScheme::Light: return QStringLiteral("Light");
    case ColorScheme::Dark: return QStringLiteral("Dark");
    case ColorScheme::System: break;
    }
    return QStringLiteral("System");
}

// The reverse of colorSchemeName(). The match is exact: "dark", an empty text or an unknown name
// gives System.
ColorScheme colorSchemeNamed(const QString &name)
{
    if (name == QLatin1String("Light"))
        return ColorScheme::Light;
    if (name == QLatin1String("Dark"))
        return ColorScheme::Dark;
    return ColorScheme::System;
}

DesktopScheme desktopSchemeFromPortal(uint value)
{
    switch (value) {
    case 1: return DesktopScheme::Dark;
    case 2: return DesktopScheme::Light;
    default: return DesktopScheme::NoPreference;
    }
}

// gsettings prints strings in single quotes, so the quotes belong to the comparison; 'default'
// gives NoPreference.
DesktopScheme desktopSchemeFromGnome(const QString &printed)
{
    const QString value = printed.trimmed();
    if (value == QLatin1String("'prefer-dark'"))
        return DesktopScheme::Dark;
    if (value == QLatin1String("'prefer-light'"))
        return DesktopScheme::Light;
    return DesktopScheme::NoPreference;
}

// "Adwaita:dark" and "Adwaita-dark" both give Dark. Any other name gives NoPreference, not Light.
DesktopScheme desktopSchemeFromGtkTheme(const QString &name)
{
    const QString theme = name.trimmed();
    if (theme.endsWith(QLatin1String(":dark"), Qt::CaseInsensitive)
        || theme.endsWith(QLatin1String("-dark"), Qt::CaseInsensitive))
        return DesktopScheme::Dark;
    return DesktopScheme::NoPreference;
}

// Dark means a window darker than its text: 53 against 230 in darkPalette(). Equal lightness
// counts as light.
bool isDarkPalette(const QPalette &palette)
{
    return palette.color(QPalette::Active, QPalette::Window).lightness()
        < palette.color(QPalette::Active, QPalette::WindowText).lightness();
}

// The first source with an answer wins. A portal that answers NoPreference ends the search too, so
// gsettings and GTK_THEME are not consulted then.
DesktopScheme readDesktopScheme()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    switch (QGuiApplication::styleHints()->colorScheme()) {
    case Qt::ColorScheme::Dark: return DesktopScheme::Dark;
    case Qt::ColorScheme::Light: return DesktopScheme::Light;
    default: break;
    }
#endif
    if (const auto scheme = portalScheme())
        return *scheme;
    if (const auto scheme = gnomeScheme())
        return *scheme;
    return desktopSchemeFromGtkTheme(qEnvironmentVariable("GTK_THEME"));
}

QPalette darkPalette()
{
    const QColor window(53, 53, 53), base(42, 42, 42), text(230, 230, 230), disabledText(128, 128, 128);
    const QColor highlight(42, 130, 218);
    QPalette p(window);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, QColor(60, 60, 60));
    p.setColor(QPalette::ToolTipBase, QColor(30, 30, 30));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(150, 150, 150));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, QColor(255, 80, 80));
    p.setColor(QPalette::Light, QColor(80, 80, 80));
    p.setColor(QPalette::Midlight, QColor(66, 66, 66));
    p.setColor(QPalette::Mid, QColor(40, 40, 40));
    p.setColor(QPalette::Dark, QColor(30, 30, 30));
    p.setColor(QPalette::Shadow, QColor(15, 15, 15));
    p.setColor(QPalette::Highlight, highlight);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(100, 170, 240));
    p.setColor(QPalette::LinkVisited, QColor(180, 140, 240));
    // These must follow the calls above: setColor() without a group sets all groups and would
    // overwrite the Disabled colours.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
        p.setColor(QPalette::Disabled, role, disabledText);
    p.setColor(QPalette::Disabled, QPalette::Base, window);
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(80, 80, 80));
    return p;
}

QPalette lightPalette()
{
    // create() hands over ownership of the style; the palette is returned by value and outlives
    // it.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion ? fusion->standardPalette() : QPalette(QColor(239, 239, 239));
}

void applyColorScheme(ColorScheme choice, DesktopScheme desktop)
{
    const Original &o = original();
    g_choice = choice;
    // The starting look stands unless the choice or the desktop says otherwise.
    bool dark = o.dark;
    if (choice != ColorScheme::System)
        dark = choice == ColorScheme::Dark;
    else if (desktop != DesktopScheme::NoPreference)
        dark = desktop == DesktopScheme::Dark;
    // Started light, Dark gives true against false and goes on to Fusion below; Light, or System
    // without a preference, gives false against false and restores the original style here.
    if (dark == o.dark) {
        if (QApplication::style()->name() != o.style)
            QApplication::setStyle(o.style);
        // An empty palette gives the desktop's own back, and Qt goes on following its changes.
        QApplication::setPalette(QPalette());
        return;
    }
    // Fusion draws with the palette it is given; other styles may not.
    if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(dark ? darkPalette() : lightPalette());
}

void useColorScheme(ColorScheme choice)
{
    // The desktop is asked only for System, since asking can block and applyColorScheme() ignores
    // the answer for Light and Dark.
    applyColorScheme(choice, choice == ColorScheme::System ? readDesktopScheme() : DesktopScheme::NoPreference);
    if (choice == ColorScheme::System)
        watchPortal();
}

// The choice as made: System stays System, whichever look it led to.
ColorScheme currentColorScheme()
{
    return g_choice;
}

#include "colorscheme.moc"

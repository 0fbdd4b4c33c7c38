// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Light or dark windows: the user's choice, or for System what the desktop asks for.
#include <QPalette>
#include <QString>

enum class ColorScheme { System, Light, Dark };
// What the desktop asks for; NoPreference where it says nothing.
enum class DesktopScheme { NoPreference, Light, Dark };

// The settings value of a choice ("System", "Light", "Dark") and back; anything else is System.
QString colorSchemeName(ColorScheme scheme);
ColorScheme colorSchemeNamed(const QString &name);

// The desktop portal's "color-scheme": 1 prefers dark, 2 light, anything else neither.
DesktopScheme desktopSchemeFromPortal(uint value);
// GNOME's "color-scheme" key as gsettings prints it ("'prefer-dark'").
DesktopScheme desktopSchemeFromGnome(const QString &printed);
// A GTK theme name: "Adwaita:dark" and "Adwaita-dark" are dark, any other name says nothing.
DesktopScheme desktopSchemeFromGtkTheme(const QString &name);
// Whether a palette draws light text on dark windows.
bool isDarkPalette(const QPalette &palette);

// What the desktop asks for now: Qt's own answer where this Qt has one, else the
// desktop portal, GNOME's setting, then GTK_THEME.
DesktopScheme readDesktopScheme();

QPalette darkPalette();
QPalette lightPalette();

// Gives the application the palette of the choice. Light and Dark switch to the
// Fusion style (which follows any palette) unless the desktop's own palette already
// is of that kind; System keeps the desktop's palette unless the desktop asks for
// the other kind than its palette has.
void applyColorScheme(ColorScheme choice, DesktopScheme desktop);
// The same with the desktop asked now; for System the application goes on
// following the desktop's changes where the portal tells of them.
void useColorScheme(ColorScheme choice);
// The choice last applied.
ColorScheme currentColorScheme();

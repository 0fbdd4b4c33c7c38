// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding and installing the translations for the user's language: the
// program's own (vondle_<language>.qm) and Qt's for its standard dialogs.
#include <QLocale>
#include <QStringList>

class QCoreApplication;

// The folders searched for the program's translations, first match wins: the
// build's "translations" folder beside the program, then the installed
// <prefix>/share/vondle/translations.
QStringList translationFolders(const QString &programDir);

// Loads vondle_<language>.qm for the locale (falling back from "de_AT" to
// "de") from the first folder holding one, and Qt's own qtbase translation,
// and installs them on the application, which owns them. Returns the files
// loaded, none when the program speaks the locale's language untranslated.
QStringList installTranslations(QCoreApplication &app, const QLocale &locale, const QStringList &folders);

// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

// Names the folders that may hold the program's translations, and installs the first one that
// loads for a locale together with Qt's own, each looked for independently, so the returned list
// may hold either, both or neither.
QStringList translationFolders(const QString &programDir)
{
    return {programDir + QStringLiteral("/translations"),
            QDir::cleanPath(programDir + QStringLiteral("/../share/vondle/translations"))};
}

QStringList installTranslations(QCoreApplication &app, const QLocale &locale, const QStringList &folders)
{
    QStringList loaded;
    for (const QString &folder : folders) {
        // The application is the parent and deletes an installed translator; one that loaded
        // nothing is deleted below, or it would stay until exit.
        auto *own = new QTranslator(&app);
        if (own->load(locale, QStringLiteral("vondle"), QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(own);
            loaded << own->filePath();
            break;
        }
        delete own;
    }
    // Qt's own texts (standard buttons, file and colour dialogs), where Qt's
    // translations are installed.
    auto *qt = new QTranslator(&app);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        loaded << qt->filePath();
    } else {
        delete qt;
    }
    return loaded;
}

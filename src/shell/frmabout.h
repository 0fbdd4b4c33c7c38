/*
 * Keeps the version numbers and standing texts in one place, for the version line and for the main
 * window's title, which takes ProductName. The release letter and date come from the caller: "f"
 * and "4/07/2012" give "Version 0.9.29f", five spaces, then "4/07/2012".
 */
#pragma once
// The About box, and the program's version information that it shows.
#include <QDialog>

class QLabel;
class QPushButton;

namespace VersionInfo {
constexpr int Major = 0;
constexpr int Minor = 9;
constexpr int Revision = 29;
// Being inline, these strings are one shared object each, however many source files include the
// header.
inline const QString ProductName = QStringLiteral("Vondle");
inline const QString Comments = QStringLiteral("A catalogue for a private collection of open-reel audio tapes.");
inline const QString LegalNotice =
    QStringLiteral("This program is provided as is, without warranty of any kind. Keep copies of your "
                   "catalogue files.");
}

// "Version " + major.minor.revision + the letter + five spaces + the date.
QString AboutVersionText(const QString &versionMod, const QString &appDate);

class frmAbout : public QDialog {
    Q_OBJECT
public:
    frmAbout(const QString &versionMod, const QString &appDate, QWidget *parent = nullptr);

    QLabel *lblTitle = nullptr;
    QLabel *lblVersion = nullptr;
    QLabel *lblDescription = nullptr;
    QLabel *lblOTHER = nullptr;
    QLabel *lblDisclaimer = nullptr;
    QPushButton *cmdOK = nullptr;
};

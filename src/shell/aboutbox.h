// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The About box, and the program's version information that it shows.
#include <QDialog>

class QLabel;
class QPushButton;

namespace VersionInfo {
constexpr int MajorVersion = 0;
constexpr int MinorVersion = 9;
constexpr int RevisionNumber = 29;
inline const QString productName = QStringLiteral("Vondle");
// Shown translated, so kept as source texts.
inline constexpr const char *comments
    = QT_TRANSLATE_NOOP("AboutBox", "A catalogue for a private collection of open-reel audio tapes.");
inline constexpr const char *legalNotice
    = QT_TRANSLATE_NOOP("AboutBox",
                        "This program is provided as is, without warranty of any kind. Keep copies of your "
                        "catalogue files.");
} // namespace VersionInfo

// "Version " + major.minor.revision + the letter + five spaces + the date.
QString aboutVersionText(const QString &letter, const QString &date);

class AboutBox : public QDialog {
    Q_OBJECT
public:
    AboutBox(const QString &letter, const QString &date, QWidget *parent = nullptr);

    QLabel *titleLabel = nullptr;
    QLabel *versionLabel = nullptr;
    QLabel *descriptionLabel = nullptr;
    QLabel *otherLabel = nullptr;
    QLabel *disclaimerLabel = nullptr;
    QLabel *licenceLabel = nullptr;
    QPushButton *okButton = nullptr;
};

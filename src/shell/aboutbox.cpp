// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/aboutbox.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Builds the About box from the constants in VersionInfo and the build letter and date its caller
// passes in. aboutVersionText() composes the version line, which the constructor puts among its
// plain-text labels; the layout then fixes the dialog at the size its contents need. The dialog
// keeps no state beyond its widgets.
QString aboutVersionText(const QString &letter, const QString &date)
{
    // The letter follows the number directly: with 0, 9, 29 and "b" the text starts "Version
    // 0.9.29b".
    return QCoreApplication::translate("AboutBox", "Version %1.%2.%3")
               .arg(VersionInfo::MajorVersion)
               .arg(VersionInfo::MinorVersion)
               .arg(VersionInfo::RevisionNumber)
        + letter + QStringLiteral("     ") + date;
}

AboutBox::AboutBox(const QString &letter, const QString &date, QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("aboutBox"));
    setWindowTitle(tr("About Vondle"));

    auto label = [this](const char *name, const QString &text) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        // Keeps Qt from guessing at rich text, so a "<" in a translation or in the letter shows as
        // typed.
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    titleLabel = label("titleLabel", QStringLiteral("Vondle"));
    QFont big = titleLabel->font();
    // Scales the font in use, so the title follows the user's settings: 10 points become 18.
    big.setPointSizeF(big.pointSizeF() * 1.8);
    big.setBold(true);
    titleLabel->setFont(big);
    versionLabel = label("versionLabel", aboutVersionText(letter, date));
    // The constant was marked for translation under "AboutBox", the context tr() uses in this
    // class; the two must agree for the translation to be found.
    descriptionLabel = label("descriptionLabel", tr(VersionInfo::comments));
    descriptionLabel->setWordWrap(true);
    otherLabel = label("otherLabel",
                       QStringLiteral("Quarn's Database API") + tr("       Version ") + QStringLiteral("1.2")
                           + QStringLiteral("       ") + QStringLiteral("2/27/2000"));
    disclaimerLabel = label("disclaimerLabel", tr(VersionInfo::legalNotice));
    disclaimerLabel->setWordWrap(true);
    licenceLabel = label("licenceLabel",
                         tr("Vondle is free software: you may share and change it under the terms of the "
                            "GNU General Public License, version 3 or any later version "
                            "(GPL-3.0-or-later)."));
    licenceLabel->setWordWrap(true);

    auto *rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);

    okButton = new QPushButton(tr("OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    okButton->setAutoDefault(true);
    // OK is also the cancel button: Esc ends the dialog through reject().
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(titleLabel);
    layout->addWidget(versionLabel);
    layout->addSpacing(versionLabel->fontMetrics().height() / 2);
    layout->addWidget(descriptionLabel);
    layout->addWidget(otherLabel);
    layout->addWidget(licenceLabel);
    layout->addSpacing(versionLabel->fontMetrics().height() / 2);
    layout->addWidget(rule);
    auto *bottom = new QHBoxLayout;
    // The notice takes the spare width, leaving OK at its own size in the lower right corner.
    bottom->addWidget(disclaimerLabel, 1);
    bottom->addWidget(okButton, 0, Qt::AlignBottom);
    layout->addLayout(bottom);
    // A wrapping label can shrink to a narrow column; this holds it at least as wide as the
    // database line.
    disclaimerLabel->setMinimumWidth(otherLabel->sizeHint().width());
    // Ties the dialog to its size hint, so it cannot be resized and follows longer translations or
    // larger fonts.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

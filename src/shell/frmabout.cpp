/*
 * Makes the About dialog: name, version, description, the database interface's line and the legal
 * notice, with an OK button that closes it. The version numbers and the longer texts come from
 * VersionInfo, while the version suffix and the date are handed in by the caller. The version line
 * is put together by a function outside the class, so it can be had without opening the dialog.
 */
#include "shell/frmabout.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QString AboutVersionText(const QString &versionMod, const QString &appDate)
{
    // The suffix follows the revision with no space between: 2, 1, 0 and b give Version 2.1.0b,
    // then five spaces and the date.
    return QStringLiteral("Version %1.%2.%3").arg(VersionInfo::Major).arg(VersionInfo::Minor).arg(VersionInfo::Revision)
        + versionMod + QStringLiteral("     ") + appDate;
}

frmAbout::frmAbout(const QString &versionMod, const QString &appDate, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Vondle"));

    auto label = [this](const char *name, const QString &text) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        // Plain text keeps QLabel from reading a text with angle brackets as HTML.
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    lblTitle = label("lblTitle", QStringLiteral("Vondle"));
    QFont big = lblTitle->font();
    // Scaled from the user's own font, so 10 points become 18.
    big.setPointSizeF(big.pointSizeF() * 1.8);
    big.setBold(true);
    lblTitle->setFont(big);
    lblVersion = label("lblVersion", AboutVersionText(versionMod, appDate));
    lblDescription = label("lblDescription", VersionInfo::Comments);
    lblDescription->setWordWrap(true);
    lblOTHER = label("lblOTHER", QStringLiteral("Quarn's Database API") + QStringLiteral("       Version ")
                                     + QStringLiteral("1.2") + QStringLiteral("       ") + QStringLiteral("2/27/2000"));
    lblDisclaimer = label("lblDisclaimer", VersionInfo::LegalNotice);
    lblDisclaimer->setWordWrap(true);

    auto *rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    // OK is also the cancel button: Esc ends the dialog through reject().
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle);
    layout->addWidget(lblVersion);
    layout->addSpacing(lblVersion->fontMetrics().height() / 2);
    layout->addWidget(lblDescription);
    layout->addWidget(lblOTHER);
    layout->addSpacing(lblVersion->fontMetrics().height() / 2);
    layout->addWidget(rule);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(lblDisclaimer, 1);
    bottom->addWidget(cmdOK, 0, Qt::AlignBottom);
    layout->addLayout(bottom);
    // A label that wraps its words can shrink to a narrow, tall column; this keeps the notice at
    // least as wide as the line above.
    lblDisclaimer->setMinimumWidth(lblOTHER->sizeHint().width());
    // The dialog takes the size its layout asks for and cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

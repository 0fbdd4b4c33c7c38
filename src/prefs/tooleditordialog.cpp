// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/tooleditordialog.h"

#include "platformwidgets/prompter.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Builds the dialog for adding or editing one tool and keeps it open until it has both a name and
// a path. The caller sets the mode before showing, since showEvent() picks the title from it, and
// reads the edits after exec(). Browse fills both edits through the prompter; OK goes through
// ok(), which may refuse to close.
ToolEditorDialog::ToolEditorDialog(Prompter &prompter, QWidget *parent) : QDialog(parent), m_prompter(prompter)
{
    setObjectName(QStringLiteral("toolEditorDialog"));
    // No close box: the editor ends through OK or Cancel only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    nameEdit = new QLineEdit(this);
    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    pathEdit = new QLineEdit(this);
    pathEdit->setObjectName(QStringLiteral("pathEdit"));
    pathEdit->setMinimumWidth(pathEdit->fontMetrics().averageCharWidth() * 48);
    browseButton = new QPushButton(tr("&Browse..."), this);
    browseButton->setObjectName(QStringLiteral("browseButton"));
    // A dialog's push button takes over as default while it has focus; turning that off leaves
    // Enter to OK.
    browseButton->setAutoDefault(false);

    auto *pathRow = new QHBoxLayout;
    pathRow->addWidget(pathEdit, 1);
    pathRow->addWidget(browseButton);

    auto *form = new QFormLayout;
    auto *nameCaption = new QLabel(tr("Tool Name:"), this);
    nameCaption->setBuddy(nameEdit);
    auto *pathCaption = new QLabel(tr("Program path:"), this);
    pathCaption->setBuddy(pathEdit);
    form->addRow(nameCaption, nameEdit);
    form->addRow(pathCaption, pathRow);

    auto *box = new QDialogButtonBox(this);
    okButton = box->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    cancelButton = box->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setAutoDefault(false);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch(1);
    layout->addWidget(box);

    connect(browseButton, &QPushButton::clicked, this, &ToolEditorDialog::browse);
    // The box's own accepted signal is not connected, so OK can reach accept() only through the
    // check in ok().
    connect(okButton, &QPushButton::clicked, this, &ToolEditorDialog::ok);
    connect(cancelButton, &QPushButton::clicked, this, &ToolEditorDialog::reject);
}

QString ToolEditorDialog::fileNamePart(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    // For "/usr/bin/play" the last slash is at 8, so mid(9) gives "play"; a path ending in "/"
    // gives an empty name.
    return slash < 0 ? path : path.mid(slash + 1);
}

void ToolEditorDialog::showEvent(QShowEvent *event)
{
    // Set here and not in the constructor, because the caller assigns mode after constructing the
    // dialog.
    setWindowTitle(mode == ToolEditorMode::Edit ? tr("Edit Tool") : tr("Add Tool"));
    QDialog::showEvent(event);
}

void ToolEditorDialog::browse()
{
    OpenFileRequest request;
    request.filters = {tr("All Files|*.*"), tr("Program Files (EXE)|*.exe")};
#ifdef Q_OS_WIN
    request.selectedFilter = 1;
#else
    request.selectedFilter = 0; // programs here rarely end in .exe
#endif
    const QString file = m_prompter.openFileName(this, request);
    // An empty result leaves both edits as they were.
    if (file.isEmpty())
        return;
    pathEdit->setText(file);
    // A picked file replaces the name too, even one the user has typed.
    nameEdit->setText(fileNamePart(file));
}

void ToolEditorDialog::ok()
{
    // Trimming serves the test only: a name of spaces is refused, but " vi" stays in the edit with
    // its space.
    if (nameEdit->text().trimmed().isEmpty() || pathEdit->text().trimmed().isEmpty()) {
        // The box is titled with the editor's mode word.
        const QString caption = mode == ToolEditorMode::Edit ? QStringLiteral("EDIT") : QStringLiteral("ADD");
        m_prompter.message(this, caption, tr("You must specify a Name and Path."), PromptIcon::None, PromptButtons::Ok);
        return;
    }
    accept();
}

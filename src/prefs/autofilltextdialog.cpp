// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/autofilltextdialog.h"

#include "prefs/autofill.h"
#include "prefs/options.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Lets the user edit the auto-fill text in a small modal dialog and stores the result.
// editAutoFillText() fills the editor from the options, runs the dialog and, after OK, copies the
// text back to the options and then writes it to the file. The dialog itself only edits: it
// touches neither options nor file, so Cancel has nothing to undo. The limit below is handed to
// the editor as its maximum length.
constexpr int AutoFillMaxLength = 1024;
} // namespace

AutoFillTextDialog::AutoFillTextDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("autoFillTextDialog"));
    setWindowTitle(tr("Auto fill text"));

    messageLabel = new QLabel(tr("Enter the text that you want automaticaly entered into the Comments field."), this);
    messageLabel->setObjectName(QStringLiteral("messageLabel"));
    messageLabel->setWordWrap(true);

    textEdit = new LimitedTextEdit(this);
    textEdit->setObjectName(QStringLiteral("textEdit"));
    textEdit->setMaxLength(AutoFillMaxLength);
    textEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textEdit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab moves on to the buttons, so the keyboard can leave the editor and no tab characters are
    // typed.
    textEdit->setTabChangesFocus(true);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The size must be set before the metrics are taken, as the minimum of 60 characters by 12
    // lines is computed from them.
    fixed.setPointSize(9);
    textEdit->setFont(fixed);
    const QFontMetrics fm(fixed);
    textEdit->setMinimumSize(fm.horizontalAdvance(QLatin1Char('M')) * 60, fm.lineSpacing() * 12);
    messageLabel->setBuddy(textEdit);

    // Neither button is the default or the cancel button: Enter types a line
    // break and Esc does nothing.
    okButton = new QPushButton(tr("OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    // Push buttons in a QDialog are auto-default unless told otherwise, and one of them would then
    // react to Enter.
    okButton->setAutoDefault(false);
    cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setAutoDefault(false);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(messageLabel);
    layout->addWidget(textEdit, 1);
    layout->addLayout(buttons);

    connect(okButton, &QPushButton::clicked, this, &AutoFillTextDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &AutoFillTextDialog::reject);
}

// QDialog would turn a plain Escape into reject() and discard the typed text. The key is swallowed
// here; others, and Escape with a modifier, keep the usual handling.
void AutoFillTextDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool editAutoFillText(Options &options, const AppFolder &folder, Prompter &prompter, QWidget *parent)
{
    AutoFillTextDialog dlg(parent);
    // The file holds the text in the catalogue's code page, as the comments it fills.
    dlg.textEdit->refuseOutsideCodePage(prompter);
    // Set after the code page rule is in place, so the editor already knows its restrictions when
    // the stored text arrives.
    dlg.textEdit->setText(options.autoFillText);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    options.autoFillText = dlg.textEdit->text();
    // The options already hold the new text at this point, so it applies for this run even when
    // the write fails. The result is not passed on: true stands for OK, and writeAutoFillText()
    // reports its own failures.
    writeAutoFillText(folder, options.autoFillText, prompter, &dlg);
    return true;
}

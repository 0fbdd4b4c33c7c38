// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/autofilltextdialog.h"

#include "prefs/autofill.h"
#include "prefs/options.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTextBlock>
#include <QVBoxLayout>

namespace {
constexpr int AutoFillMaxLength = 1024;

// Length with every line break counted as CR LF.
int crlfLength(const QString &s)
{
    int n = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c == QLatin1Char('\r') && i + 1 < s.size() && s.at(i + 1) == QLatin1Char('\n')) {
            n += 2;
            ++i;
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator
                   || c == QChar::LineSeparator) {
            n += 2;
        } else {
            ++n;
        }
    }
    return n;
}
} // namespace

LimitedTextEdit::LimitedTextEdit(QWidget *parent) : QPlainTextEdit(parent) { }

QString LimitedTextEdit::text() const
{
    QString t = toPlainText();
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return t;
}

void LimitedTextEdit::setText(const QString &text)
{
    setPlainText(text);
}

int LimitedTextEdit::textLength() const
{
    // Characters plus one more for each line break beyond the first block.
    return document()->characterCount() - 1 + (document()->blockCount() - 1);
}

int LimitedTextEdit::room() const
{
    if (m_maxLength <= 0)
        return INT_MAX;
    const int selected = crlfLength(textCursor().selectedText());
    return std::max(0, m_maxLength - (textLength() - selected));
}

QString LimitedTextEdit::fitting(const QString &s) const
{
    const int r = room();
    if (r == INT_MAX)
        return s;
    int used = 0;
    qsizetype i = 0;
    while (i < s.size()) {
        qsizetype step = 1;
        int cost = 1;
        const QChar c = s.at(i);
        if (c == QLatin1Char('\r') && i + 1 < s.size() && s.at(i + 1) == QLatin1Char('\n')) {
            step = 2;
            cost = 2;
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator
                   || c == QChar::LineSeparator) {
            cost = 2;
        }
        if (used + cost > r)
            break;
        used += cost;
        i += step;
    }
    return s.left(i);
}

void LimitedTextEdit::keyPressEvent(QKeyEvent *event)
{
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (isReturn && (event->modifiers() & Qt::ShiftModifier)) {
        // Shift+Enter would insert a soft line break; keep every break a plain one.
        QKeyEvent plain(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier, event->text(),
                        event->isAutoRepeat(), ushort(event->count()));
        keyPressEvent(&plain);
        event->setAccepted(plain.isAccepted());
        return;
    }
    if (m_maxLength > 0 && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        int cost = -1;
        if (isReturn) {
            cost = 2;
        } else {
            const QString t = event->text();
            if (!t.isEmpty() && t.at(0).isPrint())
                cost = crlfLength(t);
        }
        if (cost > room()) {
            event->accept(); // a full box takes no more typing
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void LimitedTextEdit::insertFromMimeData(const QMimeData *source)
{
    if (!source || !source->hasText())
        return;
    QString t = source->text();
    t.replace(QChar::LineSeparator, QLatin1Char('\n'));
    // A paste keeps only as much as fits.
    const QString part = fitting(t);
    if (!part.isEmpty())
        insertPlainText(part);
}

void LimitedTextEdit::inputMethodEvent(QInputMethodEvent *event)
{
    if (m_maxLength > 0 && !event->commitString().isEmpty()) {
        const QString part = fitting(event->commitString());
        if (part != event->commitString()) {
            QInputMethodEvent cut(event->preeditString(), event->attributes());
            cut.setCommitString(part, event->replacementStart(), event->replacementLength());
            QPlainTextEdit::inputMethodEvent(&cut);
            return;
        }
    }
    QPlainTextEdit::inputMethodEvent(event);
}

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
    textEdit->setTabChangesFocus(true);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(9);
    textEdit->setFont(fixed);
    const QFontMetrics fm(fixed);
    textEdit->setMinimumSize(fm.horizontalAdvance(QLatin1Char('M')) * 60, fm.lineSpacing() * 12);
    messageLabel->setBuddy(textEdit);

    // Neither button is the default or the cancel button: Enter types a line
    // break and Esc does nothing.
    okButton = new QPushButton(tr("OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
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
    dlg.textEdit->setText(options.autoFillText);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    options.autoFillText = dlg.textEdit->text();
    writeAutoFillText(folder, options.autoFillText, prompter, &dlg);
    return true;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/limitededits.h"

#include "catalogue/cp1252.h"
#include "platformwidgets/prompter.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QValidator>

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextDocumentFragment>

#include <utility>

namespace {

bool passesFullBox(QChar c)
{
    const char16_t u = c.unicode();
    return u == 8 || u == 12 || u == 13 || u == 39 || u == 127;
}

void tellRefused(Prompter &prompter, QWidget *parent, char32_t character)
{
    prompter.beep();
    prompter.message(parent, QString(), outsideCodePageText(character), PromptIcon::Warning, PromptButtons::Ok);
}

// Turns down any change that brings in a character outside the code page and
// remembers it, so the rejection can name it.
class CodePageValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        m_refused = firstOutsideCp1252(input);
        return m_refused == 0 ? Acceptable : Invalid;
    }
    // The character last refused, once.
    char32_t takeRefused() const { return std::exchange(m_refused, 0); }

private:
    mutable char32_t m_refused = 0;
};

} // namespace

QString outsideCodePageText(char32_t character)
{
    const QString hex = QString::number(uint(character), 16).toUpper().rightJustified(4, QLatin1Char('0'));
    return QCoreApplication::translate("LimitedEdits", "The catalogue cannot store the character \"%1\" (U+%2).")
        .arg(QString::fromUcs4(&character, 1), hex);
}

void refuseOutsideCodePage(QLineEdit *edit, Prompter &prompter)
{
    auto *validator = new CodePageValidator(edit);
    edit->setValidator(validator);
    QObject::connect(edit, &QLineEdit::inputRejected, edit, [edit, validator, &prompter] {
        // Also sent for a full box; only a refused character is reported.
        const char32_t c = validator->takeRefused();
        if (c == 0)
            return;
        tellRefused(prompter, edit->window(), c);
    });
}

LimitedLineEdit::LimitedLineEdit(QWidget *parent) : QLineEdit(parent) { }

void LimitedLineEdit::setTypingThreshold(int n)
{
    m_threshold = n;
    // Dropped text would bypass the threshold.
    setAcceptDrops(n <= 0);
}

void LimitedLineEdit::limitedPaste(QClipboard::Mode mode)
{
    QString text = QGuiApplication::clipboard()->text(mode);
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (m_threshold > 0) {
        const int kept = int(this->text().size()) - int(selectedText().size());
        text.truncate(qMax(0, m_threshold - kept));
    }
    if (!text.isEmpty() || hasSelectedText())
        insert(text);
}

void LimitedLineEdit::keyPressEvent(QKeyEvent *event)
{
    if (m_threshold > 0 && event->matches(QKeySequence::Paste)) {
        if (!isReadOnly())
            limitedPaste(QClipboard::Clipboard);
        event->accept();
        return;
    }
    const QString text = event->text();
    const bool character = text.size() == 1 && (text[0].unicode() >= 32 || passesFullBox(text[0]));
    if (character && m_threshold > 0 && this->text().size() >= m_threshold && !passesFullBox(text[0])) {
        event->accept();
        return;
    }
    if (character && m_upper && text[0] >= QLatin1Char('a') && text[0] <= QLatin1Char('z')) {
        QKeyEvent upper(event->type(), event->key(), event->modifiers(), text.toUpper(), event->isAutoRepeat(),
                        ushort(event->count()));
        QLineEdit::keyPressEvent(&upper);
        event->setAccepted(upper.isAccepted());
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void LimitedLineEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // The X11 middle-button paste goes through the same limit.
    if (m_threshold > 0 && event->button() == Qt::MiddleButton) {
        if (!isReadOnly() && QGuiApplication::clipboard()->supportsSelection())
            limitedPaste(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void LimitedLineEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    if (m_threshold > 0) {
        for (QAction *a : menu->actions()) {
            if (a->objectName() == QLatin1String("edit-paste")) {
                a->disconnect();
                connect(a, &QAction::triggered, this, [this] { limitedPaste(QClipboard::Clipboard); });
            }
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

LimitedLineEdit *installLimitedLineEdit(QComboBox *combo)
{
    auto *edit = new LimitedLineEdit(combo);
    combo->setLineEdit(edit);
    // Inline completion would fill the box to the threshold after one key
    // ("1" showing "1200") and the filter would then refuse the next key.
    combo->setCompleter(nullptr);
    return edit;
}

LimitedPlainTextEdit::LimitedPlainTextEdit(QWidget *parent) : QPlainTextEdit(parent) { }

int LimitedPlainTextEdit::storedLength(const QString &plain)
{
    return int(plain.size() + plain.count(QLatin1Char('\n')));
}

QString LimitedPlainTextEdit::storedText() const
{
    QString t = toPlainText();
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return t;
}

void LimitedPlainTextEdit::setStoredText(const QString &text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    setPlainText(t);
}

int LimitedPlainTextEdit::room() const
{
    if (m_max <= 0)
        return INT_MAX;
    const QTextCursor c = textCursor();
    const int used = storedLength(toPlainText()) - storedLength(c.selection().toPlainText());
    return qMax(0, m_max - used);
}

bool LimitedPlainTextEdit::refuses(const QString &text)
{
    if (!m_prompter)
        return false;
    const char32_t c = firstOutsideCp1252(text);
    if (c == 0)
        return false;
    tellRefused(*m_prompter, window(), c);
    return true;
}

void LimitedPlainTextEdit::inputMethodEvent(QInputMethodEvent *event)
{
    if (refuses(event->commitString()))
        event->setCommitString(QString());
    QPlainTextEdit::inputMethodEvent(event);
}

void LimitedPlainTextEdit::keyPressEvent(QKeyEvent *event)
{
    if (!event->matches(QKeySequence::Paste) && refuses(event->text())) {
        event->accept();
        return;
    }
    QString text = event->text();
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        text = QStringLiteral("\n");
    const bool inserts = text.size() == 1 && !event->matches(QKeySequence::Paste)
        && (text[0].unicode() >= 32 || text[0] == QLatin1Char('\n'));
    if (inserts && storedLength(text) > room()) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void LimitedPlainTextEdit::insertFromMimeData(const QMimeData *source)
{
    if (!source || !source->hasText())
        return;
    QString text = source->text();
    if (refuses(text))
        return;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const int r = room();
    if (storedLength(text) > r) {
        int keep = 0, len = 0;
        while (keep < text.size()) {
            const int w = text[keep] == QLatin1Char('\n') ? 2 : 1;
            if (len + w > r)
                break;
            len += w;
            ++keep;
        }
        text.truncate(keep);
    }
    if (!text.isEmpty())
        insertPlainText(text);
}

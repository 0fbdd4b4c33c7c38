// SPDX-License-Identifier: GPL-3.0-or-later
#include "cataloguewidgets/limitedtextedit.h"

#include "catalogue/cp1252.h"
#include "platformwidgets/prompter.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextDocumentFragment>

#include <climits>

namespace {

// Every kind of line break the box can receive becomes LF, its own break.
QString plainBreaks(QString text)
{
    // The pairs go first: with the lone CR replaced earlier, "a\r\nb" would end up with two breaks
    // instead of one.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

} // namespace

QString outsideCodePageText(char32_t character)
{
    // At least four digits, as code points are usually written: 0x159 gives "0159", while a
    // five-digit code keeps all its digits.
    const QString hex = QString::number(uint(character), 16).toUpper().rightJustified(4, QLatin1Char('0'));
    return QCoreApplication::translate("LimitedEdits", "The catalogue cannot store the character \"%1\" (U+%2).")
        .arg(QString::fromUcs4(&character, 1), hex);
}

QString pasteCutText(int kept, int pasted)
{
    // With 10 kept of 25 pasted, the text reports 15 left out.
    return QCoreApplication::translate("LimitedEdits",
                                       "The pasted text was cut: %1 of its %2 characters fit, %3 were left out.")
        .arg(kept)
        .arg(pasted)
        .arg(pasted - kept);
}

void tellOutsideCodePage(Prompter &prompter, QWidget *parent, char32_t character)
{
    prompter.beep();
    prompter.message(parent, QString(), outsideCodePageText(character), PromptIcon::Warning, PromptButtons::Ok);
}

LimitedTextEdit::LimitedTextEdit(QWidget *parent) : QPlainTextEdit(parent) { }

int LimitedTextEdit::crlfLength(const QString &plain)
{
    // Each LF counts once in size() and once more in count(): "a\nb" gives 3 + 1 = 4, the size of
    // "a\r\nb".
    return int(plain.size() + plain.count(QLatin1Char('\n')));
}

QString LimitedTextEdit::text() const
{
    QString t = toPlainText();
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return t;
}

void LimitedTextEdit::setText(const QString &text)
{
    setPlainText(plainBreaks(text));
}

int LimitedTextEdit::textLength() const
{
    return crlfLength(toPlainText());
}

int LimitedTextEdit::room() const
{
    if (m_maxLength <= 0)
        return INT_MAX;
    // New text replaces the selection, so its length is given back. With a limit of 10, a text of
    // 9 and 3 of it selected, the room is 10 - (9 - 3) = 4.
    const int selected = crlfLength(plainBreaks(textCursor().selection().toPlainText()));
    // Text set by the program may be longer than the limit; the room is then 0, not negative.
    return qMax(0, m_maxLength - (textLength() - selected));
}

QString LimitedTextEdit::fitting(const QString &plain) const
{
    const int r = room();
    int used = 0;
    qsizetype keep = 0;
    while (keep < plain.size()) {
        // A break is kept whole or not at all. With room for 2, "a\nb" keeps only "a": the break
        // would bring the total to 1 + 2 = 3.
        const int cost = plain.at(keep) == QLatin1Char('\n') ? 2 : 1;
        if (used + cost > r)
            break;
        used += cost;
        ++keep;
    }
    return plain.left(keep);
}

bool LimitedTextEdit::refuses(const QString &text)
{
    // Without a prompter the code page is not checked at all.
    if (!m_prompter)
        return false;
    const char32_t c = firstOutsideCp1252(text);
    if (c == 0)
        return false;
    tellOutsideCodePage(*m_prompter, window(), c);
    return true;
}

void LimitedTextEdit::keyPressEvent(QKeyEvent *event)
{
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (isReturn && (event->modifiers() & Qt::ShiftModifier)) {
        // Shift+Enter would insert a soft line break inside a paragraph; every break is a paragraph, as stored.
        QKeyEvent plain(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier, event->text(),
                        event->isAutoRepeat(), ushort(event->count()));
        // The copy carries no Shift, so this calls itself once only, and the break passes the same
        // room check as a plain Enter.
        keyPressEvent(&plain);
        // Qt looks at the original event to decide whether the key goes on to the parent, so the
        // copy's answer is handed back.
        event->setAccepted(plain.isAccepted());
        return;
    }
    // Must come before the checks below, which judge the key's own text and not the clipboard's.
    if (event->matches(QKeySequence::Paste)) {
        QPlainTextEdit::keyPressEvent(event); // through insertFromMimeData
        return;
    }
    // A Return key brings CR as its text; as LF it is counted by crlfLength() as two characters.
    const QString typed = isReturn ? QStringLiteral("\n") : event->text();
    if (refuses(typed)) {
        // Accepted though nothing is inserted, so that the parent does not get the refused key.
        event->accept();
        return;
    }
    // Judged by the text a key brings, not its modifiers: AltGr arrives as Ctrl+Alt on some systems.
    const char16_t first = typed.isEmpty() ? 0 : typed.at(0).unicode();
    // Backspace (8), Delete (127) and other control codes do not count as inserting, so a full box
    // can still be edited and navigated.
    const bool inserts = isReturn || (first >= 32 && first != 127);
    if (inserts && crlfLength(typed) > room()) {
        event->accept(); // a full box takes no more typing
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void LimitedTextEdit::insertFromMimeData(const QMimeData *source)
{
    if (!source || !source->hasText())
        return;
    const QString text = plainBreaks(source->text());
    // One character outside the code page refuses the whole paste, not just that character.
    if (refuses(text))
        return;
    // A paste keeps only as much as fits.
    const QString part = fitting(text);
    // insertPlainText() replaces the selection, as room() assumed. When nothing fits, the
    // selection is left alone.
    if (!part.isEmpty())
        insertPlainText(part);
    // A cut paste is told, or the lost end would go unnoticed.
    if (part.size() < text.size() && m_prompter) {
        m_prompter->beep();
        // Both lengths count a break as two, the same measure as the limit.
        m_prompter->message(window(), QString(), pasteCutText(crlfLength(part), crlfLength(text)), PromptIcon::Warning,
                            PromptButtons::Ok);
    }
}

void LimitedTextEdit::inputMethodEvent(QInputMethodEvent *event)
{
    const QString commit = event->commitString();
    // Nothing is committed while the user is still composing, so such events pass unchecked; the
    // checks apply once the text is committed.
    if (commit.isEmpty()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    // A refused commit becomes an empty one, and one that is too long is cut like a paste, but
    // without a message about the cut.
    const QString part = refuses(commit) ? QString() : fitting(plainBreaks(commit));
    if (part == commit) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    // The event is rebuilt even when no text is left, so that the preedit text and the replacement
    // range still reach the base class.
    QInputMethodEvent cut(event->preeditString(), event->attributes());
    cut.setCommitString(part, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&cut);
}

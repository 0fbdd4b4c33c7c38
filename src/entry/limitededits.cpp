// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/limitededits.h"

#include "catalogue/cp1252.h"
#include "cataloguewidgets/limitedtextedit.h"
#include "platformwidgets/prompter.h"

#include <QValidator>

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include <utility>

namespace {

bool passesFullBox(QChar c)
{
    const char16_t u = c.unicode();
    return u == 8 || u == 12 || u == 13 || u == 39 || u == 127;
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

void refuseOutsideCodePage(QLineEdit *edit, Prompter &prompter)
{
    auto *validator = new CodePageValidator(edit);
    edit->setValidator(validator);
    QObject::connect(edit, &QLineEdit::inputRejected, edit, [edit, validator, &prompter] {
        // Also sent for a full box; only a refused character is reported.
        const char32_t c = validator->takeRefused();
        if (c == 0)
            return;
        tellOutsideCodePage(prompter, edit->window(), c);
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

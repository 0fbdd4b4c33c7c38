#include "entry/limitededits.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QValidator>

namespace {

bool passesFullBox(QChar c)
{
    const char16_t u = c.unicode();
    return u == 8 || u == 12 || u == 13 || u == 39 || u == 127;
}

// Keeps text that did not come from a typed key within the threshold: the excess
// of a paste or a drop is cut from the end of what was inserted.
class ThresholdValidator : public QValidator {
public:
    explicit ThresholdValidator(LimitedLineEdit *edit) : QValidator(edit), m_edit(edit) {}

    State validate(QString &input, int &pos) const override
    {
        const int limit = m_edit->typingThreshold();
        if (limit <= 0 || m_edit->typingKey() || input.size() <= limit)
            return Acceptable;
        const int old = m_edit->acceptedLength();
        if (input.size() <= old)
            return Acceptable;
        const int keep = qMax(limit, old);
        const int excess = int(input.size()) - keep;
        const int cut = qMax(0, pos - excess);
        input.remove(cut, excess);
        pos = cut;
        return Acceptable;
    }

private:
    LimitedLineEdit *m_edit;
};

} // namespace

LimitedLineEdit::LimitedLineEdit(QWidget *parent) : QLineEdit(parent)
{
    // While a change is validated text() already holds the new text.
    connect(this, &QLineEdit::textChanged, this, [this](const QString &t) { m_acceptedLength = int(t.size()); });
}

void LimitedLineEdit::setTypingThreshold(int n)
{
    m_threshold = n;
    if (n > 0 && !validator())
        setValidator(new ThresholdValidator(this));
}

void LimitedLineEdit::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    const bool character = text.size() == 1 && !event->matches(QKeySequence::Paste)
        && (text[0].unicode() >= 32 || passesFullBox(text[0]));
    if (character && m_threshold > 0 && this->text().size() >= m_threshold && !passesFullBox(text[0])) {
        event->accept();
        return;
    }
    if (character && m_upper && text[0] >= QLatin1Char('a') && text[0] <= QLatin1Char('z')) {
        QKeyEvent upper(event->type(), event->key(), event->modifiers(), text.toUpper(), event->isAutoRepeat(),
                        ushort(event->count()));
        m_typing = true;
        QLineEdit::keyPressEvent(&upper);
        m_typing = false;
        event->setAccepted(upper.isAccepted());
        return;
    }
    m_typing = character;
    QLineEdit::keyPressEvent(event);
    m_typing = false;
}

LimitedLineEdit *InstallLimitedLineEdit(QComboBox *combo)
{
    auto *edit = new LimitedLineEdit(combo);
    combo->setLineEdit(edit);
    return edit;
}

LimitedPlainTextEdit::LimitedPlainTextEdit(QWidget *parent) : QPlainTextEdit(parent) {}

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

void LimitedPlainTextEdit::keyPressEvent(QKeyEvent *event)
{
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

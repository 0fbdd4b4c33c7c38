// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text boxes with the key filters of the entry windows: typed lower-case letters
// turned into capitals, and a typing threshold beyond which only a few control
// characters pass. Pasted or dropped text respects the same limits.
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>

class QComboBox;
class Prompter;

// Text the catalogue cannot store is refused where it is typed, pasted or
// dropped: a beep and a message naming the character, and the box keeps what
// it had. Works for any line edit (a validator, so every way in is covered).
void refuseOutsideCodePage(QLineEdit *edit, Prompter &prompter);
// The message for one refused character ("ř" is U+0159).
QString outsideCodePageText(char32_t character);

class LimitedLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit LimitedLineEdit(QWidget *parent = nullptr);

    // Typed "a" to "z" become "A" to "Z".
    void setUpperCaseTyping(bool on) { m_upper = on; }
    // 0: no threshold. Otherwise, from that many characters on, typed characters
    // are refused except backspace, form feed, carriage return, apostrophe and delete.
    void setTypingThreshold(int n);
    int typingThreshold() const { return m_threshold; }
    // Pastes from the clipboard, cut to what the threshold leaves room for.
    void limitedPaste(QClipboard::Mode mode = QClipboard::Clipboard);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    bool m_upper = false;
    int m_threshold = 0;
};

// Replaces an editable combo box's line edit with a limited one and returns it.
LimitedLineEdit *installLimitedLineEdit(QComboBox *combo);

// A plain-text box whose length limit counts a line break as CR LF (two
// characters), as the text is stored.
class LimitedPlainTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit LimitedPlainTextEdit(QWidget *parent = nullptr);

    void setMaxLength(int n) { m_max = n; }
    // With a prompter, characters the catalogue cannot store are refused.
    void refuseOutsideCodePage(Prompter &prompter) { m_prompter = &prompter; }
    int maxLength() const { return m_max; }
    // The text with CR LF line breaks, and its length.
    QString storedText() const;
    void setStoredText(const QString &text);
    static int storedLength(const QString &plain);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    int room() const;
    // True (after telling the user) when text holds a character the catalogue cannot store.
    bool refuses(const QString &text);

    int m_max = 0;
    Prompter *m_prompter = nullptr;
};

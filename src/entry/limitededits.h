// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Line boxes with the key filters of the entry windows: typed lower-case letters
// turned into capitals, and a typing threshold beyond which only a few control
// characters pass. Pasted or dropped text respects the same limits.
#include <QClipboard>
#include <QLineEdit>

class QComboBox;
class Prompter;

// Text the catalogue cannot store is refused where it is typed, pasted or
// dropped: a beep and a message naming the character, and the box keeps what
// it had. Works for any line edit (a validator, so every way in is covered).
void refuseOutsideCodePage(QLineEdit *edit, Prompter &prompter);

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

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The multi-line text box of the comments and of the auto-fill text: user input
// stops at a length counted with every line break as CR LF (two characters),
// the form the text is kept in. Text set by the program is not cut.
#include <QPlainTextEdit>

class Prompter;

// The message for one character the catalogue cannot store ("ř" is U+0159).
QString outsideCodePageText(char32_t character);
// The message for a paste that did not fit (lengths with line breaks counting two).
QString pasteCutText(int kept, int pasted);
// A beep and that message.
void tellOutsideCodePage(Prompter &prompter, QWidget *parent, char32_t character);

class LimitedTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit LimitedTextEdit(QWidget *parent = nullptr);

    // 0: no limit.
    void setMaxLength(int n) { m_maxLength = n; }
    int maxLength() const { return m_maxLength; }
    // With a prompter, typed, pasted or dropped text the catalogue's code page
    // cannot hold is refused, with a message naming the character.
    void refuseOutsideCodePage(Prompter &prompter) { m_prompter = &prompter; }

    // Line breaks as CR LF.
    QString text() const;
    // CR LF and a lone CR each make one line break.
    void setText(const QString &text);
    // Length of text().
    int textLength() const;
    // Length of a plain text (line breaks as LF) once its breaks are CR LF.
    static int crlfLength(const QString &plain);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    // How many characters (CR LF counting two) may replace the selection.
    int room() const;
    // The longest start of a plain text that fits in room().
    QString fitting(const QString &plain) const;
    // True (after telling the user) when text holds a character the catalogue cannot store.
    bool refuses(const QString &text);

    int m_maxLength = 0;
    Prompter *m_prompter = nullptr;
};

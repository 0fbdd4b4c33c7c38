// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text-entry dialog for the auto-fill comments text.
#include <QDialog>
#include <QPlainTextEdit>

class QLabel;
class QPushButton;

// A multi-line box whose user input stops at a length limit, counted with
// line breaks as CR LF (two characters), the form the text is kept in.
// Text set by the program is not cut.
class LimitedTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit LimitedTextEdit(QWidget *parent = nullptr);

    void setMaxLength(int n) { m_maxLength = n; }
    int maxLength() const { return m_maxLength; }
    // Line breaks as CR LF.
    QString text() const;
    void setText(const QString &text);
    // Length of text().
    int textLength() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    // How many characters (CR LF counting two) may replace the selection.
    int room() const;
    // The longest start of s that fits in room().
    QString fitting(const QString &s) const;

    int m_maxLength = 0; // 0: no limit
};

class AutoFillTextDialog : public QDialog {
    Q_OBJECT
public:
    explicit AutoFillTextDialog(QWidget *parent = nullptr);

    QLabel *messageLabel = nullptr;
    LimitedTextEdit *textEdit = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

class AppFolder;
class Prompter;
struct Options;

// The "&Text..." command: edits Options::autoFillText and, after OK, stores it
// in its file at once. Returns true after OK.
bool editAutoFillText(Options &options, const AppFolder &folder, Prompter &prompter, QWidget *parent);

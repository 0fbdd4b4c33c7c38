// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every message box, input box, beep and common dialog goes through a Prompter,
// so tests can script the answers and record what was shown.
#include <QFont>
#include <QString>
#include <QStringList>
#include <cstdint>

class QWidget;

enum class PromptIcon { None, Information, Warning, Critical, Question };
enum class PromptButtons { Ok, OkCancel, YesNo, RetryCancel, AbortRetryIgnore };
enum class PromptAnswer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

struct SaveFileRequest {
    QString initialName;       // proposed file name
    QString filterDescription; // e.g. "Export File (csv)"
    QString filterPattern;     // e.g. "*.csv"
    bool confirmOverwrite = true;
};

struct OpenFileRequest {
    QStringList filters;    // "Description|*.ext" pieces
    int selectedFilter = 0; // 0-based
    QString initialFolder;  // where the dialog opens; empty: the dialog's own choice
};

class Prompter {
public:
    virtual ~Prompter() = default;

    // Texts may hold CR LF; the Qt prompter shows them as line breaks.
    // An empty title means the application title "Vondle".
    virtual PromptAnswer message(QWidget *parent, const QString &title, const QString &text, PromptIcon icon,
                                 PromptButtons buttons)
        = 0;
    // Returns false when the box was cancelled.
    virtual bool input(QWidget *parent, const QString &title, const QString &prompt, const QString &initial,
                       QString &answer)
        = 0;
    virtual void beep() = 0;
    // Empty result: cancelled.
    virtual QString saveFileName(QWidget *parent, const SaveFileRequest &request) = 0;
    virtual QString openFileName(QWidget *parent, const OpenFileRequest &request) = 0;
    // Colours are 0x00BBGGRR values. Returns false when cancelled.
    virtual bool chooseColor(QWidget *parent, uint32_t &color) = 0;
    // Fixed-pitch fonts only. Returns false when cancelled.
    virtual bool chooseFixedFont(QWidget *parent, QFont &font) = 0;
};

// Windows-style CR LF texts turned into what a Qt label shows.
QString displayText(const QString &text);

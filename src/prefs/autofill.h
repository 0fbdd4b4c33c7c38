// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The auto-fill comments text and its file "AutoFillText.txt".
#include <QString>

class AppFolder;
class Prompter;
class QWidget;

// The whole file content, or "" when it cannot be read; then problem (when
// given) says why, unless there was no file.
QString readAutoFillText(const AppFolder &folder, QString *problem = nullptr);
// Replaces the file's content with the text and CR LF; failures are shown in a box.
// A file there that cannot be read (not a regular file, too large) is not
// replaced. Returns true when the file was written.
bool writeAutoFillText(const AppFolder &folder, const QString &text, Prompter &prompter, QWidget *parent);

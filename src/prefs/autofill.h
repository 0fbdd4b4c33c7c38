// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The auto-fill comments text and its file "AutoFillText.txt".
#include <QString>

class AppFolder;
class Prompter;
class QWidget;

// The whole file content, or "" when it cannot be read.
QString readAutoFillText(const AppFolder &folder);
// Replaces the file's content with the text and CR LF; failures are shown in a box.
// Returns true when the file was written.
bool writeAutoFillText(const AppFolder &folder, const QString &text, Prompter &prompter, QWidget *parent);

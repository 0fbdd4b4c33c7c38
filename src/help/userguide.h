// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's guide: one HTML page built from docs/guide.md, beside the
// program in the build tree and under share/vondle when installed.
#include <QString>

class Prompter;
class QWidget;

// The guide's file for a program living in programDir, or an empty text when
// neither place holds it.
QString findUserGuide(const QString &programDir);
// The guide of the running program.
QString findUserGuide();

// Opens the guide in the desktop's browser; says so when it cannot.
bool openUserGuide(Prompter &prompter, QWidget *parent);

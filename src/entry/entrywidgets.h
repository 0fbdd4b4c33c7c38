// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Captions and small widget helpers shared by the add/edit and search windows.
#include <QList>
#include <QStringList>
#include <QVector>

class QRadioButton;
class QWidget;

QStringList speedCaptions();       // "1 7/8 ips" … "15/16 ips", by speed code
QStringList reelSizeCaptions();    // 10", 7", 5", "Other", by reel size code
QStringList trackFormatCaptions(); // built-in texts, code 4 "Other"
QStringList gradeCaptions();       // "Excellent" … "Bad"
QStringList sourceCaptions();      // the twelve sources, by bit

// A text box shows the normal window background while enabled and the
// button-face colour while disabled.
void setBoxBackground(QWidget *box, bool enabledLook);

// Tab goes through the widgets in the order given: the order they are seen in.
void setTabChain(const QList<QWidget *> &widgets);
// Tab into the group lands on its chosen option (the first while none is);
// the arrow keys move between the options.
void tabToChosenOption(const QVector<QRadioButton *> &options);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bulk edit window: a check box per field to set, the value it gets, and
// a text to add to the comments, for every selected tape at once.
#include "entry/bulkedit.h"

#include <QDialog>
#include <QVector>

class Prompter;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class BulkEditDialog : public QDialog {
    Q_OBJECT
public:
    // tapes: how many tapes the change is for (said in the window).
    BulkEditDialog(Prompter &prompter, int tapes, QWidget *parent = nullptr);

    // The change the window describes.
    BulkEdit edit() const;

    QCheckBox *speedCheck, *reelCheck, *trackFormatCheck, *conditionCheck, *qualityCheck, *sourcesCheck, *blankCheck;
    QComboBox *speedBox, *reelBox, *trackFormatBox, *conditionBox, *qualityBox, *blankBox;
    QVector<QCheckBox *> sourceChecks;
    QLineEdit *commentEdit;
    QLabel *countLabel;
    QPushButton *okButton, *cancelButton;

private:
    void updateOk();
};

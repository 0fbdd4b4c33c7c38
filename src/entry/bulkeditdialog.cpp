// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/bulkeditdialog.h"

#include "catalogue/taperecord.h"
#include "entry/entrywidgets.h"
#include "entry/limitededits.h"
#include "platformwidgets/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The codes in the order of the captions; an "Other" caption stands for no value here.
QComboBox *codeBox(const QString &name, const QStringList &captions, const QList<int> &order, QWidget *parent)
{
    // The code travels as item data, so list position and code may differ; edit() reads the data,
    // while the start choice is set by position.
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    for (const int code : order)
        box->addItem(captions.value(code), code);
    return box;
}
} // namespace

// Builds the form from a count of tapes alone: no record is read or changed here, and the outcome
// is what edit() returns. Boxes start disabled, so a field takes part only once its check is set.
BulkEditDialog::BulkEditDialog(Prompter &prompter, int tapes, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("bulkEditDialog"));
    setWindowTitle(tr("Bulk Edit"));
    auto *layout = new QVBoxLayout(this);
    countLabel = new QLabel(tapes == 1 ? tr("The fields checked are set for the 1 selected tape.")
                                       : tr("The fields checked are set for the %1 selected tapes.").arg(tapes),
                            this);
    countLabel->setObjectName(QStringLiteral("countLabel"));
    countLabel->setWordWrap(true);
    layout->addWidget(countLabel);

    auto *grid = new QGridLayout;
    int row = 0;
    // Makes one grid row: the check decides whether the field takes part and opens its box. row is
    // captured by reference, so each call moves on to the next line of the grid.
    const auto field = [&](const char *checkName, const QString &caption, QComboBox *box) {
        auto *check = new QCheckBox(caption, this);
        check->setObjectName(QString::fromLatin1(checkName));
        box->setEnabled(false);
        // The caption sits on the check, so the box needs a name of its own for screen readers.
        box->setAccessibleName(plainCaption(caption));
        connect(check, &QCheckBox::toggled, box, &QWidget::setEnabled);
        connect(check, &QCheckBox::toggled, this, &BulkEditDialog::updateOk);
        grid->addWidget(check, row, 0);
        grid->addWidget(box, row, 1);
        ++row;
        return check;
    };
    speedBox = codeBox(QStringLiteral("speedBox"), speedCaptions(), {5, 0, 1, 2, 3}, this);
    // Position 2 of {5, 0, 1, 2, 3} is code 1, the speed a new tape starts with as well.
    speedBox->setCurrentIndex(2);
    speedCheck = field("speedCheck", tr("S&peed"), speedBox);
    reelBox = codeBox(QStringLiteral("reelBox"), reelSizeCaptions(), {0, 1, 2}, this);
    reelBox->setCurrentIndex(1);
    reelCheck = field("reelCheck", tr("Reel Si&ze"), reelBox);
    trackFormatBox = codeBox(QStringLiteral("trackFormatBox"), trackFormatCaptions(), {0, 1, 2, 3, 5}, this);
    // Position 3 is code 3 here, since the list only leaves out code 4, after it.
    trackFormatBox->setCurrentIndex(3);
    trackFormatCheck = field("trackFormatCheck", tr("Track &Format"), trackFormatBox);
    conditionBox = codeBox(QStringLiteral("conditionBox"), gradeCaptions(), {0, 1, 2, 3, 4}, this);
    conditionBox->setCurrentIndex(1);
    conditionCheck = field("conditionCheck", tr("&Tape Condition"), conditionBox);
    qualityBox = codeBox(QStringLiteral("qualityBox"), gradeCaptions(), {0, 1, 2, 3, 4}, this);
    qualityBox->setCurrentIndex(1);
    qualityCheck = field("qualityCheck", tr("Audio &Quality"), qualityBox);
    blankBox = new QComboBox(this);
    blankBox->setObjectName(QStringLiteral("blankBox"));
    blankBox->addItem(tr("Blank"), true);
    blankBox->addItem(tr("Recorded"), false);
    blankCheck = field("blankCheck", tr("&Blank"), blankBox);
    layout->addLayout(grid);

    sourcesCheck = new QCheckBox(tr("Recording &Sources (replace them with those checked)"), this);
    sourcesCheck->setObjectName(QStringLiteral("sourcesCheck"));
    layout->addWidget(sourcesCheck);
    auto *sourceFrame = new QGroupBox(this);
    sourceFrame->setObjectName(QStringLiteral("sourceFrame"));
    // Stays closed until sourcesCheck is set; being the parent of the source checks, the frame
    // opens and closes all of them at once.
    sourceFrame->setEnabled(false);
    {
        auto *g = new QGridLayout(sourceFrame);
        const QStringList captions = sourceCaptions();
        // Kept in the order of n, so that edit() can pair position n with sourceBit(n). They fill
        // columns of four: source 5 lands in row 1, column 1. Ticking one needs no updateOk(), as
        // sourcesCheck alone makes the edit count.
        for (int n = 0; n < SourceCount; ++n) {
            auto *b = new QCheckBox(captions[n], sourceFrame);
            b->setObjectName(QStringLiteral("sourceChecks_") + QString::number(n));
            sourceChecks.append(b);
            g->addWidget(b, n % 4, n / 4);
        }
    }
    connect(sourcesCheck, &QCheckBox::toggled, sourceFrame, &QWidget::setEnabled);
    connect(sourcesCheck, &QCheckBox::toggled, this, &BulkEditDialog::updateOk);
    layout->addWidget(sourceFrame);

    auto *commentLabel = new QLabel(tr("&Add to the comments:"), this);
    commentEdit = new QLineEdit(this);
    commentEdit->setObjectName(QStringLiteral("commentEdit"));
    commentEdit->setMaxLength(CommentsWidth);
    refuseOutsideCodePage(commentEdit, prompter);
    commentLabel->setBuddy(commentEdit);
    connect(commentEdit, &QLineEdit::textChanged, this, &BulkEditDialog::updateOk);
    layout->addWidget(commentLabel);
    layout->addWidget(commentEdit);

    auto *buttons = new QDialogButtonBox(this);
    okButton = buttons->addButton(QDialogButtonBox::Ok);
    okButton->setObjectName(QStringLiteral("okButton"));
    cancelButton = buttons->addButton(QDialogButtonBox::Cancel);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // The first call waits until every control exists, since it reads them through edit() and then
    // sets okButton.
    updateOk();
}

// Asks the same edit() that gives the outcome, so OK opens exactly when there is something to
// change.
void BulkEditDialog::updateOk()
{
    okButton->setEnabled(!edit().empty());
}

BulkEdit BulkEditDialog::edit() const
{
    BulkEdit e;
    const auto code = [](QComboBox *box) { return int16_t(box->currentData().toInt()); };
    if (speedCheck->isChecked())
        e.speed = code(speedBox);
    if (reelCheck->isChecked())
        e.reelDiameter = code(reelBox);
    if (trackFormatCheck->isChecked())
        e.trackFormat = code(trackFormatBox);
    if (conditionCheck->isChecked())
        e.tapeCondition = code(conditionBox);
    if (qualityCheck->isChecked())
        e.audioQuality = code(qualityBox);
    if (blankCheck->isChecked())
        e.blank = blankBox->currentData().toBool();
    if (sourcesCheck->isChecked()) {
        // With no source ticked this stays 0, which is a value and not an absence: applying it
        // clears the record's sources. Disabled source boxes keep their ticks, but those count
        // only under sourcesCheck.
        uint16_t bits = 0;
        for (int n = 0; n < SourceCount; ++n)
            if (sourceChecks[n]->isChecked())
                bits |= sourceBit(n);
        e.recordingSources = bits;
    }
    e.appendedComment = commentEdit->text();
    return e;
}

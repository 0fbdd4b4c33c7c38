// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/descriptiondialogs.h"

#include "catalogue/taperecord.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Provides a dialog with one line edit per code, and two concrete forms of it for grades and track
// formats. The constructor receives the row order, labels and defaults, and files each edit in
// m_boxes under its code, which setText(), text() and restoreDefaults() then use. Labels and
// defaults are indexed by code too, never by row. rowCodes must therefore name each index of
// labels exactly once, or an entry of m_boxes stays null.
DescriptionDialog::DescriptionDialog(const QString &caption, const QString &boxPrefix, const QVector<int> &rowCodes,
                                     const QStringList &labels, const QStringList &defaults, QWidget *parent)
    : QDialog(parent),
      m_defaults(defaults)
{
    setWindowTitle(caption);
    // Sized up front because the loop fills it by code, which need not be in rising order.
    m_boxes.resize(labels.size());

    auto *group = new QGroupBox(this);
    auto *form = new QFormLayout(group);
    for (int code : rowCodes) {
        auto *edit = new QLineEdit(group);
        edit->setObjectName(boxPrefix + QString::number(code));
        edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * 32);
        auto *label = new QLabel(labels.at(code), group);
        label->setBuddy(edit);
        form->addRow(label, edit);
        m_boxes[code] = edit;
    }

    auto *buttons = new QDialogButtonBox(this);
    okButton = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    defaultsButton = buttons->addButton(tr("Defaults"), QDialogButtonBox::ResetRole);
    defaultsButton->setObjectName(QStringLiteral("defaultsButton"));
    // Keeps OK the button that Enter presses, even while the focus is on this one.
    defaultsButton->setAutoDefault(false);
    cancelButton = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setAutoDefault(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);

    connect(okButton, &QPushButton::clicked, this, &DescriptionDialog::accept);
    // Only refills the edits; the dialog stays open, and Cancel can still drop the change.
    connect(defaultsButton, &QPushButton::clicked, this, &DescriptionDialog::restoreDefaults);
    connect(cancelButton, &QPushButton::clicked, this, &DescriptionDialog::reject);
}

// A code for which box() gives no edit is ignored here, and text() answers it with an empty
// string.
void DescriptionDialog::setText(int code, const QString &text)
{
    if (QLineEdit *e = box(code))
        e->setText(text);
}

QString DescriptionDialog::text(int code) const
{
    QLineEdit *e = box(code);
    return e ? e->text() : QString();
}

// Walks the codes, not the rows, so the display order does not matter. m_defaults needs an entry
// for each code, since at() does not accept an index out of range.
void DescriptionDialog::restoreDefaults()
{
    for (int c = 0; c < codeCount(); ++c)
        m_boxes[c]->setText(m_defaults.at(c));
}

void DescriptionDialog::closeEvent(QCloseEvent *event)
{
    // The close box counts as Cancel.
    done(QDialog::Rejected);
    event->accept();
}

namespace {
// Element g is the text for grade g, so the list has to match the five row codes given below.
QStringList gradeDefaults()
{
    QStringList out;
    for (int g = 0; g < 5; ++g)
        out << gradeText(g);
    return out;
}

// Six entries in code order 0 to 5, although the dialog shows code 5 before code 4.
QStringList trackDefaults()
{
    QStringList out;
    for (int c = 0; c < 6; ++c)
        out << trackFormatText(c);
    return out;
}
} // namespace

// The edits are named gradeEdits_0 to gradeEdits_4. gradeEdits can be set only in the body, once
// the base constructor has filled m_boxes.
GradeDescriptionsDialog::GradeDescriptionsDialog(QWidget *parent)
    : DescriptionDialog(tr("Condition/Quality Ratings"), QStringLiteral("gradeEdits_"), {0, 1, 2, 3, 4},
                        {tr("Excellent"), tr("Good"), tr("Average"), tr("Poor"), tr("Bad")}, gradeDefaults(), parent)
{
    setObjectName(QStringLiteral("gradeDescriptionsDialog"));
    gradeEdits = m_boxes;
}

// The rows run 0, 1, 2, 3, 5, 4, which puts "Other" last on screen while it keeps code 4. The
// labels stay in code order: the fifth row takes labels.at(5), "Quarter Track Quad". Reordering
// the labels to match the screen would attach them to the wrong codes.
TrackFormatDescriptionsDialog::TrackFormatDescriptionsDialog(QWidget *parent)
    : DescriptionDialog(tr("Track Format Descriptions"), QStringLiteral("trackFormatEdits_"), {0, 1, 2, 3, 5, 4},
                        {tr("Half Track Mono"), tr("Half Track Stereo"), tr("Quarter Track Mono"),
                         tr("Quarter Track Stereo"), tr("Other"), tr("Quarter Track Quad")},
                        trackDefaults(), parent)
{
    setObjectName(QStringLiteral("trackFormatDescriptionsDialog"));
    trackFormatEdits = m_boxes;
}

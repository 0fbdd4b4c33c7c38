// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/exportdialog.h"

#include "export/reportwriter.h"
#include "platform/settings.h"
#include "platformwidgets/controls.h"
#include "prefs/settingstable.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// Lets the user tick report columns and pick a file format, and keeps both choices in the
// settings. The constructor builds the widgets first and then loads the settings into them, an
// order it needs because loadSettings writes to the boxes and buttons that buildUi creates. From
// then on updateOk keeps OK available only while some column is ticked. onOk copies the chosen
// format into fileType, saves the choices and closes the dialog; Cancel saves nothing.
ExportDialog::ExportDialog(Settings &settings, QWidget *parent) : QDialog(parent), m_settings(settings)
{
    setObjectName(QStringLiteral("exportDialog"));
    setWindowTitle(tr("Export Report File"));
    setModal(true);
    buildUi();
    loadSettings();
}

// Works from the settings alone, so no dialog has to exist. The numbers come out in ascending
// order: ticks on the first, third and last column give 0, 2 and 9.
QVector<int> ExportDialog::savedColumns(const Settings &settings)
{
    QVector<int> ticked;
    for (int i = 0; i < 10; ++i)
        if (readSetting(settings, Setting::ExportColumns[size_t(i)]))
            ticked << i;
    return ticked;
}

// The index is the position of the radio button and also the number kept in the settings; 0 and
// anything out of range mean CSV.
ExportFileType ExportDialog::fileTypeAt(int index)
{
    switch (index) {
    case 1: return ExportFileType::Text;
    case 2: return ExportFileType::Html;
    default: return ExportFileType::Csv;
    }
}

void ExportDialog::buildUi()
{
    auto *top = new QVBoxLayout(this);

    captionLabels[0]
        = new QLabel(tr("Export records from the last search operation to the specified output file type.  "), this);
    captionLabels[1] = new QLabel(tr("The order of the records in the output file is based on the sort order of the "
                                     "the columns in the List View."),
                                  this);
    for (size_t i = 0; i < captionLabels.size(); ++i) {
        captionLabels[i]->setObjectName(QStringLiteral("captionLabels_%1").arg(i));
        captionLabels[i]->setWordWrap(true);
        top->addWidget(captionLabels[i]);
    }
    // The first sentence reads best on one line; the width follows the font, so scaling keeps it.
    captionLabels[0]->setMinimumWidth(
        captionLabels[0]->fontMetrics().horizontalAdvance(captionLabels[0]->text().trimmed()) + 2);

    auto *groups = new QHBoxLayout;
    formatFrames[0] = new QGroupBox(tr("Export Fields:"), this);
    formatFrames[0]->setObjectName(QStringLiteral("Fra_0"));
    auto *grid = new QGridLayout(formatFrames[0]);
    // exportColumnCaptions marks these texts for translation under the context "ExportDialog", so
    // the lookup below has to name the same context.
    const QStringList &captions = exportColumnCaptions();
    for (int i = 0; i < 10; ++i) {
        // The captions are the export headers, translated here only: the files keep them.
        auto *box
            = new QCheckBox(QCoreApplication::translate("ExportDialog", qPrintable(captions.at(i))), formatFrames[0]);
        box->setObjectName(QStringLiteral("columnChecks_%1").arg(i));
        columnChecks[size_t(i)] = box;
        // Fills two columns of five from top to bottom: box 7 lands in row 2 of the second column.
        grid->addWidget(box, i % 5, i / 5);
        // clicked is sent for user actions but not for setChecked, which is why loadSettings calls
        // updateOk itself.
        connect(box, &QCheckBox::clicked, this, &ExportDialog::updateOk);
    }
    groups->addWidget(formatFrames[0], 2);

    formatFrames[1] = new QGroupBox(tr("Export File Format:"), this);
    formatFrames[1]->setObjectName(QStringLiteral("Fra_1"));
    auto *formats = new QVBoxLayout(formatFrames[1]);
    // QT_TR_NOOP only marks the texts for the translation tools; the tr call in the loop looks
    // them up.
    const char *formatCaptions[3]
        = {QT_TR_NOOP("Comma Delimited (CSV)"), QT_TR_NOOP("TAB Delimited (TXT)"), QT_TR_NOOP("HTML Table (HTML)")};
    for (int i = 0; i < 3; ++i) {
        auto *opt = new QRadioButton(tr(formatCaptions[i]), formatFrames[1]);
        opt->setObjectName(QStringLiteral("fileFormatOptions_%1").arg(i));
        fileFormatOptions[size_t(i)] = opt;
        formats->addWidget(opt);
    }
    picturesCheck = new QCheckBox(tr("With picture thumbnails"), formatFrames[1]);
    picturesCheck->setObjectName(QStringLiteral("picturesCheck"));
    picturesCheck->setEnabled(false);
    formats->addWidget(picturesCheck);
    // Connected before any format is checked, so a stored HTML choice enables the box when
    // loadSettings selects it.
    connect(fileFormatOptions[2], &QRadioButton::toggled, picturesCheck, &QCheckBox::setEnabled);
    formats->addStretch(1);
    fileFormatOptions[0]->setChecked(true);
    groups->addWidget(formatFrames[1], 1);
    top->addLayout(groups);

    auto *buttons = new QHBoxLayout;
    okButton = namedButton(this, QStringLiteral("okButton"), tr("OK"), nullptr, true);
    okButton->setDefault(true);
    cancelButton = namedButton(this, QStringLiteral("cancelButton"), tr("Cancel"));
    helpButton = namedButton(this, QStringLiteral("helpButton"), tr("&Help"));
    helpButton->setEnabled(false);
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    buttons->addWidget(helpButton);
    top->addLayout(buttons);

    connect(okButton, &QPushButton::clicked, this, &ExportDialog::onOk);
    connect(cancelButton, &QPushButton::clicked, this, &ExportDialog::reject);
}

void ExportDialog::loadSettings()
{
    for (int i = 0; i < 10; ++i)
        columnChecks[size_t(i)]->setChecked(readSetting(m_settings, Setting::ExportColumns[size_t(i)]));
    int type = readSetting(m_settings, Setting::ExportFileType);
    // The value indexes an array of three buttons, so a stored number such as 3 or -1 is replaced
    // by 0 first.
    if (type < 0 || type > 2)
        type = 0;
    m_fileTypeIndex = type;
    fileFormatOptions[size_t(type)]->setChecked(true);
    updateOk();
}

// Depends on fileType, which changes only in onOk, and not on the radio buttons. A tick left in
// the box while it is disabled therefore has no effect for CSV or text.
bool ExportDialog::includePictures() const
{
    return fileType == ExportFileType::Html && picturesCheck->isChecked();
}

void ExportDialog::updateOk()
{
    int ticked = 0;
    for (QCheckBox *box : columnChecks)
        ticked += box->isChecked() ? 1 : 0;
    okButton->setEnabled(ticked != 0);
}

void ExportDialog::onOk()
{
    // Should no button be checked, m_fileTypeIndex keeps the value it had before.
    for (int i = 0; i < 3; ++i) {
        if (fileFormatOptions[size_t(i)]->isChecked()) {
            m_fileTypeIndex = i;
            break;
        }
    }
    fileType = fileTypeAt(m_fileTypeIndex);
    for (int i = 0; i < 10; ++i)
        writeSetting(m_settings, Setting::ExportColumns[size_t(i)], columnChecks[size_t(i)]->isChecked());
    writeSetting(m_settings, Setting::ExportFileType, m_fileTypeIndex);
    // Comes last, so that whoever reacts to the dialog closing finds fileType and the settings
    // already up to date.
    done(QDialog::Accepted);
}

/*
 * Lets the user tick report columns and pick one of three file formats, and remembers both in the
 * settings. The constructor creates the widgets and then fills them from the stored values. Clicks
 * on the column boxes keep the OK button in step, so it needs at least one tick. OK stores the
 * ticks and the format, while cancelling stores nothing. Tag tells the two endings apart; after
 * OK, filetype and the boxes hold the choice.
 */
#include "export/frmexport.h"

#include "export/exportsupport.h"
#include "platform/controls.h"
#include "platform/settings.h"
#include "prefs/options.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Column boxes ticked for a new user: Index#, Speed, Time, Track Format, Label.
constexpr std::array<bool, 10> kDefaultTicked{true, false, false, true, true, true, false, false, false, true};

} // namespace

frmEXPORT::frmEXPORT(Settings &settings, QWidget *parent) : QDialog(parent), m_settings(settings)
{
    setObjectName(QStringLiteral("frmEXPORT"));
    setWindowTitle(QStringLiteral("Export Report File"));
    setModal(true);
    // The widgets must exist before loadSettings runs, because it works through the pointers that
    // buildUi puts in chkCOLUMN, optFILEFORMAT and cmdOK.
    buildUi();
    loadSettings();
}

// Gives the name under which box i is stored, or a null string when i is outside 0 to 9. The order
// must match the captions and kDefaultTicked. A changed spelling, even of the unspaced
// "TapeCondition", would cut the box off from its stored tick.
QString frmEXPORT::ColumnKey(int i)
{
    // The Index# box has no key of older standing; "Index" is ours.
    static const std::array<QString, 10> keys{
        QStringLiteral("Index"),        QStringLiteral("Reel Size"),        QStringLiteral("Tape Length"),
        QStringLiteral("Speed"),        QStringLiteral("Time"),             QStringLiteral("Track Format"),
        QStringLiteral("Recording Source"), QStringLiteral("Audio Quality"), QStringLiteral("TapeCondition"),
        QStringLiteral("Label"),
    };
    return i >= 0 && i < 10 ? keys[size_t(i)] : QString();
}

// Index 0 and any index out of range share the default branch, so the result is never empty.
QString frmEXPORT::FileTypeTag(int index)
{
    switch (index) {
    case 1: return QStringLiteral("txt");
    case 2: return QStringLiteral("html");
    default: return QStringLiteral("csv");
    }
}

void frmEXPORT::buildUi()
{
    auto *top = new QVBoxLayout(this);

    lbl[0] = new QLabel(QStringLiteral("Export records from the last search operation to the specified output file type.  "),
                        this);
    lbl[1] = new QLabel(QStringLiteral("The order of the records in the output file is based on the sort order of the "
                                       "the columns in the List View."),
                        this);
    for (size_t i = 0; i < lbl.size(); ++i) {
        lbl[i]->setObjectName(QStringLiteral("lbl_%1").arg(i));
        lbl[i]->setWordWrap(true);
        top->addWidget(lbl[i]);
    }
    // The first sentence reads best on one line; the width follows the font, so scaling keeps it.
    lbl[0]->setMinimumWidth(lbl[0]->fontMetrics().horizontalAdvance(lbl[0]->text().trimmed()) + 2);

    auto *groups = new QHBoxLayout;
    Fra[0] = new QGroupBox(QStringLiteral("Export Fields:"), this);
    Fra[0]->setObjectName(QStringLiteral("Fra_0"));
    auto *grid = new QGridLayout(Fra[0]);
    // Each box takes the caption at its own index, so the list needs at least ten entries, in the
    // order of ColumnKey.
    const QStringList &captions = ExportColumnCaptions();
    for (int i = 0; i < 10; ++i) {
        auto *box = new QCheckBox(captions.at(i), Fra[0]);
        box->setObjectName(QStringLiteral("chkCOLUMN_%1").arg(i));
        chkCOLUMN[size_t(i)] = box;
        // Fills two columns of five from the top down: box 7 goes to row 7 % 5 = 2, column 7 / 5 =
        // 1.
        grid->addWidget(box, i % 5, i / 5);
        // The clicked signal comes from user clicks and not from setChecked, which is why
        // loadSettings calls updateOk itself.
        connect(box, &QCheckBox::clicked, this, &frmEXPORT::updateOk);
    }
    groups->addWidget(Fra[0], 2);

    Fra[1] = new QGroupBox(QStringLiteral("Export File Format:"), this);
    Fra[1]->setObjectName(QStringLiteral("Fra_1"));
    auto *formats = new QVBoxLayout(Fra[1]);
    const char *formatCaptions[3] = {"Comma Delimited (CSV)", "TAB Delimited (TXT)", "HTML Table (HTML)"};
    for (int i = 0; i < 3; ++i) {
        auto *opt = new QRadioButton(QString::fromLatin1(formatCaptions[i]), Fra[1]);
        opt->setObjectName(QStringLiteral("optFILEFORMAT_%1").arg(i));
        optFILEFORMAT[size_t(i)] = opt;
        formats->addWidget(opt);
    }
    formats->addStretch(1);
    // Radio buttons with the same parent exclude each other, so when loadSettings checks another
    // one, this one clears.
    optFILEFORMAT[0]->setChecked(true);
    groups->addWidget(Fra[1], 1);
    top->addLayout(groups);

    auto *buttons = new QHBoxLayout;
    cmdOK = NamedButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK"), nullptr, true);
    cmdOK->setDefault(true);
    cmdCANCEL = NamedButton(this, QStringLiteral("cmdCANCEL"), QStringLiteral("Cancel"));
    cmdHELP = NamedButton(this, QStringLiteral("cmdHELP"), QStringLiteral("&Help"));
    cmdHELP->setEnabled(false);
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCANCEL);
    buttons->addWidget(cmdHELP);
    top->addLayout(buttons);

    connect(cmdOK, &QPushButton::clicked, this, &frmEXPORT::onOk);
    connect(cmdCANCEL, &QPushButton::clicked, this, &frmEXPORT::reject);
}

void frmEXPORT::loadSettings()
{
    const QString &section = SettingsKeys::ExportReport;
    for (int i = 0; i < 10; ++i)
        chkCOLUMN[size_t(i)]->setChecked(m_settings.readInt(section, ColumnKey(i), kDefaultTicked[size_t(i)] ? 1 : 0) != 0);
    int type = m_settings.readInt(section, QStringLiteral("File Type"), 0);
    // The stored number becomes an array index below, so a value outside 0 to 2, such as 7, falls
    // back to 0 (CSV).
    if (type < 0 || type > 2)
        type = 0;
    m_fileTypeIndex = type;
    optFILEFORMAT[size_t(type)]->setChecked(true);
    updateOk();
}

// Recounts all boxes instead of tracking changes, so the result holds after a click and after a
// load alike.
void frmEXPORT::updateOk()
{
    int ticked = 0;
    for (QCheckBox *box : chkCOLUMN)
        ticked += box->isChecked() ? 1 : 0;
    cmdOK->setEnabled(ticked != 0);
}

// Closing comes last: done ends a modal exec, and the caller may read the result fields from then
// on.
void frmEXPORT::onOk()
{
    Tag = QStringLiteral("OK");
    // If no button were checked, m_fileTypeIndex would keep its value from loadSettings or the
    // last OK.
    for (int i = 0; i < 3; ++i) {
        if (optFILEFORMAT[size_t(i)]->isChecked()) {
            m_fileTypeIndex = i;
            break;
        }
    }
    filetype = FileTypeTag(m_fileTypeIndex);
    const QString &section = SettingsKeys::ExportReport;
    for (int i = 0; i < 10; ++i)
        m_settings.write(section, ColumnKey(i), chkCOLUMN[size_t(i)]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    m_settings.writeInt(section, QStringLiteral("File Type"), m_fileTypeIndex);
    done(QDialog::Accepted);
}

// The Cancel button, Escape and the close box all arrive here through QDialog's virtual reject.
// The tag is set before the base class hides the dialog; filetype keeps what an earlier OK gave
// it.
void frmEXPORT::reject()
{
    Tag = QStringLiteral("CANCEL");
    QDialog::reject();
}

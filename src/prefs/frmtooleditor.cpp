/*
 * Lets the user enter one tool's name and path and checks that neither is blank. The caller sets
 * Mode, fills the boxes if it edits an existing tool, runs exec(), and then reads Tag and the two
 * boxes. The editor stores nothing itself, so dropping its result is enough to cancel.
 */
#include "prefs/frmtooleditor.h"

#include "platform/prompter.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmTOOLEDITOR::frmTOOLEDITOR(Prompter &prompter, QWidget *parent)
    : QDialog(parent), m_prompter(prompter)
{
    setObjectName(QStringLiteral("frmTOOLEDITOR"));
    // No close box: the editor ends through OK or Cancel only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    txtNAME = new QLineEdit(this);
    txtNAME->setObjectName(QStringLiteral("txtNAME"));
    txtPATH = new QLineEdit(this);
    txtPATH->setObjectName(QStringLiteral("txtPATH"));
    txtPATH->setMinimumWidth(txtPATH->fontMetrics().averageCharWidth() * 48);
    cmdBROWSE = new QPushButton(QStringLiteral("&Browse..."), this);
    cmdBROWSE->setObjectName(QStringLiteral("cmdBROWSE"));
    // Browse and Cancel give up auto-default so that Enter goes to OK even when one of them has
    // the focus.
    cmdBROWSE->setAutoDefault(false);

    auto *pathRow = new QHBoxLayout;
    pathRow->addWidget(txtPATH, 1);
    pathRow->addWidget(cmdBROWSE);

    auto *form = new QFormLayout;
    form->addRow(new QLabel(QStringLiteral("Tool Name:"), this), txtNAME);
    form->addRow(new QLabel(QStringLiteral("Program path:"), this), pathRow);

    auto *box = new QDialogButtonBox(this);
    OKButton = box->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    CancelButton = box->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setAutoDefault(false);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch(1);
    layout->addWidget(box);

    connect(cmdBROWSE, &QPushButton::clicked, this, &frmTOOLEDITOR::browse);
    connect(OKButton, &QPushButton::clicked, this, &frmTOOLEDITOR::ok);
    connect(CancelButton, &QPushButton::clicked, this, &frmTOOLEDITOR::reject);
}

// "C:/Tools/print.exe" has its last slash at index 8, so the result is "print.exe". A path that
// ends in a slash gives an empty string, and backslashes are not treated as separators.
QString frmTOOLEDITOR::FileNamePart(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? path : path.mid(slash + 1);
}

// The title is set here because Mode gets its value only after construction. Any Mode other than
// "EDIT" shows "Add Tool".
void frmTOOLEDITOR::showEvent(QShowEvent *event)
{
    setWindowTitle(Mode == QLatin1String("EDIT") ? QStringLiteral("Edit Tool") : QStringLiteral("Add Tool"));
    QDialog::showEvent(event);
}

void frmTOOLEDITOR::browse()
{
    OpenFileRequest request;
    request.filters = {QStringLiteral("All Files|*.*"), QStringLiteral("Program Files (EXE)|*.exe")};
    request.selectedFilter = 1;
    const QString file = m_prompter.openFileName(this, request);
    // An empty result keeps both boxes as they are. A chosen file replaces the name as well, even
    // one the user has already typed.
    if (file.isEmpty())
        return;
    txtPATH->setText(file);
    txtNAME->setText(FileNamePart(file));
}

void frmTOOLEDITOR::ok()
{
    // Text made only of spaces counts as missing. Trimming serves the test alone and leaves the
    // boxes as typed, so the caller decides what to trim. On failure the editor stays open and Tag
    // is unchanged.
    if (txtNAME->text().trimmed().isEmpty() || txtPATH->text().trimmed().isEmpty()) {
        m_prompter.message(this, Mode, QStringLiteral("You must specify a Name and Path."), PromptIcon::None,
                           PromptButtons::Ok);
        return;
    }
    Tag = QStringLiteral("OK");
    accept();
}

void frmTOOLEDITOR::reject()
{
    // Cancel and Esc; the editor has no close box.
    Tag = QStringLiteral("CANCEL");
    QDialog::reject();
}

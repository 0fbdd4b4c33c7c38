// SPDX-License-Identifier: GPL-3.0-or-later
#include "platformwidgets/qtprompter.h"

#include "platformwidgets/colors.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>

// Implements the Prompter questions with Qt's stock dialogs, each one modal and answered before
// the call returns. Texts pass through displayText() on their way to a label, and file filters
// through fileDialogFilter(). Results are translated back into the Prompter's own terms, so
// callers see no Qt button codes, and a cancelled dialog comes back as an answer, false or an
// empty string.
QString displayText(const QString &text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return t;
}

// Builds the box, runs it, then maps the pressed button to an answer. The second switch covers
// results that the first does not name, and there the answer depends on which buttons were
// offered.
PromptAnswer QtPrompter::message(QWidget *parent, const QString &title, const QString &text, PromptIcon icon,
                                 PromptButtons buttons)
{
    QMessageBox box(parent);
    box.setWindowTitle(title.isEmpty() ? QStringLiteral("Vondle") : title);
    box.setText(displayText(text));
    // A message can be copied: a path, an address or an error to pass on.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    switch (icon) {
    case PromptIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case PromptIcon::Information: box.setIcon(QMessageBox::Information); break;
    case PromptIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case PromptIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case PromptIcon::Question: box.setIcon(QMessageBox::Question); break;
    }
    switch (buttons) {
    case PromptButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case PromptButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case PromptButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case PromptButtons::RetryCancel: box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel); break;
    case PromptButtons::AbortRetryIgnore:
        box.setStandardButtons(QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore);
        break;
    }
    const int r = box.exec();
    switch (r) {
    case QMessageBox::Ok: return PromptAnswer::Ok;
    case QMessageBox::Yes: return PromptAnswer::Yes;
    case QMessageBox::No: return PromptAnswer::No;
    case QMessageBox::Retry: return PromptAnswer::Retry;
    case QMessageBox::Abort: return PromptAnswer::Abort;
    case QMessageBox::Ignore: return PromptAnswer::Ignore;
    // Cancel has no case above, so a pressed Cancel button also lands here and becomes
    // PromptAnswer::Cancel through the default of the next switch.
    default: break;
    }
    // Closing the box with Escape or its close button.
    switch (buttons) {
    case PromptButtons::Ok: return PromptAnswer::Ok;
    case PromptButtons::YesNo: return PromptAnswer::No;
    case PromptButtons::AbortRetryIgnore: return PromptAnswer::Abort;
    default: return PromptAnswer::Cancel;
    }
}

bool QtPrompter::input(QWidget *parent, const QString &title, const QString &prompt, const QString &initial,
                       QString &answer)
{
    bool ok = false;
    const QString text = QInputDialog::getText(parent, title.isEmpty() ? QStringLiteral("Vondle") : title,
                                               displayText(prompt), QLineEdit::Normal, initial, &ok);
    // On cancel the caller's previous answer is overwritten with an empty string. An empty text
    // confirmed with OK looks the same in answer, so only the return value tells the two apart.
    answer = ok ? text : QString();
    return ok;
}

void QtPrompter::beep()
{
    QApplication::beep();
}

// Turns "Export File (csv)" with "*.csv" into "Export File (*.csv)". Qt takes the patterns from
// the last brackets, so the description's own are cut first.
QString fileDialogFilter(const QString &description, const QString &pattern)
{
    QString text = description.trimmed();
    if (text.endsWith(QLatin1Char(')'))) {
        const qsizetype open = text.lastIndexOf(QLatin1Char('('));
        // A bracket at position 0 is left alone, as cutting there would leave no description:
        // "(csv)" becomes "(csv) (*.csv)".
        if (open > 0)
            text = text.left(open).trimmed();
    }
#ifdef Q_OS_WIN
    const QString patterns = pattern;
#else
    // Outside Windows "*.*" matches only names that contain a dot and would hide a file such as
    // README.
    const QString patterns = pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern;
#endif
    return text + QStringLiteral(" (") + patterns + QLatin1Char(')');
}

QString QtPrompter::saveFileName(QWidget *parent, const SaveFileRequest &request)
{
    QFileDialog::Options opts;
    // Qt asks before overwriting by default, so only the opposite wish needs an option.
    if (!request.confirmOverwrite)
        opts |= QFileDialog::DontConfirmOverwrite;
    const QString filter = fileDialogFilter(request.filterDescription, request.filterPattern);
    return QFileDialog::getSaveFileName(parent, QString(), request.initialName, filter, nullptr, opts);
}

QString QtPrompter::openFileName(QWidget *parent, const OpenFileRequest &request)
{
    QStringList filters;
    for (const QString &f : request.filters) {
        const int bar = f.indexOf(QLatin1Char('|'));
        // "Tables|*.csv" splits at index 6 into "Tables (*.csv)". A piece without a bar is passed
        // on as it stands, so it must already be in Qt's form.
        filters << (bar < 0 ? f : fileDialogFilter(f.left(bar), f.mid(bar + 1)));
    }
    // value() yields an empty string for an index out of range, where at() would fail. The dialog
    // may change selected, but the caller is not told which filter was used.
    QString selected = filters.value(request.selectedFilter);
    return QFileDialog::getOpenFileName(parent, QString(), request.initialFolder, filters.join(QStringLiteral(";;")),
                                        &selected);
}

bool QtPrompter::chooseColor(QWidget *parent, uint32_t &color)
{
    // The current colour is preselected. A cancelled dialog returns an invalid QColor, and color
    // then keeps its value.
    const QColor c = QColorDialog::getColor(colorFromRef(color), parent);
    if (!c.isValid())
        return false;
    color = colorToRef(c);
    return true;
}

bool QtPrompter::chooseFixedFont(QWidget *parent, QFont &font)
{
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, font, parent, QString(), QFontDialog::MonospacedFonts);
    // The caller's font is both the starting choice and the result, and it changes only after OK.
    if (ok)
        font = f;
    return ok;
}

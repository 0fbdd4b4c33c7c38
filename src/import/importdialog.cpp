// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/importdialog.h"

#include "catalogue/numbers.h"
#include "cataloguewidgets/dberrorbox.h"
#include "platformwidgets/controls.h"
#include "prefs/appcontext.h"
#include "store/recordstore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

ImportDialog::ImportDialog(AppContext &context, const QByteArray &fileBytes, const QString &fileName, QWidget *parent)
    : QDialog(parent),
      m_context(context),
      m_bytes(fileBytes)
{
    setObjectName(QStringLiteral("importDialog"));
    setWindowTitle(tr("Import - %1").arg(QFileInfo(fileName).fileName()));
    buildUi();
    encodingOptions->setCurrentIndex(detectEncoding(m_bytes) == TextEncoding::Utf8 ? 0 : 1);
    const QChar delimiter = detectDelimiter(decodeText(m_bytes, TextEncoding(encodingOptions->currentIndex())));
    delimiterOptions->setCurrentIndex(delimiter == QLatin1Char('\t') ? 1 : 0);
    refresh();
    headerCheck->setChecked(!m_records.isEmpty() && looksLikeHeader(m_records.first().fields));
    refresh();
    connect(encodingOptions, &QComboBox::currentIndexChanged, this, &ImportDialog::refresh);
    connect(delimiterOptions, &QComboBox::currentIndexChanged, this, &ImportDialog::refresh);
    connect(headerCheck, &QCheckBox::toggled, this, &ImportDialog::refresh);
}

ImportDialog::~ImportDialog() = default;

void ImportDialog::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    auto *choices = new QHBoxLayout;
    encodingOptions = new QComboBox(this);
    encodingOptions->setObjectName(QStringLiteral("encodingOptions"));
    encodingOptions->addItems({tr("UTF-8"), tr("Windows-1252")});
    delimiterOptions = new QComboBox(this);
    delimiterOptions->setObjectName(QStringLiteral("delimiterOptions"));
    delimiterOptions->addItems({tr("Comma"), tr("Tab")});
    headerCheck = new QCheckBox(tr("First line holds the column names"), this);
    headerCheck->setObjectName(QStringLiteral("headerCheck"));
    auto *encodingLabel = new QLabel(tr("&Encoding:"), this);
    encodingLabel->setBuddy(encodingOptions);
    auto *delimiterLabel = new QLabel(tr("&Delimiter:"), this);
    delimiterLabel->setBuddy(delimiterOptions);
    choices->addWidget(encodingLabel);
    choices->addWidget(encodingOptions);
    choices->addSpacing(12);
    choices->addWidget(delimiterLabel);
    choices->addWidget(delimiterOptions);
    choices->addSpacing(12);
    choices->addWidget(headerCheck);
    choices->addStretch(1);
    layout->addLayout(choices);

    previewTable = new QTableWidget(this);
    previewTable->setObjectName(QStringLiteral("previewTable"));
    previewTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    previewTable->setSelectionMode(QAbstractItemView::NoSelection);
    previewTable->setWordWrap(false);
    previewTable->setAccessibleName(tr("Preview of the file"));
    previewTable->horizontalHeader()->setDefaultSectionSize(120);
    layout->addWidget(previewTable, 3);

    summaryLabel = new QLabel(this);
    summaryLabel->setObjectName(QStringLiteral("summaryLabel"));
    summaryLabel->setWordWrap(true);
    layout->addWidget(summaryLabel);
    problemList = new QListWidget(this);
    problemList->setObjectName(QStringLiteral("problemList"));
    problemList->setAccessibleName(tr("Lines with problems"));
    layout->addWidget(problemList, 1);
    progressBar = new QProgressBar(this);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setAccessibleName(tr("Tapes added"));
    progressBar->setVisible(false);
    layout->addWidget(progressBar);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    addButton = namedButton(this, QStringLiteral("addButton"), tr("&Add Tapes"), buttons);
    addButton->setDefault(true);
    undoButton = namedButton(this, QStringLiteral("undoButton"), tr("&Undo"), buttons);
    undoButton->setVisible(false);
    cancelButton = namedButton(this, QStringLiteral("cancelButton"), tr("Cancel"), buttons);
    layout->addLayout(buttons);
    connect(addButton, &QPushButton::clicked, this, &ImportDialog::addTapes);
    connect(undoButton, &QPushButton::clicked, this, [this] {
        if (undo())
            accept();
    });
    connect(cancelButton, &QPushButton::clicked, this, &ImportDialog::reject);

    const QFontMetrics fm = fontMetrics();
    resize(fm.averageCharWidth() * 130, fm.height() * 32);
}

void ImportDialog::refresh()
{
    if (m_running || m_finished)
        return;
    const auto encoding = TextEncoding(qMax(0, encodingOptions->currentIndex()));
    const QChar delimiter = delimiterOptions->currentIndex() == 1 ? QLatin1Char('\t') : QLatin1Char(',');
    m_records = parseDelimited(decodeText(m_bytes, encoding), delimiter);
    qsizetype columns = 0;
    for (const DelimitedRecord &r : m_records)
        columns = qMax(columns, r.fields.size());
    const bool header = headerCheck->isChecked();
    QStringList first = m_records.isEmpty() ? QStringList() : m_records.first().fields;
    while (first.size() < columns)
        first.append(QString());
    m_mapping = guessMapping(first, header);
    rebuildPreview();
    showPlan();
}

void ImportDialog::rebuildPreview()
{
    const bool header = headerCheck->isChecked() && !m_records.isEmpty();
    const int columns = int(m_mapping.size());
    // Row 0 holds the field boxes, then the column names (when the file has
    // them), then the first lines of tapes.
    const int named = header ? 1 : 0;
    const int rows = int(qMin<qsizetype>(PreviewRows, qMax<qsizetype>(0, m_records.size() - named)));
    previewTable->clear();
    previewTable->setColumnCount(columns);
    previewTable->setRowCount(1 + named + rows);
    QStringList captions;
    for (int c = 0; c < columns; ++c)
        captions.append(tr("Column %1").arg(c + 1));
    previewTable->setHorizontalHeaderLabels(captions);
    QStringList lines{tr("Field")};
    fieldOptions.clear();
    for (int c = 0; c < columns; ++c) {
        auto *box = new QComboBox(previewTable);
        box->setObjectName(QStringLiteral("fieldOptions_") + QString::number(c));
        box->setAccessibleName(tr("Field of column %1").arg(c + 1));
        for (int f = 0; f < ImportFieldCount; ++f)
            box->addItem(importFieldName(ImportField(f)));
        box->setCurrentIndex(int(m_mapping[c]));
        connect(box, &QComboBox::currentIndexChanged, this, [this, c](int f) {
            if (c < m_mapping.size() && f >= 0) {
                m_mapping[c] = ImportField(f);
                showPlan();
            }
        });
        previewTable->setCellWidget(0, c, box);
        fieldOptions.append(box);
    }
    if (header) {
        lines.append(tr("Names"));
        const QStringList &names = m_records.first().fields;
        for (int c = 0; c < columns && c < names.size(); ++c) {
            auto *item = new QTableWidgetItem(names[c]);
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
            previewTable->setItem(1, c, item);
        }
    }
    for (int r = 0; r < rows; ++r) {
        const DelimitedRecord &record = m_records[r + named];
        lines.append(QString::number(record.line));
        for (int c = 0; c < columns && c < record.fields.size(); ++c)
            previewTable->setItem(1 + named + r, c, new QTableWidgetItem(record.fields[c]));
    }
    previewTable->setVerticalHeaderLabels(lines);
}

void ImportDialog::showPlan()
{
    m_plan = planImport(m_records, m_mapping, headerCheck->isChecked(), m_context.options, localeDecimalSeparator());
    const int n = int(m_plan.tapes.size());
    const int bad = m_plan.problemLines;
    summaryLabel->setText((n == 1 ? tr("1 tape will be added; ") : tr("%1 tapes will be added; ").arg(n))
                          + (bad == 1 ? tr("1 line has problems.") : tr("%1 lines have problems.").arg(bad)));
    problemList->clear();
    // The list shows what a user can read through; the count above says the rest.
    const int shown = int(qMin<qsizetype>(m_plan.problems.size(), 1000));
    for (int i = 0; i < shown; ++i) {
        const ImportProblem &p = m_plan.problems[i];
        problemList->addItem(p.column > 0 ? tr("Line %1, column %2: %3").arg(p.line).arg(p.column).arg(p.reason)
                                          : tr("Line %1: %2").arg(p.line).arg(p.reason));
    }
    if (m_plan.problems.size() > shown)
        problemList->addItem(tr("... and %1 more.").arg(m_plan.problems.size() - shown));
    addButton->setEnabled(n > 0);
}

void ImportDialog::addTapes()
{
    if (m_running || m_finished || m_plan.tapes.empty())
        return;
    m_running = true;
    m_cancelled = false;
    for (QWidget *w :
         {static_cast<QWidget *>(encodingOptions), static_cast<QWidget *>(delimiterOptions),
          static_cast<QWidget *>(headerCheck), static_cast<QWidget *>(previewTable), static_cast<QWidget *>(addButton)})
        w->setEnabled(false);
    TapeImportRun run(m_context.store, m_plan.tapes);
    progressBar->setRange(0, run.total());
    progressBar->setValue(0);
    progressBar->setVisible(true);
    QElapsedTimer sinceEvents;
    sinceEvents.start();
    while (!run.done() && !m_cancelled) {
        const DbResult r = run.addNext();
        if (!r.ok() && showDbError(m_context.prompter, this, r) != PromptAnswer::Retry)
            break;
        // Keep the window painted and Cancel answering (from the first tape on).
        if (run.added() == 1 || sinceEvents.elapsed() >= 20) {
            progressBar->setValue(run.added());
            QCoreApplication::processEvents();
            sinceEvents.restart();
        }
    }
    progressBar->setValue(run.added());
    m_added = run.addedRecords();
    m_running = false;
    m_finished = true;
    const int added = int(m_added.size());
    const QString count = added == 1 ? tr("1 tape was added.") : tr("%1 tapes were added.").arg(added);
    summaryLabel->setText(run.done() ? count : tr("The import was stopped: %1").arg(count));
    addButton->setVisible(false);
    undoButton->setVisible(added > 0);
    cancelButton->setText(tr("Close"));
    cancelButton->setDefault(true);
}

bool ImportDialog::undo()
{
    const DbResult r = dbRetry(m_context.prompter, this, [this] { return undoImport(m_context.store, m_added); });
    undoButton->setVisible(!m_added.empty());
    summaryLabel->setText(r.ok() ? tr("The added tapes were taken away again.")
                                 : tr("%1 of the added tapes are still in the catalogue.").arg(m_added.size()));
    return r.ok();
}

void ImportDialog::reject()
{
    if (m_running) {
        m_cancelled = true;
        return;
    }
    if (m_finished)
        accept();
    else
        QDialog::reject();
}

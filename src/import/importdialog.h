// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File > Import...: a preview of the file, a field for each column, the lines
// that have problems, then the adds with a progress bar, Cancel and Undo.
#include "import/tapeimport.h"

#include <QDialog>

#include <memory>

struct AppContext;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTableWidget;

class ImportDialog : public QDialog {
    Q_OBJECT
public:
    ImportDialog(AppContext &context, const QByteArray &fileBytes, const QString &fileName, QWidget *parent = nullptr);
    ~ImportDialog() override;

    QComboBox *encodingOptions = nullptr;
    QComboBox *delimiterOptions = nullptr;
    QCheckBox *headerCheck = nullptr;
    QTableWidget *previewTable = nullptr;
    QVector<QComboBox *> fieldOptions; // one per file column
    QLabel *summaryLabel = nullptr;
    QListWidget *problemList = nullptr;
    QProgressBar *progressBar = nullptr;
    QPushButton *addButton = nullptr;
    QPushButton *undoButton = nullptr;
    QPushButton *cancelButton = nullptr;

    // Rows shown in the preview.
    static constexpr int PreviewRows = 8;

    const ImportPlan &plan() const { return m_plan; }
    // The tapes that were added and are still in the catalogue, with their record numbers.
    const std::vector<int32_t> &addedRecords() const { return m_added; }
    const TapeRecord &addedTape(int i) const { return m_plan.tapes[size_t(i)]; }

    // The whole reading again, with the current choices.
    void refresh();
    // Adds the good lines; Cancel stops after the tape being added.
    void addTapes();
    // Takes the added tapes away again. True when all of them went.
    bool undo();

    // Esc and the title bar's close stop a running import instead of leaving it.
    void reject() override;

private:
    void buildUi();
    void rebuildPreview();
    void showPlan();

    AppContext &m_context;
    QByteArray m_bytes;
    QVector<DelimitedRecord> m_records;
    QVector<ImportField> m_mapping;
    ImportPlan m_plan;
    std::vector<int32_t> m_added;
    bool m_running = false;
    bool m_cancelled = false;
    bool m_finished = false;
};

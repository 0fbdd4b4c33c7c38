// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File > Import...: a preview of the file, a field for each column, the
// problems found, what to do with repeated Index# numbers and with
// characters the catalogue cannot store, then the import with a progress
// bar and Cancel, and Undo.
#include "import/importsession.h"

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
    ImportDialog(AppContext &context, const ShippedLanguages &languages, QWidget *parent = nullptr);
    ~ImportDialog() override;

    // Reads the file; false with the reason when it cannot be imported at all.
    bool open(const QString &path, QString &error);

    QComboBox *encodingOptions = nullptr;
    QComboBox *delimiterOptions = nullptr;
    QCheckBox *headerCheck = nullptr;
    QTableWidget *previewTable = nullptr;
    QVector<QComboBox *> fieldOptions; // one per file column
    QLabel *summaryLabel = nullptr;
    QListWidget *problemList = nullptr;
    QComboBox *duplicateOptions = nullptr;
    QCheckBox *problemLinesCheck = nullptr;
    QCheckBox *substituteCheck = nullptr;
    QPushButton *saveSkippedButton = nullptr;
    QProgressBar *progressBar = nullptr;
    QPushButton *addButton = nullptr;
    QPushButton *undoButton = nullptr;
    QPushButton *cancelButton = nullptr;

    const ImportSession &session() const { return m_session; }
    ImportPlan::Choices choices() const;
    // The tapes that were added and are still in the catalogue, with their record numbers.
    const std::vector<int32_t> &addedRecords() const { return m_added; }
    const TapeRecord &addedTape(int i) const { return m_addedTapes[size_t(i)]; }

    // Imports the lines the choices take; Cancel adds nothing.
    void addTapes();
    // Takes the added tapes away again. True when all of them went.
    bool undo();

    // Esc and the title bar's close stop a running import instead of leaving it.
    void reject() override;

private:
    void buildUi();
    void showSession();
    void rebuildPreview();
    void showPlan();
    void saveSkipped();
    void readFailed();

    AppContext &m_context;
    ImportSession m_session;
    std::vector<int32_t> m_added;
    std::vector<TapeRecord> m_addedTapes;
    bool m_running = false;
    bool m_cancelled = false;
    bool m_finished = false;
    bool m_filling = false;
};

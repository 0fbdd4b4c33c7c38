// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File > Import...: a preview of the file, a field for each column, the
// problems found, what to do with repeated Index# numbers and with
// characters the catalogue cannot store, then the import with a progress
// bar and Cancel, and Undo.
#include "import/importcommit.h"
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
    bool load(const QString &path, QString &error);

    QComboBox *sheetOptions = nullptr; // shown for a spreadsheet of several sheets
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
    // What the import did (until it is taken back): the records added and updated.
    const std::vector<int32_t> &addedRecords() const { return m_undo.added; }
    const std::vector<int32_t> &updatedRecords() const { return m_updated; }
    const ImportUndo &importUndo() const { return m_undo; }
    // The import, or taking it back, failed past its commit: the store has
    // closed and its next open finishes the change.
    bool keptForNextOpen() const { return m_kept; }
    // Kept, or a stopped import (or taking it back) could not be undone: the
    // store has closed and its next open undoes what is left of it.
    bool closedForNextOpen() const { return m_kept || m_closed; }

    // Imports the lines the choices take, all at once; Cancel adds nothing.
    void addTapes();
    // Takes the added tapes away again. True when all of them went.
    bool undo();

    // Esc and the title bar's close stop a running import instead of leaving it.
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    void showSession();
    void rebuildPreview();
    void showPlan();
    void saveSkipped();
    void readFailed();

    AppContext &m_context;
    QLabel *m_sheetLabel = nullptr;
    ImportSession m_session;
    ImportUndo m_undo;
    std::vector<int32_t> m_updated;
    bool m_running = false;
    bool m_cancelled = false;
    bool m_finished = false;
    bool m_kept = false;
    bool m_closed = false;
    bool m_filling = false;
};

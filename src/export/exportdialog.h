// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Export Report File": which columns go into the report and in which format.
// Kept hidden between uses; the writer reads its boxes after it has closed.
#include "export/exportformat.h"

#include <QDialog>
#include <QString>
#include <QVector>

#include <array>
#include <cstdint>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class Settings;

class ExportDialog : public QDialog {
    Q_OBJECT
public:
    explicit ExportDialog(Settings &settings, QWidget *parent = nullptr);

    // The number of export columns.
    const int16_t columns = 10;
    // The format chosen with OK.
    ExportFileType fileType = ExportFileType::Csv;
    // The columns last ticked (their numbers, 0 = Index#), as the dialog would show them.
    static QVector<int> savedColumns(const Settings &settings);
    static ExportFileType fileTypeAt(int index);

    std::array<QLabel *, 2> captionLabels{};
    std::array<QGroupBox *, 2> formatFrames{};
    std::array<QCheckBox *, 10> columnChecks{};
    std::array<QRadioButton *, 3> fileFormatOptions{};
    // Thumbnails of the tapes' pictures in an HTML table; kept for the run, not in the settings.
    QCheckBox *picturesCheck = nullptr;
    bool includePictures() const;
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;
    QPushButton *helpButton = nullptr;

private:
    void buildUi();
    void loadSettings();
    void updateOk();
    void onOk();

    Settings &m_settings;
    int m_fileTypeIndex = 0;
};

#pragma once
// "Export Report File": which columns go into the report and in which format.
// Kept hidden between uses; the writer reads its boxes after it has closed.
#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class Settings;

class frmEXPORT : public QDialog {
    Q_OBJECT
public:
    explicit frmEXPORT(Settings &settings, QWidget *parent = nullptr);

    // The number of export columns.
    const int16_t columns = 10;
    // The tag of the format chosen with OK: "csv", "txt" or "html".
    QString filetype;
    // "OK" after OK, "CANCEL" after Cancel or the close box.
    QString Tag;

    // The settings key ("Export Report" section) of column box i.
    static QString ColumnKey(int i);
    static QString FileTypeTag(int index);

    std::array<QLabel *, 2> lbl{};
    std::array<QGroupBox *, 2> Fra{};
    std::array<QCheckBox *, 10> chkCOLUMN{};
    std::array<QRadioButton *, 3> optFILEFORMAT{};
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCANCEL = nullptr;
    QPushButton *cmdHELP = nullptr;

public slots:
    void reject() override;

private:
    void buildUi();
    void loadSettings();
    void updateOk();
    void onOk();

    Settings &m_settings;
    int m_fileTypeIndex = 0;
};

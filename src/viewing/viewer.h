#pragma once
// The tape viewer: one tape's full description as fixed-layout text, with
// stepping through the rows of the list it was opened from.
#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>

struct AppContext;
struct Options;
struct TapeRecord;
class TapeList;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QStatusBar;
class QPlainTextEdit;

// The description: one labelled line per field, lines joined by CR LF.
QString TapeDescription(const TapeRecord &record, const Options &options);

// What the viewer hands to the print job.
struct ViewerPrintRequest {
    QString PrintText;
    QString PrintFontName;
    int16_t PrintFontSize = 10;
    bool PrintFontBold = false;
    bool PrintFontItalic = false;
    QString Description; // "Printing " + quote + index + quote
};

class Viewer : public QDialog {
    Q_OBJECT
public:
    Viewer(AppContext &ctx, TapeList *sourceList, QWidget *parent = nullptr);
    ~Viewer() override;

    void setCurRecKey(int32_t key) { CurRecKey = key; }
    void setCurRecIdx(int32_t idx) { CurRecIdx = idx; }
    void setDisplayType(int16_t type);

    int32_t CurRecIdx = 0;
    int32_t CurRecKey = 0;
    int16_t DisplayType = 0;

    // Reaching windows above this one: the editor and the print job.
    std::function<void(int32_t key)> editTape;
    std::function<void(const ViewerPrintRequest &)> printDescription;
    // Opens the preview (tests replace it; the default shows frmPRINTPREVIEW).
    std::function<void(Viewer &)> showPreview;

    QString statusText() const;
    // The request Print would hand over for the current text and font.
    ViewerPrintRequest printRequest() const;

    QPlainTextEdit *txtVIEW = nullptr;
    QPushButton *cmdPREV = nullptr, *cmdNEXT = nullptr, *cmdEDIT = nullptr, *cmdFONT = nullptr,
                *cmdPRINTPREVIEW = nullptr, *cmdPRINT = nullptr, *cmdCANCEL = nullptr, *cmdHELP = nullptr;
    QMenuBar *menuBar = nullptr;
    QMenu *menFILE = nullptr;
    QAction *menEDIT = nullptr, *menFONT = nullptr, *menPRINTPREVIEW = nullptr, *menPRINT = nullptr,
            *menCLOSE = nullptr;
    QFrame *Line1 = nullptr, *Line2 = nullptr;
    QStatusBar *StatusBar1 = nullptr;

public slots:
    void ShowTape();
    void onNext();
    void onPrev();
    void onEdit();
    void onFont();
    void onPrint();
    void onPrintPreview();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void updateNavigation();
    void updateStatus();
    void setPreviewRunning(bool on);

    AppContext &m_ctx;
    TapeList *m_source;
    QLabel *m_status = nullptr;
    QString m_description; // as built, CR LF and all; the control shows plain line breaks
    bool m_shown = false;
};

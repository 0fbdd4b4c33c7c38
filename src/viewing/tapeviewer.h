// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tape viewer: one tape's full description as fixed-layout text, with
// stepping through the rows of the list it was opened from.
#include "viewing/pagelayout.h"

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
class PicturesPanel;

// The description: one labelled line per field, lines joined by CR LF.
QString tapeDescription(const TapeRecord &record, const Options &options);
// The description as the viewer shows it, laid out as the preview and the
// print do: CR LF and LF break lines, a lone CR is nothing, and a form feed
// shows as a marked line where the page breaks.
QString viewerText(const QString &description);

// What the viewer hands to the print job.
struct ViewerPrintRequest {
    QString printText;
    PrintFont font;
    QString description; // "Printing " + quote + index + quote
    QString jobName;     // how the print queue and a PDF's title name the job
    // What else than one tape's description is printed names itself; empty
    // texts are the description's.
    QString pdfName;
    QString printFailed;
    QString pdfFailed; // followed by the file's path
};

// Where the viewed tape comes from: a catalogue tape may be edited and
// printed, a deleted one only viewed.
enum class ViewerSource { Catalogue, Deleted };

class TapeViewer : public QDialog {
    Q_OBJECT
public:
    TapeViewer(AppContext &ctx, TapeList *sourceList, QWidget *parent = nullptr);
    ~TapeViewer() override;

    // The tape by its record key and its row in the list (from 1), and where it comes from.
    void setTape(int32_t key, int32_t row, ViewerSource source);
    // setTape(), then the viewer shown modally.
    int showTape(int32_t key, int32_t row, ViewerSource source);
    ViewerSource source() const { return m_source; }

    int32_t currentRecordIndex = 0;
    int32_t currentRecordKey = 0;

    // Reaching windows above this one: the editor and the print job.
    std::function<void(int32_t key)> editTape;
    std::function<void(const ViewerPrintRequest &)> printDescription;
    // Opens the preview (tests replace it; the default shows PrintPreviewWindow).
    std::function<void(TapeViewer &)> showPreview;

    QString statusText() const;
    // The request Print would hand over for the current text and font.
    ViewerPrintRequest printRequest() const;

    QPlainTextEdit *textView = nullptr;
    PicturesPanel *picturesPanel = nullptr; // where the opener keeps pictures
    QPushButton *previousButton = nullptr, *nextButton = nullptr, *editButton = nullptr, *fontButton = nullptr,
                *printPreviewButton = nullptr, *printButton = nullptr, *cancelButton = nullptr, *helpButton = nullptr;
    QMenuBar *menuBar = nullptr;
    QMenu *fileMenu = nullptr;
    QAction *editAction = nullptr, *fontAction = nullptr, *printPreviewAction = nullptr, *printAction = nullptr,
            *closeAction = nullptr;
    QFrame *upperRule = nullptr, *lowerRule = nullptr;
    QStatusBar *statusLine = nullptr;

public slots:
    // Shows the record of currentRecordKey again.
    void loadCurrentTape();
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
    TapeList *m_list;
    ViewerSource m_source = ViewerSource::Catalogue;
    QLabel *m_status = nullptr;
    QString m_description; // as built, CR LF and all; the control shows plain line breaks
    bool m_shown = false;
};

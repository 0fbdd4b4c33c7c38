// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print preview: a text laid out on pages the size of the current
// printer's paper, shown one page at a time.
#include "platformwidgets/printerdevice.h"
#include "viewing/pagelayout.h"

#include <QDialog>
#include <QPicture>
#include <QPointF>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class PrinterDevice;
class QAccessibleInterface;
class QLabel;
class QPushButton;
class QScrollBar;
class QStatusBar;
class PreviewPageView;

// Gives the page view its accessible interface; for QAccessible::installFactory.
QAccessibleInterface *previewAccessibleFactory(const QString &className, QObject *object);

class PrintPreviewWindow : public QDialog {
    Q_OBJECT
public:
    // metrics: the printer whose paper and metrics are used; the current
    // printer when null.
    explicit PrintPreviewWindow(QWidget *parent = nullptr, PrinterDevice *metrics = nullptr);
    ~PrintPreviewWindow() override;

    QString previewBodyText;
    PrintFont previewFont;

    float marginLeft = 1440, marginTop = 1440, marginRight = 720, marginBottom = 1440;

    // Print runs this (the viewer's Print) and then closes the preview.
    std::function<void()> print;
    // False where the opener offers no printing.
    bool printAllowed = true;

    // Lays out previewBodyText on the page surfaces; runs once, on load.
    void printText();
    // Pages the opener drew itself (labels), shown instead of a laid-out text;
    // paper in twips.
    void setPages(std::vector<std::unique_ptr<QPicture>> pages, QSizeF paper);
    UnprintableMargins unprintableMargins() const;

    int pageCount() const { return int(m_pages.size()); }
    int currentPage() const { return m_current; }
    const QPicture &page(int i) const { return *m_pages[size_t(i)]; }
    QSizeF paperSize() const { return m_paper; }
    QString statusText() const;
    void setPage(int index);

    // Zoom: 1 shows the page at its real size. Fit width follows the window's width.
    static constexpr double MinimumZoom = 0.25, MaximumZoom = 4.0, ZoomStep = 1.25;
    double zoom() const { return m_zoom; }
    bool fitsWidth() const { return m_fitWidth; }
    void setZoom(double zoom);
    void zoomBy(double factor);
    void fitWidth();

    QPushButton *zoomInButton = nullptr, *zoomOutButton = nullptr, *fitWidthButton = nullptr;
    QPushButton *previousPageButton = nullptr, *nextPageButton = nullptr, *printButton = nullptr,
                *closeButton = nullptr, *helpButton = nullptr;
    QScrollBar *horizontalScroll = nullptr, *verticalScroll = nullptr;
    QStatusBar *statusLine = nullptr;

    void setVisible(bool visible) override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    friend class PreviewPageView;
    void load();
    void updateButtons();
    void updateScrollRanges();
    void viewResized();
    void applyZoom(double zoom);
    // Zooms keeping the page's point under the view's point at (x, y).
    void zoomAround(double factor, QPointF at);
    // Scrolls by delta twips; past the page's top or end it goes on to the page before or after.
    void scrollOnward(int delta);
    double fitWidthZoom() const;
    void updateZoomLabel();

    PrinterDevice *m_metrics = nullptr;
    std::unique_ptr<PrinterDevice> m_ownMetrics;
    std::vector<std::unique_ptr<QPicture>> m_pages;
    QSizeF m_paper;
    int m_current = 0;
    bool m_loaded = false;
    bool m_givenPages = false;
    PreviewPageView *m_view = nullptr;
    QLabel *m_status = nullptr;
    QLabel *m_zoomLabel = nullptr;
    double m_zoom = 1.0;
    bool m_fitWidth = false;
};

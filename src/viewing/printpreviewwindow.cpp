// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewing/printpreviewwindow.h"

#include "platformwidgets/controls.h"
#include "viewing/pagelayout.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// Page surfaces that record what the layout draws; measuring is the printer's.
class PreviewSurfaces : public PrinterDevice {
public:
    // Opens the first picture at once, because the layout calls newPage only from the second page
    // on. Both references must outlive this object.
    PreviewSurfaces(PrinterDevice &metrics, std::vector<std::unique_ptr<QPicture>> &pages)
        : m_metrics(metrics),
          m_pages(pages)
    {
        open();
    }
    // A picture's recording is complete only once its painter has ended, so the last page depends
    // on this.
    ~PreviewSurfaces() override { m_painter.end(); }

    // Sets the font on the measuring device as well, so that the widths used for wrapping belong
    // to the font that is drawn.
    void setFont(const QString &name, int pointSize, bool bold, bool italic) override
    {
        m_metrics.setFont(name, pointSize, bold, italic);
        m_font = QFont(name);
        // A picture writes the family out; give it the one actually used.
        if (m_font.families().isEmpty() || m_font.families().constFirst().isEmpty())
            m_font.setFamilies({QFontInfo(m_font).family()});
        // Qt rejects point sizes of zero or less, so the smallest passed on is 1.
        m_font.setPointSize(pointSize > 0 ? pointSize : 1);
        m_font.setBold(bold);
        m_font.setItalic(italic);
        m_painter.setFont(m_font);
    }
    double textWidth(const QString &text) override { return m_metrics.textWidth(text); }
    double textHeight(const QString &text) override { return m_metrics.textHeight(text); }
    void drawText(double x, double y, const QString &text) override
    {
        // The layout gives the top of the text in twips, while QPainter wants the baseline in the
        // picture's units. At 96 dpi a y of 1440 becomes 96, plus the ascent, which is measured
        // for the same picture.
        const double s = scale();
        const QFontMetricsF fm(m_font, m_pages.back().get());
        m_painter.drawText(QPointF(x * s, y * s + fm.ascent()), text);
    }
    void newPage() override
    {
        // The painter must let go of the finished picture before it can begin on another.
        m_painter.end();
        open();
    }
    QSizeF printableSize() const override { return m_metrics.printableSize(); }
    QPointF printableOffset() const override { return m_metrics.printableOffset(); }
    QSizeF paperSize() const override { return m_metrics.paperSize(); }

private:
    double scale() const { return double(m_pages.back()->logicalDpiX()) / 1440.0; }
    void open()
    {
        // Each picture has its own heap allocation, so the painter's target stays put when the
        // vector grows.
        m_pages.push_back(std::make_unique<QPicture>());
        m_painter.begin(m_pages.back().get());
        // Beginning on a new device resets the painter, so font and pen are set again for each
        // page.
        m_painter.setFont(m_font);
        // Ink on paper: the page is white in every theme.
        m_painter.setPen(Qt::black);
    }

    PrinterDevice &m_metrics;
    std::vector<std::unique_ptr<QPicture>> &m_pages;
    QPainter m_painter;
    QFont m_font;
};

} // namespace

// Shows the current page at minus the scroll values, at the window's zoom,
// as white paper with an edge on the window's dark background.
class PreviewPageView : public QWidget {
    Q_OBJECT
public:
    explicit PreviewPageView(PrintPreviewWindow *owner) : QWidget(owner), m_owner(owner)
    {
        setObjectName(QStringLiteral("pageView"));
        setAutoFillBackground(false);
        setFocusPolicy(Qt::WheelFocus);
    }
    // Links paper and screen: at 96 dpi a pixel is 15 twips at zoom 1 and 7.5 at zoom 2. It reads
    // the owner's current zoom, so callers that need the old scale must fetch it before changing
    // that.
    double twipsPerPixel() const { return 1440.0 / (double(logicalDpiX()) * m_owner->m_zoom); }
    QSize pagePixels() const
    {
        const double t = twipsPerPixel();
        return {int(m_owner->m_paper.width() / t + 0.5), int(m_owner->m_paper.height() / t + 0.5)};
    }
    // Where the page's top-left corner is drawn: centred while it is narrower than the view.
    QPointF pageOrigin() const
    {
        const double t = twipsPerPixel();
        const QSize page = pagePixels();
        // Centring divides whole numbers, so the page starts on a whole pixel. Scroll values are
        // twips: at 15 twips a pixel, a value of 1500 draws the page 100 pixels further left.
        const double x
            = page.width() < width() ? (width() - page.width()) / 2 : -m_owner->horizontalScroll->value() / t;
        const double y
            = page.height() < height() ? (height() - page.height()) / 2 : -m_owner->verticalScroll->value() / t;
        return {x, y};
    }

protected:
    // The scroll ranges and the fitted zoom depend on this widget's size, not the window's, so the
    // owner is told from here.
    void resizeEvent(QResizeEvent *) override { m_owner->viewResized(); }
    void wheelEvent(QWheelEvent *event) override
    {
        // A wheel notch is 120 units, so a delta of 240 makes two steps.
        const QPoint steps = event->angleDelta() / 120;
        if (event->modifiers() & Qt::ControlModifier) {
            // The point under the mouse stays under it.
            for (int i = 0; i < qAbs(steps.y()); ++i)
                m_owner->zoomAround(steps.y() > 0 ? PrintPreviewWindow::ZoomStep : 1.0 / PrintPreviewWindow::ZoomStep,
                                    event->position());
        } else {
            // Three lines a notch, as text views scroll; Shift or a sideways wheel moves across.
            const bool across = (event->modifiers() & Qt::ShiftModifier) || steps.y() == 0;
            QScrollBar *bar = across ? m_owner->horizontalScroll : m_owner->verticalScroll;
            const int notches = steps.y() != 0 ? steps.y() : steps.x();
            // Sideways movement simply stops at the bar's ends. Vertical movement goes through
            // scrollOnward, which can turn the page.
            if (across)
                bar->setValue(bar->value() - notches * 3 * bar->singleStep());
            else
                m_owner->scrollOnward(-notches * 3 * bar->singleStep());
        }
        event->accept();
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Dark));
        // Until the pages are loaded there is only background to paint.
        if (m_owner->m_pages.empty())
            return;
        const QPointF origin = pageOrigin();
        const QRectF paper(origin, QSizeF(pagePixels()));
        p.fillRect(paper.translated(3, 3), QColor(0, 0, 0, 90)); // a shadow lifts it off the background
        p.fillRect(paper, Qt::white);
        p.setPen(QColor(96, 96, 96));
        p.drawRect(paper.adjusted(-0.5, -0.5, 0.5, 0.5));
        const QPicture &pic = *m_owner->m_pages[size_t(m_owner->m_current)];
        // Clip and origin are in widget pixels, so both are set before the scaling below changes
        // the units.
        p.setClipRect(paper);
        p.translate(origin);
        const double zoom = m_owner->m_zoom;
        // Maps the picture's own resolution to the screen's and applies the zoom: a 96 dpi picture
        // on a 96 dpi screen at zoom 1.5 is drawn 1.5 times as large.
        p.scale(zoom * double(logicalDpiX()) / double(pic.logicalDpiX()),
                zoom * double(logicalDpiY()) / double(pic.logicalDpiY()));
        p.drawPicture(0, 0, pic);
    }

private:
    friend class PageViewAccessible;
    PrintPreviewWindow *m_owner;
};

// A screen reader meets the page as a picture named by its number.
class PageViewAccessible : public QAccessibleWidget {
public:
    explicit PageViewAccessible(PreviewPageView *view) : QAccessibleWidget(view, QAccessible::Graphic) { }
    QString text(QAccessible::Text t) const override
    {
        const PrintPreviewWindow *owner = static_cast<PreviewPageView *>(widget())->m_owner;
        switch (t) {
        // Reads the status label, so the spoken name follows setPage, for example "Page 2 of 5".
        case QAccessible::Name: return owner->statusText();
        case QAccessible::Description: return PrintPreviewWindow::tr("The page as it will be printed");
        default: return QAccessibleWidget::text(t);
        }
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }
};

// A factory for Qt's accessibility lookup. Returning null for other classes leaves them to the
// remaining factories.
QAccessibleInterface *previewAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("PreviewPageView"))
        if (auto *v = qobject_cast<PreviewPageView *>(object))
            return new PageViewAccessible(v);
    return nullptr;
}

// Builds the widgets and their connections only; pages are laid out when the window is first
// shown. The metrics device is borrowed and may be null, in which case load creates one.
PrintPreviewWindow::PrintPreviewWindow(QWidget *parent, PrinterDevice *metrics) : QDialog(parent), m_metrics(metrics)
{
    setObjectName(QStringLiteral("printPreviewWindow"));
    setWindowTitle(tr("Print Preview"));

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(6, 6, 6, 6);
    buttons->setSpacing(6);
    auto button = [this, buttons](const char *name, const QString &caption) {
        return namedButton(this, QString::fromLatin1(name), caption, buttons);
    };
    previousPageButton = button("previousPageButton", tr("Previous Page"));
    nextPageButton = button("nextPageButton", tr("Next Page"));
    buttons->addSpacing(12);
    zoomOutButton = button("zoomOutButton", tr("Zoom Out"));
    zoomInButton = button("zoomInButton", tr("Zoom In"));
    fitWidthButton = button("fitWidthButton", tr("Fit Width"));
    buttons->addStretch(1);
    printButton = button("printButton", tr("&Print"));
    closeButton = button("closeButton", tr("Close"));
    helpButton = button("helpButton", tr("&Help"));
    helpButton->setEnabled(false);
    outer->addLayout(buttons);

    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    m_view = new PreviewPageView(this);
    horizontalScroll = new QScrollBar(Qt::Horizontal, this);
    horizontalScroll->setObjectName(QStringLiteral("horizontalScroll"));
    verticalScroll = new QScrollBar(Qt::Vertical, this);
    verticalScroll->setObjectName(QStringLiteral("verticalScroll"));
    horizontalScroll->setAccessibleName(tr("Scroll the page sideways"));
    verticalScroll->setAccessibleName(tr("Scroll the page up and down"));
    for (QScrollBar *s : {horizontalScroll, verticalScroll}) {
        // Scroll values are twips, so a step is a twelfth of an inch of paper, or 8 pixels at 96
        // dpi and zoom 1.
        s->setSingleStep(120);
        s->setPageStep(1000);
        s->setTracking(true);
        // The bars move nothing themselves: a new value repaints the view, which reads it in
        // pageOrigin.
        connect(s, &QScrollBar::valueChanged, m_view, qOverload<>(&QWidget::update));
    }
    grid->addWidget(m_view, 0, 0);
    grid->addWidget(verticalScroll, 0, 1);
    grid->addWidget(horizontalScroll, 1, 0);
    outer->addLayout(grid, 1);

    statusLine = new QStatusBar(this);
    statusLine->setObjectName(QStringLiteral("statusLine"));
    m_status = new QLabel(statusLine);
    m_status->setObjectName(QStringLiteral("panelStatus"));
    statusLine->addWidget(m_status, 1);
    m_zoomLabel = new QLabel(statusLine);
    m_zoomLabel->setObjectName(QStringLiteral("panelZoom"));
    statusLine->addPermanentWidget(m_zoomLabel);
    outer->addWidget(statusLine);

    connect(previousPageButton, &QPushButton::clicked, this, [this] { setPage(m_current - 1); });
    connect(nextPageButton, &QPushButton::clicked, this, [this] { setPage(m_current + 1); });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(zoomInButton, &QPushButton::clicked, this, [this] { zoomBy(ZoomStep); });
    connect(zoomOutButton, &QPushButton::clicked, this, [this] { zoomBy(1.0 / ZoomStep); });
    connect(fitWidthButton, &QPushButton::clicked, this, &PrintPreviewWindow::fitWidth);
    // Ctrl++ is Ctrl+= on most keyboards, and Ctrl++ on the keypad.
    for (const QKeySequence &key : {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}) {
        auto *zoomIn = new QShortcut(key, this);
        connect(zoomIn, &QShortcut::activated, this, [this] { zoomBy(ZoomStep); });
    }
    auto *zoomOut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus), this);
    connect(zoomOut, &QShortcut::activated, this, [this] { zoomBy(1.0 / ZoomStep); });
    // Needs the zoom label and both zoom buttons, so it comes after they are created.
    updateZoomLabel();
    // The callback runs before the dialog is accepted, and the window closes even when no callback
    // is set.
    connect(printButton, &QPushButton::clicked, this, [this] {
        if (print)
            print();
        accept();
    });
}

PrintPreviewWindow::~PrintPreviewWindow() = default;

UnprintableMargins PrintPreviewWindow::unprintableMargins() const
{
    // The leading :: selects the free function, which this method's own name would otherwise hide.
    // Without a device the margins are default ones.
    return m_metrics ? ::unprintableMargins(*m_metrics) : UnprintableMargins{};
}

// Loads on the first show only, and before the window appears, so that its size and first page are
// ready.
void PrintPreviewWindow::setVisible(bool visible)
{
    if (visible && !m_loaded)
        load();
    QDialog::setVisible(visible);
}

void PrintPreviewWindow::load()
{
    m_loaded = true;
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    // Pages handed in through setPages bring their own paper size, so neither a printer nor a
    // layout is needed for them.
    if (!m_givenPages) {
        if (!m_metrics) {
            m_ownMetrics = std::make_unique<QtPrinterDevice>(currentPrinter());
            // m_metrics only points at the device; m_ownMetrics keeps it alive.
            m_metrics = m_ownMetrics.get();
        }
        // In twips: one inch, except half an inch at the right, the same figures as in
        // printJobLayoutRules.
        marginLeft = 1440;
        marginTop = 1440;
        marginRight = 720;
        marginBottom = 1440;
        m_paper = m_metrics->paperSize();
        printText();
    }
    m_current = 0;
    horizontalScroll->setValue(0);
    verticalScroll->setValue(0);
    printButton->setEnabled(printAllowed);

    // As wide as a page plus the vertical scroll bar, never wider than the screen.
    const QSize page = m_view->pagePixels();
    QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
    // The height the window wants for the rows around the view; it is added to the page's height
    // below.
    const int chrome = sizeHint().height() - m_view->sizeHint().height();
    const int w = qMin(page.width() + verticalScroll->sizeHint().width(), avail.width());
    const int h
        = qMin(page.height() + horizontalScroll->sizeHint().height() + qMax(chrome, 0), avail.height() * 9 / 10);
    // Height is capped at nine tenths of the available screen, for example 972 of 1080 pixels, and
    // width at all of it.
    resize(w, h);
    move(avail.center() - QPoint(w / 2, h / 2));

    QGuiApplication::restoreOverrideCursor();
    setPage(0);
}

// The surfaces append to m_pages, so the old pages go first. When this returns, their destructor
// ends the painter and completes the last page. Even an empty text gives one labelled page.
void PrintPreviewWindow::printText()
{
    m_pages.clear();
    PreviewSurfaces surfaces(*m_metrics, m_pages);
    PageLayoutRules rules = previewLayoutRules(*m_metrics, marginLeft, marginTop, marginRight, marginBottom);
    // The rule function leaves the font at its defaults, so it is filled in before the layout
    // measures anything.
    rules.font = previewFont;
    layOutPages(surfaces, previewBodyText, rules);
}

// Takes ownership of the pages and makes load skip the layout. Call it before the first show,
// since load runs once and takes the window size and page count from what is set here.
void PrintPreviewWindow::setPages(std::vector<std::unique_ptr<QPicture>> pages, QSizeF paper)
{
    m_pages = std::move(pages);
    // At least one picture must exist, because painting indexes m_pages with m_current.
    if (m_pages.empty())
        m_pages.push_back(std::make_unique<QPicture>());
    m_paper = paper;
    m_givenPages = true;
}

QString PrintPreviewWindow::statusText() const
{
    return m_status->text();
}

void PrintPreviewWindow::setPage(int index)
{
    const int last = qMax(0, pageCount() - 1);
    // The index counts from 0 and is clamped, so the buttons need no check of their own: asking
    // for 7 of 5 pages shows index 4, labelled 5.
    m_current = qBound(0, index, last);
    horizontalScroll->setValue(0);
    verticalScroll->setValue(0);
    m_status->setText(tr("Page ") + QString::number(m_current + 1) + tr(" of ") + QString::number(pageCount()));
    updateButtons();
    m_view->update();
}

void PrintPreviewWindow::updateButtons()
{
    nextPageButton->setEnabled(m_current < pageCount() - 1);
    previousPageButton->setEnabled(m_current > 0);
}

// A range is the part of the paper that the view cannot show, in twips. Paper 12240 wide in a 600
// pixel view at 15 twips a pixel leaves 3240. Paper smaller than the view gives a negative rest
// and so a range of 0.
void PrintPreviewWindow::updateScrollRanges()
{
    const double t = m_view->twipsPerPixel();
    // Less than a pixel left over is rounding, not something to scroll to.
    auto range = [t](double page, int pixels) {
        const double rest = page - pixels * t;
        return rest < t ? 0 : int(rest);
    };
    const int hRange = range(m_paper.width(), m_view->width());
    const int vRange = range(m_paper.height(), m_view->height());
    horizontalScroll->setRange(0, hRange);
    verticalScroll->setRange(0, vRange);
    horizontalScroll->setEnabled(hRange > 0);
    verticalScroll->setEnabled(vRange > 0);
}

void PrintPreviewWindow::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    updateScrollRanges();
}

// Choosing a zoom ends fit-width mode, so a later resize keeps the chosen value.
void PrintPreviewWindow::setZoom(double zoom)
{
    m_fitWidth = false;
    applyZoom(zoom);
}

void PrintPreviewWindow::zoomBy(double factor)
{
    setZoom(m_zoom * factor);
}

void PrintPreviewWindow::fitWidth()
{
    // Stays set so that viewResized fits the page again whenever the view changes size.
    m_fitWidth = true;
    applyZoom(fitWidthZoom());
}

double PrintPreviewWindow::fitWidthZoom() const
{
    // Without a paper width the division below would be by zero.
    if (m_paper.width() <= 0)
        return 1.0;
    // The page's width in pixels at 100%, a small edge left either side.
    const double page = m_paper.width() * double(m_view->logicalDpiX()) / 1440.0;
    const int room = m_view->width() - 2 * 8;
    // At 96 dpi, paper 12240 wide is 816 pixels, so a view of 832 less 8 on either side gives
    // exactly 1.0. A view too narrow for the edges keeps the current zoom.
    return room > 0 ? double(room) / page : m_zoom;
}

void PrintPreviewWindow::applyZoom(double zoom)
{
    // The spot at the view's centre stays there; a page that fitted the view
    // keeps its middle across and its top in view.
    const double oldT = m_view->twipsPerPixel();
    // Page size, scale and centre are taken before m_zoom changes, because all of them derive from
    // it.
    const QSize oldPage = m_view->pagePixels();
    const double cx = oldPage.width() <= m_view->width() ? m_paper.width() / 2
                                                         : horizontalScroll->value() + m_view->width() / 2.0 * oldT;
    const bool top = oldPage.height() <= m_view->height();
    const double cy = verticalScroll->value() + m_view->height() / 2.0 * oldT;
    m_zoom = qBound(MinimumZoom, zoom, MaximumZoom);
    // Ranges come before values: a scroll bar clamps to its range, so the old range could cut the
    // new position short.
    updateScrollRanges();
    const double t = m_view->twipsPerPixel();
    // Example: value 3000 in a 600 pixel view at 15 twips a pixel puts the centre at 7500.
    // Doubling the zoom makes it 7.5 twips, and the new value is 7500 - 2250 = 5250.
    horizontalScroll->setValue(int(cx - m_view->width() / 2.0 * t));
    verticalScroll->setValue(top ? 0 : int(cy - m_view->height() / 2.0 * t));
    updateZoomLabel();
    m_view->update();
}

void PrintPreviewWindow::zoomAround(double factor, QPointF at)
{
    m_fitWidth = false;
    const double oldT = m_view->twipsPerPixel();
    const QPointF origin = m_view->pageOrigin();
    // The paper position under the mouse, in twips. Going through pageOrigin makes this right for
    // a centred page as well as a scrolled one.
    const double px = (at.x() - origin.x()) * oldT, py = (at.y() - origin.y()) * oldT;
    m_zoom = qBound(MinimumZoom, m_zoom * factor, MaximumZoom);
    updateScrollRanges();
    const double t = m_view->twipsPerPixel();
    // Example: value 3000 with the mouse at 200 and 15 twips a pixel is paper position 6000; at
    // twice the zoom the value becomes 6000 - 1500 = 4500. Near the paper's edges the bar's range
    // limits this, and the point may shift.
    horizontalScroll->setValue(int(px - at.x() * t));
    verticalScroll->setValue(int(py - at.y() * t));
    updateZoomLabel();
    m_view->update();
}

// Moves within the page and turns it only when the bar already stands at its end. A step that
// reaches the end stops there, and the next one turns the page. If the whole page fits, both ends
// coincide and every step turns. On the first and last page the bar just stays at its end.
void PrintPreviewWindow::scrollOnward(int delta)
{
    QScrollBar *v = verticalScroll;
    if (delta > 0 && v->value() >= v->maximum() && m_current < pageCount() - 1) {
        setPage(m_current + 1);
    } else if (delta < 0 && v->value() <= v->minimum() && m_current > 0) {
        setPage(m_current - 1);
        // setPage scrolls to the top, so going back has to move to the bottom afterwards to read
        // on without a jump.
        v->setValue(v->maximum());
    } else {
        v->setValue(v->value() + delta);
    }
}

void PrintPreviewWindow::updateZoomLabel()
{
    m_zoomLabel->setText(QString::number(qRound(m_zoom * 100)) + QLatin1Char('%'));
    // applyZoom and zoomAround clamp to these same limits, so a button is disabled exactly when it
    // could change nothing.
    zoomInButton->setEnabled(m_zoom < MaximumZoom);
    zoomOutButton->setEnabled(m_zoom > MinimumZoom);
}

void PrintPreviewWindow::viewResized()
{
    // In fit-width mode a new size means a new zoom, and applyZoom updates the ranges itself.
    if (m_fitWidth)
        applyZoom(fitWidthZoom());
    else
        updateScrollRanges();
}

void PrintPreviewWindow::keyPressEvent(QKeyEvent *event)
{
    QScrollBar *v = verticalScroll;
    // A screenful less a little, so a line at the edge is seen twice.
    const int screenful = qMax(v->singleStep(), int(m_view->height() * m_view->twipsPerPixel()) - 2 * v->singleStep());
    // With 600 pixels at 15 twips a screenful is 9000 less two steps of 120, so 8760. Only the
    // page keys go through scrollOnward and can turn the page; Home, End and the arrows stay on
    // the current one.
    switch (event->key()) {
    case Qt::Key_PageDown: scrollOnward(screenful); break;
    case Qt::Key_PageUp: scrollOnward(-screenful); break;
    case Qt::Key_Home:
        v->setValue(v->minimum());
        horizontalScroll->setValue(horizontalScroll->minimum());
        break;
    case Qt::Key_End: v->setValue(v->maximum()); break;
    case Qt::Key_Down: v->setValue(v->value() + v->singleStep()); break;
    case Qt::Key_Up: v->setValue(v->value() - v->singleStep()); break;
    // Other keys go to QDialog, which closes the window on Escape; returning here leaves
    // acceptance of the event to it.
    default: QDialog::keyPressEvent(event); return;
    }
    event->accept();
}

#include "printpreviewwindow.moc"

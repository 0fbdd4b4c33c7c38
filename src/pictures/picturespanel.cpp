// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/picturespanel.h"

#include "files/filelayer.h"
#include "pictures/picturestore.h"
#include "platformwidgets/controls.h"
#include "platformwidgets/prompter.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Big enough to look at closely, small enough that a huge photo never fills memory.
constexpr int FullViewSize = 4096;

// Draws a grey square with a red cross. refresh uses it when a thumbnail comes back null, so the
// picture keeps its place in the list and the rows still match the pictures.
QIcon brokenIcon()
{
    QPixmap p(ThumbnailSize, ThumbnailSize);
    p.fill(QColor(230, 230, 230));
    QPainter painter(&p);
    painter.setPen(QPen(QColor(180, 40, 40), 6));
    painter.drawLine(40, 40, ThumbnailSize - 40, ThumbnailSize - 40);
    painter.drawLine(ThumbnailSize - 40, 40, 40, ThumbnailSize - 40);
    return QIcon(p);
}

// Gives the paths of the local files among the dropped URLs. Web addresses are left out, so a drop
// of links alone gives an empty list and eventFilter does not take it.
QStringList droppedFiles(const QMimeData *data)
{
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl &url : data->urls())
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    return files;
}

} // namespace

// The panel works in one of two ways. While m_record is 0 the chosen paths gather in m_waiting,
// until attach hands them to the store; with another number each change goes to the store at once.
// Both rely on a list row being the index of the same picture in m_waiting or in m_store.pictures,
// which is why the handlers call refresh after a change.
PicturesPanel::PicturesPanel(PictureStore &store, Prompter &prompter, QWidget *parent)
    : QWidget(parent),
      m_store(store),
      m_prompter(prompter)
{
    setObjectName(QStringLiteral("picturesPanel"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *caption = new QLabel(tr("Pictures (drop files here):"), this);
    outer->addWidget(caption);
    thumbnailList = new QListWidget(this);
    thumbnailList->setObjectName(QStringLiteral("thumbnailList"));
    caption->setBuddy(thumbnailList);
    thumbnailList->setAccessibleName(tr("Pictures"));
    thumbnailList->setViewMode(QListView::IconMode);
    thumbnailList->setFlow(QListView::LeftToRight);
    thumbnailList->setWrapping(false);
    thumbnailList->setIconSize(QSize(ThumbnailSize / 2, ThumbnailSize / 2));
    // The user cannot drag the items about, so the order on screen changes only through
    // moveCurrent, which changes the stored order too.
    thumbnailList->setMovement(QListView::Static);
    // The height is that of the icon plus 48 pixels, shared by the text below it and the scroll
    // bar.
    thumbnailList->setFixedHeight(ThumbnailSize / 2 + 48);
    thumbnailList->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    outer->addWidget(thumbnailList);
    auto *buttons = new QHBoxLayout;
    addButton = namedButton(this, QStringLiteral("addPictureButton"), tr("A&dd Picture..."), buttons);
    removeButton = namedButton(this, QStringLiteral("removePictureButton"), tr("Remove Picture"), buttons);
    captionButton = namedButton(this, QStringLiteral("captionButton"), tr("Caption..."), buttons);
    moveLeftButton = namedButton(this, QStringLiteral("moveLeftButton"), tr("Move Left"), buttons);
    moveRightButton = namedButton(this, QStringLiteral("moveRightButton"), tr("Move Right"), buttons);
    buttons->addStretch(1);
    outer->addLayout(buttons);
    acceptDropsOn(this);

    connect(addButton, &QPushButton::clicked, this, [this] {
        OpenFileRequest ask;
        ask.filters = {tr("Pictures") + QStringLiteral("|*.png;*.jpg;*.jpeg;*.webp;*.gif;*.bmp"),
                       tr("All Files") + QStringLiteral("|*")};
        const QString file = m_prompter.openFileName(this, ask);
        if (!file.isEmpty())
            addFiles({file});
    });
    connect(removeButton, &QPushButton::clicked, this, [this] {
        const int row = thumbnailList->currentRow();
        if (row < 0)
            return;
        if (m_record == 0) {
            m_waiting.removeAt(row);
        } else {
            QString error;
            if (!m_store.remove(m_record, row, error))
                report(error);
        }
        // Runs after a failed removal too, so the list shows what the store really holds.
        refresh();
    });
    connect(captionButton, &QPushButton::clicked, this, [this] {
        const int row = thumbnailList->currentRow();
        // Captions are kept by the store, while m_waiting holds bare paths, so a picture that is
        // still waiting cannot be given one.
        if (row < 0 || m_record == 0)
            return;
        QString caption;
        if (!m_prompter.input(this, tr("Caption"), tr("Caption of the picture:"),
                              m_store.pictures(m_record).value(row).caption, caption))
            return;
        QString error;
        if (!m_store.setCaption(m_record, row, caption, error))
            report(error);
        refresh();
        // refresh has emptied and refilled the list, so the row is made current again.
        thumbnailList->setCurrentRow(row);
    });
    connect(moveLeftButton, &QPushButton::clicked, this, [this] { moveCurrent(-1); });
    connect(moveRightButton, &QPushButton::clicked, this, [this] { moveCurrent(1); });
    connect(thumbnailList, &QListWidget::currentRowChanged, this, &PicturesPanel::updateButtons);
    connect(thumbnailList, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { showPicture(thumbnailList->row(item)); });
    refresh();
}

// Switches to another record and forgets the waiting files. To keep those, attach must be called
// instead.
void PicturesPanel::setRecord(int32_t record)
{
    m_record = record;
    m_waiting.clear();
    refresh();
}

// Gives the waiting files to a record that now has a number. m_record is set first, so addFiles
// takes its store branch. The panel must be editable here: addFiles returns at once when it is
// not, and m_waiting has been emptied by then.
void PicturesPanel::attach(int32_t record)
{
    const QStringList files = m_waiting;
    m_waiting.clear();
    m_record = record;
    addFiles(files);
}

// Only the buttons need updating, as addFiles and eventFilter look at m_editable themselves.
void PicturesPanel::setEditable(bool on)
{
    m_editable = on;
    updateButtons();
}

void PicturesPanel::report(const QString &error)
{
    m_prompter.message(window(), QString(), error, PromptIcon::Warning, PromptButtons::Ok);
}

// Takes the files one by one: a file that fails is reported and left out, and the rest still go
// in. The last picture in the list becomes the current one.
void PicturesPanel::addFiles(const QStringList &paths)
{
    if (!m_editable)
        return;
    for (const QString &path : paths) {
        QString error;
        if (m_record == 0) {
            // Checked now, so the user hears of a wrong file while choosing it
            // (through the checked open: a pipe or device is never read).
            FileLayer files;
            QString why;
            const std::unique_ptr<QIODevice> file = files.openForReading(path, why);
            QImageReader reader(file.get(), QFileInfo(path).suffix().toLatin1());
            // The file must open, be of a kind the reader knows and give a size. The image itself
            // is not read at this point.
            if (!file || reader.format().isEmpty() || !reader.size().isValid()) {
                report(tr("\"%1\" is not a picture Vondle can read (PNG, JPEG, WebP and the other kinds Qt reads).")
                           .arg(QFileInfo(path).fileName()));
                continue;
            }
            // Only the path is kept, so the file has to stay in place until attach passes it to
            // the store.
            m_waiting.append(path);
        } else if (!m_store.add(m_record, path, QString(), error)) {
            report(error);
        }
    }
    refresh();
    // With no pictures this is row -1, which means no current picture.
    thumbnailList->setCurrentRow(thumbnailList->count() - 1);
}

void PicturesPanel::moveCurrent(int by)
{
    const int row = thumbnailList->currentRow();
    const int to = row + by;
    // The row is tested as well as the target: with nothing current, -1 + 1 would give 0, which
    // looks like a good target. With three pictures, moving row 2 right gives 3 and is refused.
    if (row < 0 || to < 0 || to >= thumbnailList->count())
        return;
    if (m_record == 0) {
        m_waiting.move(row, to);
    } else {
        QString error;
        if (!m_store.move(m_record, row, to, error))
            report(error);
    }
    refresh();
    // The moved picture stays current, so pressing the button again carries it further.
    thumbnailList->setCurrentRow(to);
}

// Rebuilds the whole list from m_waiting or from the store. This drops the current row, so a
// caller that wants one sets it afterwards.
void PicturesPanel::refresh()
{
    thumbnailList->clear();
    auto add = [this](const QImage &thumb, const QString &name, const QString &caption, const QString &problem) {
        auto *item = new QListWidgetItem(thumbnailList);
        item->setIcon(thumb.isNull() ? brokenIcon() : QIcon(QPixmap::fromImage(thumb)));
        item->setText(caption.isEmpty() ? name : caption);
        item->setToolTip(problem.isEmpty() ? name : problem);
        // A screen reader cannot convey the red cross, so the reason is read out in place of the
        // name or caption.
        item->setData(Qt::AccessibleTextRole, problem.isEmpty() ? item->text() : problem);
    };
    if (m_record == 0) {
        for (const QString &file : std::as_const(m_waiting)) {
            QString problem;
            add(readPicture(file, QSize(ThumbnailSize, ThumbnailSize), problem), QFileInfo(file).fileName(), QString(),
                problem);
        }
    } else {
        for (const TapePicture &p : m_store.pictures(m_record)) {
            QString problem;
            add(m_store.thumbnail(m_record, p, problem), p.file, p.caption, problem);
        }
    }
    updateButtons();
}

// Keeps the buttons in step with the current row, the record and m_editable. With three pictures,
// row 0 can only move right and row 2 only left; with no current row just adding is possible.
void PicturesPanel::updateButtons()
{
    const int row = thumbnailList->currentRow();
    addButton->setEnabled(m_editable && m_store.usable());
    removeButton->setEnabled(m_editable && row >= 0);
    captionButton->setEnabled(m_editable && row >= 0 && m_record != 0);
    moveLeftButton->setEnabled(m_editable && row > 0);
    moveRightButton->setEnabled(m_editable && row >= 0 && row < thumbnailList->count() - 1);
}

// Makes this panel the event filter of the given widget, so files dropped there are added here.
// The constructor does the same for the panel itself.
void PicturesPanel::acceptDropsOn(QWidget *window)
{
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

bool PicturesPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both events.
        auto *e = static_cast<QDragMoveEvent *>(event);
        if (m_editable && !droppedFiles(e->mimeData()).isEmpty()) {
            e->acceptProposedAction();
            return true;
        }
    } else if (event->type() == QEvent::Drop) {
        auto *e = static_cast<QDropEvent *>(event);
        const QStringList files = droppedFiles(e->mimeData());
        if (m_editable && !files.isEmpty()) {
            e->acceptProposedAction();
            addFiles(files);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PicturesPanel::showPicture(int index)
{
    QString path, caption;
    if (m_record == 0) {
        // value gives an empty path for an index outside the list, and nothing is opened then.
        path = m_waiting.value(index);
    } else {
        const TapePicture p = m_store.pictures(m_record).value(index);
        path = m_store.path(m_record, p);
        caption = p.caption;
    }
    if (path.isEmpty())
        return;
    // One that cannot be read opens too, saying why, by its name.
    PictureViewDialog view(path, caption, window());
    view.exec();
}

// Reads the picture once into m_image, from which each zoom step is scaled afresh, so zooming out
// and in again does not blur it. When the read fails, the label shows the reason and the zoom
// buttons change nothing on screen.
PictureViewDialog::PictureViewDialog(const QString &path, const QString &caption, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("pictureViewDialog"));
    setWindowTitle(tr("Picture: %1").arg(caption.isEmpty() ? QFileInfo(path).fileName() : caption));
    auto *outer = new QVBoxLayout(this);
    scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setAccessibleName(tr("The picture"));
    pictureLabel = new QLabel;
    pictureLabel->setObjectName(QStringLiteral("pictureLabel"));
    pictureLabel->setAlignment(Qt::AlignCenter);
    // The scroll area takes ownership of the label, which was made without a parent.
    scrollArea->setWidget(pictureLabel);
    scrollArea->setAlignment(Qt::AlignCenter);
    outer->addWidget(scrollArea, 1);
    auto *buttons = new QHBoxLayout;
    zoomOutButton = namedButton(this, QStringLiteral("zoomOutButton"), tr("Zoom Out"), buttons);
    zoomInButton = namedButton(this, QStringLiteral("zoomInButton"), tr("Zoom In"), buttons);
    fitButton = namedButton(this, QStringLiteral("fitButton"), tr("Fit Window"), buttons);
    buttons->addStretch(1);
    closeButton = namedButton(this, QStringLiteral("closeButton"), tr("Close"), buttons);
    outer->addLayout(buttons);
    connect(zoomInButton, &QPushButton::clicked, this, [this] { setZoom(m_zoom * 1.25); });
    connect(zoomOutButton, &QPushButton::clicked, this, [this] { setZoom(m_zoom / 1.25); });
    connect(fitButton, &QPushButton::clicked, this, &PictureViewDialog::fitToWindow);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    QString error;
    m_image = readPicture(path, QSize(FullViewSize, FullViewSize), error);
    if (m_image.isNull()) {
        pictureLabel->setText(error);
        pictureLabel->setAccessibleName(error);
    } else {
        pictureLabel->setAccessibleName(windowTitle());
    }
    resize(900, 700);
    // Has to come after m_image is read, as this is what first puts the picture on the label.
    setZoom(1.0);
}

void PictureViewDialog::setZoom(double zoom)
{
    // The bounds hold however often a button is pressed, so the opposite button takes effect at
    // once. At 8.0 a side of 4096 pixels becomes 32768.
    m_zoom = qBound(0.05, zoom, 8.0);
    if (m_image.isNull())
        return;
    // Neither side may round down to nothing: 1200 by 8 at 0.05 gives 60 by 0.4, which rounds to
    // 60 by 0 and is raised to 60 by 1.
    const QSize size = (QSizeF(m_image.size()) * m_zoom).toSize().expandedTo(QSize(1, 1));
    pictureLabel->setPixmap(QPixmap::fromImage(m_image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    // The scroll area does not resize its widget by itself, so the label is sized here and the
    // scroll bars follow from it.
    pictureLabel->resize(size);
}

void PictureViewDialog::fitToWindow()
{
    if (m_image.isNull())
        return;
    // The four pixels keep the fitted picture just inside the viewport, so it needs no scroll
    // bars.
    const QSize room = scrollArea->viewport()->size() - QSize(4, 4);
    // The smaller ratio lets both sides fit: a 4000 by 2000 picture in 800 by 600 gives 0.2 and
    // 0.3, so 0.2 is used and it shows at 800 by 400. A small picture is enlarged, within the
    // bounds of setZoom.
    setZoom(std::min(double(room.width()) / m_image.width(), double(room.height()) / m_image.height()));
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowkeeper.h"

#include "layoutstore.h"
#include "platformwidgets/windowplacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QRect placedWithin(const QRect &wanted, const QRect &available)
{
    if (available.isEmpty())
        return wanted;
    QRect r = wanted;
    r.setWidth(qMin(r.width(), available.width()));
    r.setHeight(qMin(r.height(), available.height()));
    if (r.right() > available.right())
        r.moveRight(available.right());
    if (r.bottom() > available.bottom())
        r.moveBottom(available.bottom());
    if (r.left() < available.left())
        r.moveLeft(available.left());
    if (r.top() < available.top())
        r.moveTop(available.top());
    return r;
}

namespace {
// The screen holding most of the rectangle; the primary one when none does.
QRect availableFor(const QRect &r)
{
    QScreen *best = nullptr;
    qint64 bestArea = 0;
    for (QScreen *s : QGuiApplication::screens()) {
        const QRect common = s->availableGeometry().intersected(r);
        const qint64 area = qint64(common.width()) * common.height();
        if (area > bestArea) {
            bestArea = area;
            best = s;
        }
    }
    if (!best)
        best = QGuiApplication::primaryScreen();
    return best ? best->availableGeometry() : QRect();
}
} // namespace

WindowKeeper::WindowKeeper(LayoutStore &store, const QStringList &windows, QObject *parent)
    : QObject(parent),
      m_store(store),
      m_windows(windows)
{
}

void WindowKeeper::restore(QWidget *window)
{
    const auto place = m_store.windowPlace(window->objectName());
    if (!place)
        return;
    // The place is the frame's corner and the inside's size. A size kept from a
    // smaller screen grows back to what the window needs at least; then the
    // whole, frame too, goes on the screen that holds most of it (or the
    // first, when that one is gone), within the panels.
    const QMargins frame = expectedFrame(window);
    const QSize least = window->minimumSize().expandedTo(window->minimumSizeHint());
    QRect outer(place->geometry.topLeft(), place->geometry.size().expandedTo(least).grownBy(frame));
    outer = placedWithin(outer, availableFor(outer));
    window->resize(outer.size().shrunkBy(frame));
    window->move(outer.topLeft()); // a move places the frame, so the title bar stays on the screen
    fitIntoAvailableScreen(window);
    if (place->maximized && window->isWindow() && !window->inherits("QDialog"))
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
}

void WindowKeeper::save(QWidget *window)
{
    const bool maximized = window->isMaximized();
    const QRect normal = maximized ? window->normalGeometry() : window->geometry();
    if (normal.isEmpty())
        return;
    const QMargins frame = expectedFrame(window);
    const QPoint corner = maximized ? normal.topLeft() - QPoint(frame.left(), frame.top()) : window->pos();
    m_store.setWindowPlace(window->objectName(), WindowPlace{QRect(corner, normal.size()), maximized});
}

bool WindowKeeper::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type t = event->type();
    if ((t == QEvent::Show || t == QEvent::Hide) && watched->isWidgetType()) {
        auto *w = static_cast<QWidget *>(watched);
        // A spontaneous hide is the window being minimised: keep what it had.
        if (w->isWindow() && !event->spontaneous() && m_windows.contains(w->objectName())) {
            if (t == QEvent::Show)
                restore(w);
            else
                save(w);
        }
    }
    return QObject::eventFilter(watched, event);
}

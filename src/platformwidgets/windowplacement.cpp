// SPDX-License-Identifier: GPL-3.0-or-later
#include "platformwidgets/windowplacement.h"

#include <QScrollArea>

#include <QApplication>
#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace {

// Measures window frames and uses them to keep windows within the usable part of a screen.
// fitIntoAvailableScreen() asks expectedFrame() for the margins, takes them off the available
// area, shrinks the window to what remains and then moves it in. scrollingForm() is the
// counterpart for the contents: it lets a form stay usable in a window smaller than the form.
QMargins frameOf(const QWidget *w)
{
    const QRect outer = w->frameGeometry();
    const QRect inner = w->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

} // namespace

QMargins expectedFrame(const QWidget *window)
{
    const QMargins own = frameOf(window);
    // A null frame on a mapped window is believed, since such a window may really have none.
    // Before mapping it only means not known yet, so the guesses below follow, from the nearest
    // relative to the most general.
    if (!own.isNull() || window->testAttribute(Qt::WA_Mapped))
        return own;
    if (const QWidget *parent = window->parentWidget() ? window->parentWidget()->window() : nullptr) {
        if (const QMargins m = frameOf(parent); !m.isNull())
            return m;
    }
    for (const QWidget *other : QApplication::topLevelWidgets())
        if (other != window && other->isVisible() && !frameOf(other).isNull())
            return frameOf(other);
    // The offscreen platform draws no frames, so a guessed title bar would only take room away.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return {};
    const int border = 4;
    return {border, window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window) + border, border, border};
}

void fitIntoAvailableScreen(QWidget *window)
{
    if (!window)
        return;
    window = window->window();
    const QWidget *parent = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    // A window not yet shown may still report another screen than the one it will open on, so a
    // visible parent decides.
    const QScreen *screen = parent && parent->isVisible() ? parent->screen() : window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect avail = screen->availableGeometry();

    const QMargins frame = expectedFrame(window);
    // The room for the contents without the frame: 1040 pixels of height less a 30 pixel top and a
    // 4 pixel bottom leave 1006. At least 1 is kept so that a size never becomes zero or negative.
    const QSize room(qMax(1, avail.width() - frame.left() - frame.right()),
                     qMax(1, avail.height() - frame.top() - frame.bottom()));

    // The minimum has to come down before the resize, because Qt would hold the window at its old
    // minimum.
    const QSize min = window->minimumSize();
    if (min.width() > room.width() || min.height() > room.height())
        window->setMinimumSize(min.boundedTo(room));
    // A fixed size is a maximum too; an unbounded maximum stays unbounded.
    if (window->maximumWidth() < QWIDGETSIZE_MAX && window->maximumWidth() > room.width())
        window->setMaximumWidth(qMax(window->minimumWidth(), room.width()));
    if (window->maximumHeight() < QWIDGETSIZE_MAX && window->maximumHeight() > room.height())
        window->setMaximumHeight(qMax(window->minimumHeight(), room.height()));
    const QSize size = window->size().boundedTo(room);
    if (size != window->size())
        window->resize(size);

    // A window's pos() and move() place its frame's corner.
    const int outerW = size.width() + frame.left() + frame.right();
    const int outerH = size.height() + frame.top() + frame.bottom();
    const QPoint at = window->pos();
    // The inner qMin pulls in the right or bottom edge and the outer qMax then guards the left or
    // top, so the title bar wins if both cannot fit. On an area from 0 to 1920, a window 800 wide
    // at x 1500 moves to 1120.
    const QPoint fitted(qMax(avail.left(), qMin(at.x(), avail.left() + avail.width() - outerW)),
                        qMax(avail.top(), qMin(at.y(), avail.top() + avail.height() - outerH)));
    if (fitted != at)
        window->move(fitted);
}

QScrollArea *scrollingForm(QWidget *window, QWidget *form)
{
    auto *scroll = new QScrollArea(window);
    scroll->setObjectName(QStringLiteral("formScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    // The form grows with the area, and scroll bars appear once the area is smaller than the
    // form's minimum size.
    scroll->setWidgetResizable(true);
    // The scroll area takes ownership of the form here.
    scroll->setWidget(form);
    return scroll;
}

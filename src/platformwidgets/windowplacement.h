// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeping windows on the screen: at a large scale or on a small screen a
// window laid out for a desktop may be taller than the screen itself.
#include <QMargins>

class QScrollArea;
class QWidget;

// The frame the window manager puts round a window: its own once it is
// mapped; before, its parent's, another shown window's, or a title bar's
// height of the style, so a title bar is never placed above the screen.
QMargins expectedFrame(const QWidget *window);

// Fits a top-level window, frame included, into the available area of its
// screen (the screen less panels and docks): a window larger than that area
// is made smaller, lowering its minimum (and a fixed maximum) where it must,
// and a window that reaches past an edge is moved in. Before the window is
// mapped its frame is taken to be that of its parent window.
void fitIntoAvailableScreen(QWidget *window);

// A scroll area, named "formScroll", that holds a window's form so that the
// form scrolls when the window is fitted smaller than it; it has no frame and
// takes no focus, so Tab goes straight to the form's controls.
QScrollArea *scrollingForm(QWidget *window, QWidget *form);

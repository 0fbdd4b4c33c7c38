// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drives a modal dialog that the code under test opens with exec(): the action
// runs once a visible modal widget of type T is up.
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

template <class T> void whenModal(std::function<void(T *)> action, int tries = 500)
{
    auto poll = std::make_shared<std::function<void(int)>>();
    std::weak_ptr<std::function<void(int)>> weak = poll;
    *poll = [action, weak](int left) {
        auto self = weak.lock();
        if (!self)
            return;
        T *w = qobject_cast<T *>(QApplication::activeModalWidget());
        if (w && w->isVisible()) {
            action(w);
            return;
        }
        if (left > 0)
            QTimer::singleShot(10, [self, left] { (*self)(left - 1); });
    };
    QTimer::singleShot(0, [poll, tries] { (*poll)(tries); });
}

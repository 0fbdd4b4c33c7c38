// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Gives the program's windows back the size and place they had when last
// closed, and remembers them again when they close. Watches the application's
// events, so the windows themselves need no code for it.
#include <QObject>
#include <QRect>
#include <QStringList>

class LayoutStore;
class QWidget;

// A window rectangle moved (and shrunk if need be) so all of it lies within
// the available area.
QRect placedWithin(const QRect &wanted, const QRect &available);

class WindowKeeper : public QObject {
    Q_OBJECT
public:
    // windows: the object names of the top-level windows to keep.
    WindowKeeper(LayoutStore &store, const QStringList &windows, QObject *parent = nullptr);

    void restore(QWidget *window);
    void save(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    LayoutStore &m_store;
    QStringList m_windows;
};

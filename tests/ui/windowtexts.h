// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts a window shows the user: titles, captions, menu items, tab and
// column titles, list items, tool tips. Contents the user typed or that come
// from the catalogue (edit fields, spin boxes, editable lists) are not among them.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>

// Collects the texts of a window as a flat list of pairs, control name and text. shownTexts()
// visits the window and all its descendant widgets, takes the general texts of each and then those
// of its particular class, and passes the menus of a menu bar to menuTexts(), which descends into
// submenus. Nothing is filtered, so empty and repeated texts occur and callers must expect them.
struct ShownText {
    QString where; // objectName of the control, or its class
    QString text;
};

// The class name is that of the nearest class with Q_OBJECT, so a subclass without the macro
// appears under its base.
inline QString controlName(const QObject *o)
{
    return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName();
}

inline void menuTexts(const QMenu *menu, QList<ShownText> &out)
{
    out.append({controlName(menu), menu->title()});
    for (const QAction *a : menu->actions()) {
        if (a->isSeparator())
            continue;
        out.append({controlName(a), a->text()});
        // Without a tip of its own, an action returns its text stripped of the mnemonic: "&Print"
        // gives "Print". Such a tip is recorded as empty, not as a second caption. The text is
        // copied first because remove() works in place.
        out.append(
            {controlName(a), a->toolTip() == QString(a->text()).remove(QLatin1Char('&')) ? QString() : a->toolTip()});
        if (a->menu())
            menuTexts(a->menu(), out);
    }
}

inline QList<ShownText> shownTexts(QWidget *window)
{
    QList<ShownText> out;
    out.append({controlName(window), window->windowTitle()});
    QList<QWidget *> all = window->findChildren<QWidget *>();
    // findChildren() leaves out the object it is called on.
    all.prepend(window);
    for (QWidget *w : all) {
        const QString name = controlName(w);
        out.append({name, w->toolTip()});
        out.append({name, w->statusTip()});
        out.append({name, w->whatsThis()});
        out.append({name, w->accessibleName()});
        out.append({name, w->accessibleDescription()});
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            out.append({name, b->text()});
        if (auto *l = qobject_cast<QLabel *>(w))
            out.append({name, l->text()});
        if (auto *g = qobject_cast<QGroupBox *>(w))
            out.append({name, g->title()});
        if (auto *t = qobject_cast<QTabWidget *>(w))
            for (int i = 0; i < t->count(); ++i)
                out.append({name, t->tabText(i)});
        if (auto *c = qobject_cast<QComboBox *>(w); c && !c->isEditable())
            for (int i = 0; i < c->count(); ++i)
                out.append({name, c->itemText(i)});
        // A header is itself an item view on the same model, so a table's column titles come again
        // under the header's name.
        if (auto *v = qobject_cast<QAbstractItemView *>(w); v && v->model())
            for (int i = 0; i < v->model()->columnCount(); ++i)
                out.append({name, v->model()->headerData(i, Qt::Horizontal).toString()});
        if (auto *m = qobject_cast<QMenuBar *>(w))
            for (const QAction *a : m->actions())
                if (a->menu())
                    menuTexts(a->menu(), out);
    }
    return out;
}

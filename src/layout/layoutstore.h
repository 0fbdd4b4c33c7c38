// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Window state kept between runs: window places, column widths, the list's
// sort, the last folder of each file dialog. A file of its own in the XDG state
// folder, so the settings file keeps only the settings.
#include <QList>
#include <QRect>
#include <QString>

#include <memory>
#include <optional>

class Settings;

struct WindowPlace {
    QRect geometry; // the normal (not maximised) window: its frame's corner, the client area's size
    bool maximized = false;
};

struct ListSort {
    int column = 0;
    Qt::SortOrder order = Qt::AscendingOrder;
    bool on = false;
};

class LayoutStore {
public:
    // The user's own file, at defaultFileName().
    LayoutStore();
    // A file of the caller's choosing (tests).
    explicit LayoutStore(const QString &file);
    ~LayoutStore();

    // $XDG_STATE_HOME/Vondle/layout.ini, ~/.local/state when the variable is
    // unset or not an absolute path.
    static QString defaultFileName();
    QString fileName() const;
    // Why the file was not read (it is then never replaced); empty when it was.
    QString readProblem() const;
    // See Settings::removeStaleScratch.
    void removeStaleScratch() const;

    std::optional<WindowPlace> windowPlace(const QString &window) const;
    void setWindowPlace(const QString &window, const WindowPlace &place);

    // Empty unless every one of count widths was stored and is usable.
    QList<int> columnWidths(const QString &list, int count) const;
    void setColumnWidths(const QString &list, const QList<int> &widths);

    std::optional<ListSort> listSort(const QString &list) const;
    void setListSort(const QString &list, const ListSort &sort);

    // The folder the dialog was last left in; the home folder the first time
    // and when that folder is gone.
    QString lastFolder(const QString &dialog) const;
    void setLastFolder(const QString &dialog, const QString &folder);

    // Writes what changed; false when the file cannot be written (a
    // read-only folder, a full disk), which leaves the layout as it was.
    bool sync();

private:
    std::unique_ptr<Settings> m_file;
};

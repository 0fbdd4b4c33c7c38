// SPDX-License-Identifier: GPL-3.0-or-later
#include "layoutstore.h"

#include "platform/settings.h"
#include "prefs/settingstable.h"

#include <QDir>
#include <QFileInfo>

// Keeps window state as entries of one settings file, grouped by the name of the window, list or
// dialog they belong to. The setters write without checking, and the getters check on the way out,
// so a damaged entry gives nothing, an empty list or the home folder instead of an odd layout.
// Changes made through the setters reach the disk through sync, whose result tells whether that
// worked.
LayoutStore::LayoutStore() : LayoutStore(defaultFileName()) { }

LayoutStore::LayoutStore(const QString &file) : m_file(std::make_unique<Settings>(file)) { }

LayoutStore::~LayoutStore() = default;

QString LayoutStore::defaultFileName()
{
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/Vondle/layout.ini");
}

QString LayoutStore::fileName() const
{
    return m_file->filePath();
}

void LayoutStore::removeStaleScratch() const
{
    m_file->removeStaleScratch();
}

QString LayoutStore::readProblem() const
{
    return m_file->readProblem();
}

std::optional<WindowPlace> LayoutStore::windowPlace(const QString &window) const
{
    using namespace Setting;
    // readStoredSetting gives an empty optional for a number that is not there, so a window never
    // saved is told apart from one saved at 0, 0.
    const std::optional<int> x = readStoredSetting(*m_file, WindowX.in(window));
    const std::optional<int> y = readStoredSetting(*m_file, WindowY.in(window));
    const std::optional<int> w = readStoredSetting(*m_file, WindowWidth.in(window));
    const std::optional<int> h = readStoredSetting(*m_file, WindowHeight.in(window));
    // A hand-edited or damaged entry is ignored rather than making a window of no size.
    if (!x || !y || !w || !h || *w <= 0 || *h <= 0 || *w > 100000 || *h > 100000)
        return std::nullopt;
    return WindowPlace{QRect(*x, *y, *w, *h), readSetting(*m_file, WindowMaximized.in(window))};
}

void LayoutStore::setWindowPlace(const QString &window, const WindowPlace &place)
{
    using namespace Setting;
    // The four numbers belong together: windowPlace gives nothing when one of them is missing.
    writeSetting(*m_file, WindowX.in(window), place.geometry.x());
    writeSetting(*m_file, WindowY.in(window), place.geometry.y());
    writeSetting(*m_file, WindowWidth.in(window), place.geometry.width());
    writeSetting(*m_file, WindowHeight.in(window), place.geometry.height());
    writeSetting(*m_file, WindowMaximized.in(window), place.maximized);
}

QList<int> LayoutStore::columnWidths(const QString &list, int count) const
{
    const QStringList texts
        = readSetting(*m_file, Setting::ListColumnWidths.in(list)).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // A list that has gained or lost columns since the widths were stored gets none of them, as
    // they could land on the wrong columns.
    if (texts.size() != count)
        return {};
    QList<int> widths;
    for (const QString &t : texts) {
        bool ok = false;
        const int w = t.toInt(&ok);
        // One bad width spoils the whole list: "120 0 80" for three columns returns an empty list,
        // not the two good ones.
        if (!ok || w <= 0 || w > 10000)
            return {};
        widths << w;
    }
    return widths;
}

void LayoutStore::setColumnWidths(const QString &list, const QList<int> &widths)
{
    // The widths are joined in column order, so 120 and 80 are stored as "120 80", which
    // columnWidths splits at the space.
    QStringList texts;
    for (int w : widths)
        texts << QString::number(w);
    writeSetting(*m_file, Setting::ListColumnWidths.in(list), texts.join(QLatin1Char(' ')));
}

std::optional<ListSort> LayoutStore::listSort(const QString &list) const
{
    using namespace Setting;
    const std::optional<int> column = readStoredSetting(*m_file, ListSortColumn.in(list));
    const QString order = readSetting(*m_file, ListSortOrder.in(list));
    // The order must be one of the two words setListSort writes, in the same lower case, and the
    // column must lie in 0 to 99; otherwise no sort is returned.
    if (!column || *column < 0 || *column > 99
        || (order != QLatin1String("ascending") && order != QLatin1String("descending")))
        return std::nullopt;
    return ListSort{*column, order == QLatin1String("ascending") ? Qt::AscendingOrder : Qt::DescendingOrder,
                    readSetting(*m_file, ListSorted.in(list))};
}

void LayoutStore::setListSort(const QString &list, const ListSort &sort)
{
    using namespace Setting;
    writeSetting(*m_file, ListSortColumn.in(list), sort.column);
    writeSetting(*m_file, ListSortOrder.in(list),
                 sort.order == Qt::AscendingOrder ? QStringLiteral("ascending") : QStringLiteral("descending"));
    writeSetting(*m_file, ListSorted.in(list), sort.on);
}

QString LayoutStore::lastFolder(const QString &dialog) const
{
    const QString folder = readSetting(*m_file, Setting::DialogFolder.in(dialog));
    // A folder that is gone stays in the file, so it is used again if it comes back before
    // setLastFolder replaces it.
    if (folder.isEmpty() || QDir::isRelativePath(folder) || !QFileInfo(folder).isDir())
        return QDir::homePath();
    return folder;
}

void LayoutStore::setLastFolder(const QString &dialog, const QString &folder)
{
    writeSetting(*m_file, Setting::DialogFolder.in(dialog), folder);
}

bool LayoutStore::sync()
{
    return m_file->sync();
}

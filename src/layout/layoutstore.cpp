// SPDX-License-Identifier: GPL-3.0-or-later
#include "layoutstore.h"

#include "platform/settings.h"

#include <QDir>
#include <QFileInfo>

namespace {
// Group names must not hold the separators QSettings gives a meaning to.
QString groupName(const QString &prefix, const QString &name)
{
    QString safe = name;
    safe.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    return prefix + QLatin1Char('-') + safe;
}

bool toInt(const QString &v, int &out)
{
    bool ok = false;
    out = v.toInt(&ok);
    return ok;
}
} // namespace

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

std::optional<WindowPlace> LayoutStore::windowPlace(const QString &window) const
{
    const QString group = groupName(QStringLiteral("Window"), window);
    const auto value = [&](const char *key) { return m_file->read(group, QLatin1String(key), QString()); };
    int x = 0, y = 0, w = 0, h = 0;
    const bool ok
        = toInt(value("X"), x) && toInt(value("Y"), y) && toInt(value("Width"), w) && toInt(value("Height"), h);
    const bool maximized = value("Maximized") == QLatin1String("true");
    // A hand-edited or damaged entry is ignored rather than making a window of no size.
    if (!ok || w <= 0 || h <= 0 || w > 100000 || h > 100000)
        return std::nullopt;
    return WindowPlace{QRect(x, y, w, h), maximized};
}

void LayoutStore::setWindowPlace(const QString &window, const WindowPlace &place)
{
    const QString group = groupName(QStringLiteral("Window"), window);
    m_file->writeInt(group, QStringLiteral("X"), place.geometry.x());
    m_file->writeInt(group, QStringLiteral("Y"), place.geometry.y());
    m_file->writeInt(group, QStringLiteral("Width"), place.geometry.width());
    m_file->writeInt(group, QStringLiteral("Height"), place.geometry.height());
    m_file->write(group, QStringLiteral("Maximized"),
                  place.maximized ? QStringLiteral("true") : QStringLiteral("false"));
}

QList<int> LayoutStore::columnWidths(const QString &list, int count) const
{
    const QStringList texts = m_file->read(groupName(QStringLiteral("List"), list), QStringLiteral("ColumnWidths"), {})
                                  .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (texts.size() != count)
        return {};
    QList<int> widths;
    for (const QString &t : texts) {
        bool ok = false;
        const int w = t.toInt(&ok);
        if (!ok || w <= 0 || w > 10000)
            return {};
        widths << w;
    }
    return widths;
}

void LayoutStore::setColumnWidths(const QString &list, const QList<int> &widths)
{
    QStringList texts;
    for (int w : widths)
        texts << QString::number(w);
    m_file->write(groupName(QStringLiteral("List"), list), QStringLiteral("ColumnWidths"),
                  texts.join(QLatin1Char(' ')));
}

std::optional<ListSort> LayoutStore::listSort(const QString &list) const
{
    const QString group = groupName(QStringLiteral("List"), list);
    int column = 0;
    const bool ok = toInt(m_file->read(group, QStringLiteral("SortColumn"), {}), column);
    const QString order = m_file->read(group, QStringLiteral("SortOrder"), {});
    const QString on = m_file->read(group, QStringLiteral("Sorted"), {});
    if (!ok || column < 0 || column > 99
        || (order != QLatin1String("ascending") && order != QLatin1String("descending")))
        return std::nullopt;
    return ListSort{column, order == QLatin1String("ascending") ? Qt::AscendingOrder : Qt::DescendingOrder,
                    on == QLatin1String("true")};
}

void LayoutStore::setListSort(const QString &list, const ListSort &sort)
{
    const QString group = groupName(QStringLiteral("List"), list);
    m_file->writeInt(group, QStringLiteral("SortColumn"), sort.column);
    m_file->write(group, QStringLiteral("SortOrder"),
                  sort.order == Qt::AscendingOrder ? QStringLiteral("ascending") : QStringLiteral("descending"));
    m_file->write(group, QStringLiteral("Sorted"), sort.on ? QStringLiteral("true") : QStringLiteral("false"));
}

QString LayoutStore::lastFolder(const QString &dialog) const
{
    const QString folder = m_file->read(groupName(QStringLiteral("FileDialog"), dialog), QStringLiteral("Folder"), {});
    if (folder.isEmpty() || QDir::isRelativePath(folder) || !QFileInfo(folder).isDir())
        return QDir::homePath();
    return folder;
}

void LayoutStore::setLastFolder(const QString &dialog, const QString &folder)
{
    m_file->write(groupName(QStringLiteral("FileDialog"), dialog), QStringLiteral("Folder"), folder);
}

bool LayoutStore::sync()
{
    return m_file->sync();
}

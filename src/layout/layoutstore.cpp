// SPDX-License-Identifier: GPL-3.0-or-later
#include "layoutstore.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {
// Group names must not hold the separators QSettings gives a meaning to.
QString groupName(const QString &prefix, const QString &name)
{
    QString safe = name;
    safe.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    return prefix + QLatin1Char('-') + safe;
}

bool toInt(const QVariant &v, int &out)
{
    bool ok = false;
    out = v.toString().toInt(&ok);
    return ok;
}
} // namespace

LayoutStore::LayoutStore() : LayoutStore(defaultFileName()) { }

LayoutStore::LayoutStore(const QString &file) : m_file(std::make_unique<QSettings>(file, QSettings::IniFormat)) { }

LayoutStore::~LayoutStore()
{
    m_file->sync();
}

QString LayoutStore::defaultFileName()
{
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/Vondle/layout.ini");
}

QString LayoutStore::fileName() const
{
    return m_file->fileName();
}

std::optional<WindowPlace> LayoutStore::windowPlace(const QString &window) const
{
    m_file->beginGroup(groupName(QStringLiteral("Window"), window));
    int x = 0, y = 0, w = 0, h = 0;
    const bool ok = toInt(m_file->value(QStringLiteral("X")), x) && toInt(m_file->value(QStringLiteral("Y")), y)
        && toInt(m_file->value(QStringLiteral("Width")), w) && toInt(m_file->value(QStringLiteral("Height")), h);
    const bool maximized = m_file->value(QStringLiteral("Maximized")).toString() == QLatin1String("true");
    m_file->endGroup();
    // A hand-edited or damaged entry is ignored rather than making a window of no size.
    if (!ok || w <= 0 || h <= 0 || w > 100000 || h > 100000)
        return std::nullopt;
    return WindowPlace{QRect(x, y, w, h), maximized};
}

void LayoutStore::setWindowPlace(const QString &window, const WindowPlace &place)
{
    m_file->beginGroup(groupName(QStringLiteral("Window"), window));
    m_file->setValue(QStringLiteral("X"), place.geometry.x());
    m_file->setValue(QStringLiteral("Y"), place.geometry.y());
    m_file->setValue(QStringLiteral("Width"), place.geometry.width());
    m_file->setValue(QStringLiteral("Height"), place.geometry.height());
    m_file->setValue(QStringLiteral("Maximized"), place.maximized ? QStringLiteral("true") : QStringLiteral("false"));
    m_file->endGroup();
}

QList<int> LayoutStore::columnWidths(const QString &list, int count) const
{
    const QStringList texts = m_file->value(groupName(QStringLiteral("List"), list) + QStringLiteral("/ColumnWidths"))
                                  .toString()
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
    m_file->setValue(groupName(QStringLiteral("List"), list) + QStringLiteral("/ColumnWidths"),
                     texts.join(QLatin1Char(' ')));
}

std::optional<ListSort> LayoutStore::listSort(const QString &list) const
{
    m_file->beginGroup(groupName(QStringLiteral("List"), list));
    int column = 0;
    const bool ok = toInt(m_file->value(QStringLiteral("SortColumn")), column);
    const QString order = m_file->value(QStringLiteral("SortOrder")).toString();
    const QString on = m_file->value(QStringLiteral("Sorted")).toString();
    m_file->endGroup();
    if (!ok || column < 0 || column > 99
        || (order != QLatin1String("ascending") && order != QLatin1String("descending")))
        return std::nullopt;
    return ListSort{column, order == QLatin1String("ascending") ? Qt::AscendingOrder : Qt::DescendingOrder,
                    on == QLatin1String("true")};
}

void LayoutStore::setListSort(const QString &list, const ListSort &sort)
{
    m_file->beginGroup(groupName(QStringLiteral("List"), list));
    m_file->setValue(QStringLiteral("SortColumn"), sort.column);
    m_file->setValue(QStringLiteral("SortOrder"),
                     sort.order == Qt::AscendingOrder ? QStringLiteral("ascending") : QStringLiteral("descending"));
    m_file->setValue(QStringLiteral("Sorted"), sort.on ? QStringLiteral("true") : QStringLiteral("false"));
    m_file->endGroup();
}

QString LayoutStore::lastFolder(const QString &dialog) const
{
    const QString folder
        = m_file->value(groupName(QStringLiteral("FileDialog"), dialog) + QStringLiteral("/Folder")).toString();
    if (folder.isEmpty() || QDir::isRelativePath(folder) || !QFileInfo(folder).isDir())
        return QDir::homePath();
    return folder;
}

void LayoutStore::setLastFolder(const QString &dialog, const QString &folder)
{
    m_file->setValue(groupName(QStringLiteral("FileDialog"), dialog) + QStringLiteral("/Folder"), folder);
}

bool LayoutStore::sync()
{
    m_file->sync();
    return m_file->status() == QSettings::NoError;
}

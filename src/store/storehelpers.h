// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers the record store's files share.
#include "store/recordstore.h"

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QtEndian>

#include <cstdint>
namespace {

inline QByteArray nativePath(const QString &path)
{
    return QFile::encodeName(path);
}

inline void putLe32(unsigned char *p, int32_t v)
{
    qToLittleEndian<qint32>(v, p);
}

inline int32_t getLe32(const unsigned char *p)
{
    return qFromLittleEndian<qint32>(p);
}

inline void putLe16(unsigned char *p, int16_t v)
{
    qToLittleEndian<qint16>(v, p);
}

inline int16_t getLe16(const unsigned char *p)
{
    return qFromLittleEndian<qint16>(p);
}

// Short reads become DbErrShortRead; everything else keeps its errno.
inline int16_t readCode(int r)
{
    return r < 0 ? DbErrShortRead : int16_t(r);
}

constexpr size_t ReadAheadBytes = size_t(1) << 18;

// Temporary names are all a purge marker may point at, so a damaged or
// crafted marker can never make open rename or remove another file.
inline bool isTempName(const QString &name)
{
    static const QRegularExpression re(QStringLiteral("^[a-z]{4}[0-9]{4}\\.tmp$"));
    return re.match(name).hasMatch();
}

inline QString fileNameOf(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

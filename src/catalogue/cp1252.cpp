// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/cp1252.h"

#include <QHash>

namespace {

// 0x80..0x9F; the five bytes Windows leaves undefined map to the C1 controls.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

struct Tables {
    char16_t toUnicode[256];
    QHash<char16_t, unsigned char> fromUnicode; // only for 0x80..0x9F bytes
    Tables()
    {
        for (int i = 0; i < 256; ++i)
            toUnicode[i] = char16_t(i);
        for (int i = 0; i < 32; ++i) {
            toUnicode[0x80 + i] = kHigh[i];
            fromUnicode.insert(kHigh[i], static_cast<unsigned char>(0x80 + i));
        }
    }
};

const Tables &tables()
{
    static const Tables t;
    return t;
}

inline char encodeChar(char16_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return char(u);
    const auto &t = tables();
    auto it = t.fromUnicode.constFind(u);
    return it == t.fromUnicode.constEnd() ? '?' : char(*it);
}

} // namespace

char32_t firstOutsideCp1252(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            return QChar::surrogateToUcs4(c, text.at(i + 1));
        if (c.isSurrogate())
            return c.unicode();
        if (encodeChar(c.unicode()) == '?' && c != QLatin1Char('?'))
            return c.unicode();
    }
    return 0;
}

char16_t cp1252ToUnicode(unsigned char b)
{
    return tables().toUnicode[b];
}

QByteArray toCp1252(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i; // one character outside the page, one substitute
        out.append(encodeChar(c.unicode()));
    }
    return out;
}

void toCp1252(const QString &text, char *out, int width, char pad)
{
    int o = 0;
    for (qsizetype i = 0; i < text.size() && o < width; ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        out[o++] = encodeChar(c.unicode());
    }
    for (; o < width; ++o)
        out[o] = pad;
}

QString fromCp1252(const char *bytes, int length)
{
    QString s(length, Qt::Uninitialized);
    const char16_t *map = tables().toUnicode;
    char16_t *d = reinterpret_cast<char16_t *>(s.data());
    for (int i = 0; i < length; ++i)
        d[i] = map[static_cast<unsigned char>(bytes[i])];
    return s;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts in the catalogue's files are Windows-1252, one byte per character.
#include <QByteArray>
#include <QString>

// Characters outside the code page become '?'.
QByteArray toCp1252(const QString &text);
void toCp1252(const QString &text, char *out, int width, char pad);
QString fromCp1252(const char *bytes, int length);
inline QString fromCp1252(const QByteArray &b)
{
    return fromCp1252(b.constData(), int(b.size()));
}
// The first character of text that the code page has no byte for (a whole
// code point, so a character beyond U+FFFF counts once), or 0 when there is none.
char32_t firstOutsideCp1252(const QString &text);
// The Unicode character of one byte.
char16_t cp1252ToUnicode(unsigned char b);

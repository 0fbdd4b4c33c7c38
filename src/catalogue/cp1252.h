#pragma once
// Texts in the catalogue's files are Windows-1252, one byte per character.
#include <QByteArray>
#include <QString>

// Characters outside the code page become '?'.
QByteArray ToCp1252(const QString &text);
void ToCp1252(const QString &text, char *out, int width, char pad);
QString FromCp1252(const char *bytes, int length);
inline QString FromCp1252(const QByteArray &b) { return FromCp1252(b.constData(), int(b.size())); }
// The Unicode character of one byte.
char16_t Cp1252ToUnicode(unsigned char b);

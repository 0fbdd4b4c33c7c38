// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading comma- and tab-delimited text: the encoding, the delimiter and the
// fields, quoted as in RFC 4180 (quoted delimiters, doubled quotes, line breaks).
#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>
#include <QVector>

enum class TextEncoding { Utf8, Windows1252 };

// UTF-8 when the bytes are valid UTF-8 (a byte-order mark included), else Windows-1252.
TextEncoding detectEncoding(const QByteArray &bytes);
bool hasByteOrderMark(const QByteArray &bytes);
// The text of the bytes in that encoding, without a leading byte-order mark.
QString decodeText(const QByteArray &bytes, TextEncoding encoding);

// Tab when the first record holds more tabs than commas outside quotes, else comma.
QChar detectDelimiter(const QString &text);

struct DelimitedRecord {
    int line = 0; // the line the record starts on, 1-based
    QStringList fields;
    bool unterminated = false; // a quoted field ran to the end of the text
};

// Every record of the text; blank lines are skipped. CR LF, LF and CR all end a record.
QVector<DelimitedRecord> parseDelimited(const QString &text, QChar delimiter);

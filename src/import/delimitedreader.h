// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Delimited text read as a stream, one record at a time: RFC 4180 quoting
// (quoted delimiters, doubled quotes, quoted line breaks), CR LF, LF and CR
// line ends, a UTF-8 byte-order mark, and hard limits on what one file may cost.
#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

class QIODevice;

enum class TextEncoding { Utf8, Windows1252 };

struct DelimitedRecord {
    int line = 0; // the line the record starts on, 1-based
    QStringList fields;
    bool unterminated = false; // a quoted field ran to the end of the file
};

struct ReaderLimits {
    qint64 maxBytes = qint64(512) << 20;
    int maxFields = 300;
    int maxFieldChars = 64 * 1024;
};

class DelimitedReader {
public:
    enum class Stop { None, TooLarge, TooManyFields, FieldTooLong, ReadFailed };

    // quotes false: every character as it stands (the tab-delimited export
    // writes quotes bare). keepBlankLines: an empty line is a record of one
    // empty field (a one-column file of empty cells).
    DelimitedReader(QIODevice &device, TextEncoding encoding, QChar delimiter, bool quotes = true,
                    const ReaderLimits &limits = {});

    void setKeepBlankLines(bool on) { m_keepBlank = on; }
    // Off: a line break inside quotes does not count as a line of the file.
    void setCountQuotedLineBreaks(bool on) { m_countQuoted = on; }
    // The next record; false at the end of the file or when a limit stopped the reading.
    bool next(DelimitedRecord &record);
    Stop stop() const { return m_stop; }
    // Why the reading stopped, for the user; empty when it did not.
    QString errorString() const;
    // Where a limit stopped the reading.
    int stopLine() const { return m_stopLine; }
    qint64 bytesRead() const { return m_bytesRead; }

private:
    bool fill();
    void halt(Stop why);

    QIODevice &m_device;
    TextEncoding m_encoding;
    char16_t m_delimiter;
    bool m_quotes;
    bool m_keepBlank = false;
    bool m_countQuoted = true;
    ReaderLimits m_limits;
    QStringDecoder m_utf8{QStringDecoder::Utf8};
    QByteArray m_raw;
    QString m_text;
    qsizetype m_pos = 0;
    bool m_atStart = true, m_eof = false, m_pendingCr = false;
    int m_line = 1;
    qint64 m_bytesRead = 0;
    Stop m_stop = Stop::None;
    int m_stopLine = 0;
};

// The delimiter among comma, semicolon, tab and "|" that splits the first
// records of the sample into the same number of fields (two or more) most
// often, quotes respected; comma when none does.
QChar detectDelimiter(const QString &sample);

// Every record of a whole text, for small texts and tests.
QVector<DelimitedRecord> parseDelimited(const QString &text, QChar delimiter, bool quotes = true);

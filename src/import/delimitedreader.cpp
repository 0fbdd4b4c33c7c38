// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/delimitedreader.h"

#include "catalogue/cp1252.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QIODevice>

#include <algorithm>
#include <array>

namespace {

// Turns a byte stream of delimited text into records by pulling: next() runs a state machine over
// the characters in m_text and calls fill() whenever they run out, and fill() reads and decodes
// another chunk. Position, line number and a pending CR live in the object, so a record may start
// in one chunk and end in another. A limit or read error goes through halt(), after which next()
// returns false for good; stop() tells this from a plain end. detectDelimiter() and
// parseDelimited() run the same reader over text in memory.
constexpr qint64 ChunkBytes = 64 * 1024;

} // namespace

DelimitedReader::DelimitedReader(QIODevice &device, TextEncoding encoding, QChar delimiter, bool quotes,
                                 const ReaderLimits &limits)
    : m_device(device),
      m_encoding(encoding),
      m_delimiter(delimiter.unicode()),
      m_quotes(quotes),
      m_limits(limits)
{
}

void DelimitedReader::halt(Stop why)
{
    // The first reason is kept, with the line reached by then; m_eof keeps fill() from reading the
    // device again.
    if (m_stop == Stop::None) {
        m_stop = why;
        m_stopLine = m_line;
    }
    m_eof = true;
}

bool DelimitedReader::fill()
{
    if (m_eof)
        return false;
    m_text.remove(0, m_pos);
    m_pos = 0;
    // One byte past the limit is asked for, so that a file of exactly maxBytes passes. With a
    // limit of 10 and 10 bytes read, one more is wanted: getting none is the end, getting one
    // makes 11 and halts.
    const qint64 want = std::min(ChunkBytes, m_limits.maxBytes + 1 - m_bytesRead);
    if (want <= 0) {
        halt(Stop::TooLarge);
        return false;
    }
    m_raw.resize(qsizetype(want));
    const qint64 got = m_device.read(m_raw.data(), want);
    if (got < 0) {
        halt(Stop::ReadFailed);
        return false;
    }
    if (got == 0) {
        m_eof = true;
        if (m_encoding == TextEncoding::Utf8)
            m_text += m_utf8(QByteArrayView()); // a sequence cut by the end becomes U+FFFD
        return m_pos < m_text.size();
    }
    m_bytesRead += got;
    if (m_bytesRead > m_limits.maxBytes) {
        halt(Stop::TooLarge);
        return false;
    }
    QByteArrayView bytes(m_raw.constData(), qsizetype(got));
    if (m_atStart) {
        m_atStart = false;
        if (m_encoding == TextEncoding::Utf8 && bytes.startsWith("\xEF\xBB\xBF"))
            bytes = bytes.sliced(3);
    }
    if (m_encoding == TextEncoding::Utf8) {
        // The decoder holds back a sequence split between chunks, so this may add no character
        // although true is returned; next() then asks again.
        m_text += m_utf8(bytes);
    } else {
        const qsizetype at = m_text.size();
        m_text.resize(at + bytes.size());
        char16_t *out = reinterpret_cast<char16_t *>(m_text.data()) + at;
        for (char b : bytes)
            *out++ = cp1252ToUnicode(static_cast<unsigned char>(b));
    }
    return true;
}

bool DelimitedReader::next(DelimitedRecord &record)
{
    record.fields.clear();
    record.unterminated = false;
    if (m_stop != Stop::None)
        return false;
    enum class State { FieldStart, Plain, Quoted, QuoteSeen };
    State state = State::FieldStart;
    QString field;
    bool started = false, lastWasCr = false;
    record.line = m_line;
    const auto endField = [&]() -> bool {
        // Tested before adding: with maxFields at 300 the 300th field is kept and the 301st halts.
        if (record.fields.size() >= m_limits.maxFields) {
            halt(Stop::TooManyFields);
            return false;
        }
        record.fields.append(field);
        field.clear();
        state = State::FieldStart;
        return true;
    };
    for (;;) {
        if (m_pos >= m_text.size() && !fill()) {
            if (m_stop != Stop::None)
                return false;
            // Nothing since the last line break means no further record. A file ending in "a," has
            // started one and gives two fields, the second empty.
            if (!started)
                return false;
            if (state == State::Quoted)
                record.unterminated = true;
            return endField();
        }
        const char16_t *p = reinterpret_cast<const char16_t *>(m_text.constData());
        const qsizetype n = m_text.size();
        while (m_pos < n) {
            const char16_t c = p[m_pos++];
            // A CR ends its record before the next character is known. The flag outlives the call
            // and the chunk, so that the LF of a CR LF pair is dropped here rather than taken as a
            // second line break.
            if (m_pendingCr) {
                m_pendingCr = false;
                if (c == u'\n')
                    continue;
            }
            if (state == State::Quoted) {
                if (c == u'"') {
                    state = State::QuoteSeen;
                    continue;
                }
                // A quoted line break counts as a line of the file.
                if (m_countQuoted && (c == u'\r' || (c == u'\n' && !lastWasCr)))
                    ++m_line;
                // Lets the LF of a quoted CR LF pass without counting a second line; both
                // characters still go into the field.
                lastWasCr = c == u'\r';
                if (field.size() >= m_limits.maxFieldChars) {
                    halt(Stop::FieldTooLong);
                    return false;
                }
                field += QChar(c);
                continue;
            }
            // The character after a quote decides what the quote was. A second quote makes a
            // literal one, so "a""b" reads as a"b; with anything else the field was closed, and
            // the character goes on to the delimiter and line end tests.
            if (state == State::QuoteSeen) {
                if (c == u'"') {
                    field += QChar(u'"');
                    state = State::Quoted;
                    continue;
                }
                state = State::Plain; // text after the closing quote is kept as typed
            }
            if (c == m_delimiter) {
                started = true;
                if (!endField())
                    return false;
                continue;
            }
            if (c == u'\r' || c == u'\n') {
                ++m_line;
                m_pendingCr = c == u'\r';
                // A line holding just "" has set started, so it is a record with one empty field
                // and not a blank line.
                const bool blank = !started && field.isEmpty();
                if (blank && !m_keepBlank) {
                    record.line = m_line;
                    continue;
                }
                if (!endField())
                    return false;
                return true;
            }
            started = true;
            // Quoting opens only on a field's first character; the quote in a"b is plain text.
            if (state == State::FieldStart && c == u'"' && m_quotes) {
                state = State::Quoted;
                lastWasCr = false;
                continue;
            }
            state = State::Plain;
            if (field.size() >= m_limits.maxFieldChars) {
                halt(Stop::FieldTooLong);
                return false;
            }
            field += QChar(c);
        }
    }
}

QString DelimitedReader::errorString() const
{
    switch (m_stop) {
    case Stop::None: return QString();
    case Stop::TooLarge:
        return QCoreApplication::translate("DelimitedReader", "The file is larger than %1 MB.")
            .arg(m_limits.maxBytes >> 20);
    case Stop::TooManyFields:
        return QCoreApplication::translate("DelimitedReader", "Line %1 has more than %2 columns.")
            .arg(m_stopLine)
            .arg(m_limits.maxFields);
    case Stop::FieldTooLong:
        return QCoreApplication::translate("DelimitedReader", "Line %1 has a cell longer than %2 characters.")
            .arg(m_stopLine)
            .arg(m_limits.maxFieldChars);
    case Stop::ReadFailed:
        return QCoreApplication::translate("DelimitedReader", "The file cannot be read: %1")
            .arg(m_device.errorString());
    }
    return QString();
}

QChar detectDelimiter(const QString &sample)
{
    static const std::array<QChar, 4> candidates{QLatin1Char(','), QLatin1Char(';'), QLatin1Char('\t'),
                                                 QLatin1Char('|')};
    // A sample cut inside a record would count that record short.
    qsizetype usable = sample.size();
    const qsizetype lastBreak = std::max(sample.lastIndexOf(QLatin1Char('\n')), sample.lastIndexOf(QLatin1Char('\r')));
    if (lastBreak > 0)
        usable = lastBreak;
    QByteArray bytes = sample.left(usable).toUtf8();
    QChar best = candidates[0];
    double bestShare = 0;
    int bestFields = 0;
    for (QChar candidate : candidates) {
        // Each candidate needs its own buffer and reader, to begin again at the first byte.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        ReaderLimits limits;
        limits.maxBytes = bytes.size() + 1;
        limits.maxFields = 1000;
        DelimitedReader reader(buffer, TextEncoding::Utf8, candidate, true, limits);
        QVector<int> counts;
        DelimitedRecord record;
        while (counts.size() < 20 && reader.next(record))
            counts.append(int(record.fields.size()));
        if (counts.isEmpty())
            continue;
        // The most frequent field count, and how many records share it.
        int modeFields = 0, modeRecords = 0;
        // Counts of 3, 3, 1, 3 give a mode of 3 fields in 3 records, a share of 0.75 below. When
        // two counts are equally frequent the larger wins.
        for (int c : counts) {
            const int k = int(std::count(counts.begin(), counts.end(), c));
            if (k > modeRecords || (k == modeRecords && c > modeFields)) {
                modeFields = c;
                modeRecords = k;
            }
        }
        if (modeFields < 2)
            continue;
        const double share = double(modeRecords) / double(counts.size());
        // Equal shares go to the candidate with more fields, and a full tie to the earlier one. If
        // every line looks like 1,5;2;3 both comma and semicolon have a share of 1, but semicolon
        // wins with 3 fields against 2.
        if (share > bestShare || (share == bestShare && modeFields > bestFields)) {
            best = candidate;
            bestShare = share;
            bestFields = modeFields;
        }
    }
    return best;
}

QVector<DelimitedRecord> parseDelimited(const QString &text, QChar delimiter, bool quotes)
{
    QByteArray bytes = text.toUtf8();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    ReaderLimits limits;
    // The size limit is lifted clear of the text, while the column and cell limits keep their
    // defaults; reaching one ends the list at the last complete record.
    limits.maxBytes = bytes.size() + 1;
    DelimitedReader reader(buffer, TextEncoding::Utf8, delimiter, quotes, limits);
    QVector<DelimitedRecord> records;
    DelimitedRecord record;
    while (reader.next(record))
        records.append(record);
    return records;
}

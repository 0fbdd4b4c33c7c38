// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/delimitedtext.h"

#include "catalogue/cp1252.h"

#include <QStringDecoder>

// Turns the raw bytes of a delimited file into records: detectEncoding() picks an encoding,
// decodeText() makes a string of the bytes, and detectDelimiter() and parseDelimited() work on
// that string. The functions share no state, so a caller may put its own encoding or delimiter in
// place of a detected one and run the later steps again. The two text functions treat quotes
// differently: detectDelimiter() flips its state at each double quote, while parseDelimited()
// opens a quoted field only when the quote is the field's first character.
bool hasByteOrderMark(const QByteArray &bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF");
}

TextEncoding detectEncoding(const QByteArray &bytes)
{
    if (hasByteOrderMark(bytes))
        return TextEncoding::Utf8;
    // Stateless makes a sequence cut off at the end of the bytes count as an error instead of
    // waiting for a further call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    return decoder.hasError() ? TextEncoding::Windows1252 : TextEncoding::Utf8;
}

QString decodeText(const QByteArray &bytes, TextEncoding encoding)
{
    if (encoding == TextEncoding::Windows1252)
        return fromCp1252(bytes);
    const qsizetype skip = hasByteOrderMark(bytes) ? 3 : 0;
    return QString::fromUtf8(bytes.constData() + skip, bytes.size() - skip);
}

QChar detectDelimiter(const QString &text)
{
    int commas = 0, tabs = 0;
    bool quoted = false;
    for (QChar c : text) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (!quoted && (c == QLatin1Char('\n') || c == QLatin1Char('\r')))
            break;
        else if (!quoted && c == QLatin1Char(','))
            ++commas;
        else if (!quoted && c == QLatin1Char('\t'))
            ++tabs;
    }
    // A tie goes to comma, also when neither occurs. A first line with two tabs and one comma
    // gives tab.
    return tabs > commas ? QLatin1Char('\t') : QLatin1Char(',');
}

QVector<DelimitedRecord> parseDelimited(const QString &text, QChar delimiter)
{
    QVector<DelimitedRecord> records;
    const char16_t *p = reinterpret_cast<const char16_t *>(text.constData());
    const qsizetype n = text.size();
    const char16_t sep = delimiter.unicode();
    qsizetype i = 0;
    int line = 1;
    QString field;
    while (i < n) {
        DelimitedRecord record;
        record.line = line;
        bool endOfRecord = false;
        while (!endOfRecord) {
            field.truncate(0);
            if (i < n && p[i] == u'"') {
                ++i;
                bool closed = false;
                while (i < n) {
                    const char16_t c = p[i];
                    if (c == u'"') {
                        if (i + 1 < n && p[i + 1] == u'"') {
                            field += QChar(u'"');
                            i += 2;
                            continue;
                        }
                        ++i;
                        closed = true;
                        break;
                    }
                    // A CR LF pair inside quotes counts as one line: its CR is passed over here
                    // and its LF counted.
                    if (c == u'\n' || (c == u'\r' && !(i + 1 < n && p[i + 1] == u'\n')))
                        ++line;
                    field += QChar(c);
                    ++i;
                }
                if (!closed)
                    record.unterminated = true;
                // Anything between the closing quote and the delimiter is kept as typed.
                while (i < n && p[i] != sep && p[i] != u'\r' && p[i] != u'\n')
                    field += QChar(p[i++]);
            } else {
                const qsizetype start = i;
                while (i < n && p[i] != sep && p[i] != u'\r' && p[i] != u'\n')
                    ++i;
                field = text.mid(start, i - start);
            }
            record.fields.append(field);
            if (i >= n) {
                endOfRecord = true;
            } else if (p[i] == sep) {
                // The record stays open, so a delimiter at the very end still yields a last empty
                // field: "a," gives "a" and "".
                ++i;
            } else {
                if (p[i] == u'\r' && i + 1 < n && p[i + 1] == u'\n')
                    ++i;
                ++i;
                ++line;
                endOfRecord = true;
            }
        }
        // A line with only a pair of quotes is blank too, but a lone delimiter makes two empty
        // fields and is kept.
        const bool blank = record.fields.size() == 1 && record.fields.first().isEmpty() && !record.unterminated;
        if (!blank)
            records.append(std::move(record));
    }
    return records;
}

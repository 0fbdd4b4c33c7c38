// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/exportformat.h"

#include "catalogue/cp1252.h"
#include "catalogue/numbers.h"
#include "prefs/options.h"

#include <QCoreApplication>

#include <cstring>

namespace {

// Turns tape records into the text or bytes of a CSV, tab-delimited or HTML report.
// makeExportColumns sets up a table of captions and ticks, renderColumnValues fills in one
// record's texts, and exportHead, a line per record and exportTail make up the report. A line is
// built either as text by appendLine, to be encoded afterwards, or directly as bytes by
// appendRowBytes, and the two have to agree byte for byte. A column number is a position in that
// table and means the same in captions, values and styles. HTML is encoded as UTF-8, the other
// formats through toCp1252.
const QString kLineBreak = QStringLiteral("\r\n");

} // namespace

// The order here defines the column numbers that renderColumnValues fills and the dialog stores,
// so moving a caption means moving its value too. QT_TRANSLATE_NOOP leaves the text as it is,
// which keeps the file headers in English.
const QStringList &exportColumnCaptions()
{
    // The files' headers; the export dialog shows them translated.
    static const QStringList captions{
        QLatin1String(QT_TRANSLATE_NOOP("ExportDialog", "Index#")),
        QLatin1String(QT_TRANSLATE_NOOP("ExportDialog", "Reel Size")),
        QLatin1String(QT_TRANSLATE_NOOP("ExportDialog", "Length")),
        QLatin1String(QT_TRANSLATE_NOOP("ExportDialog", "Speed")),
        QLatin1String(QT_TRANSLATE_NOOP("ExportDialog", "Time")),
        QLatin1String(QT_TRANSLATE_NOOP("ExportDialog", "Track Format")),
        QLatin1String(QT_TRANSLATE_NOOP("ExportDialog", "Recording Source")),
        QLatin1String(QT_TRANSLATE_NOOP("ExportDialog", "Audio Quality")),
        QLatin1String(QT_TRANSLATE_NOOP("ExportDialog", "Tape Condition")),
        QLatin1String(QT_TRANSLATE_NOOP("ExportDialog", "Label")),
    };
    return captions;
}

// Order and duplicates in included do not matter, and numbers outside the table are ignored: 9, 0,
// 0 ticks the first and the last column.
ExportColumnTable makeExportColumns(const QVector<int> &included)
{
    ExportColumnTable t(ExportColumnCount);
    for (int i = 0; i < ExportColumnCount; ++i) {
        t[i].columnCaption = exportColumnCaptions().at(i);
        t[i].included = included.contains(i);
    }
    return t;
}

// A field is quoted only if it holds a quote, a comma, a control character below 32 or something
// beyond ASCII; quotes inside are doubled. So 7" reel becomes "7"" reel", while Index# stays bare.
// appendAscii repeats these rules for bytes, so a change here is needed there as well.
void appendCsvField(QString &out, const QString &text)
{
    bool quote = false;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'"' || u == u',' || u < 32 || u > 127) {
            quote = true;
            break;
        }
    }
    if (!quote) {
        out += text;
        return;
    }
    out += QLatin1Char('"');
    for (QChar c : text) {
        if (c == QLatin1Char('"'))
            out += QLatin1Char('"');
        out += c;
    }
    out += QLatin1Char('"');
}

QString exportFileSuffix(ExportFileType fileType)
{
    switch (fileType) {
    case ExportFileType::Text: return QStringLiteral("txt");
    case ExportFileType::Html: return QStringLiteral("html");
    case ExportFileType::Csv: break;
    }
    return QStringLiteral("csv");
}

QString csvField(const QString &text)
{
    QString out;
    appendCsvField(out, text);
    return out;
}

QString htmlHorizontalAlign(int code)
{
    switch (code) {
    case 0: return QStringLiteral("CENTER");
    case 2: return QStringLiteral("RIGHT");
    default: return QStringLiteral("LEFT");
    }
}

// Unknown codes fall to BOTTOM here, together with 2, whereas htmlHorizontalAlign sends them to
// LEFT, together with 1.
QString htmlVerticalAlign(int code)
{
    switch (code) {
    case 0: return QStringLiteral("MIDDLE");
    case 1: return QStringLiteral("TOP");
    default: return QStringLiteral("BOTTOM");
    }
}

// The lowest byte is red and is written first, so 0x00112233 becomes #332211. The top byte is
// ignored.
QString htmlColor(uint32_t color)
{
    static const char hex[] = "0123456789ABCDEF";
    QString s(7, QLatin1Char('#'));
    for (int i = 0; i < 3; ++i) {
        const unsigned byte = (color >> (8 * i)) & 0xFF;
        s[1 + 2 * i] = QLatin1Char(hex[byte >> 4]);
        s[2 + 2 * i] = QLatin1Char(hex[byte & 0xF]);
    }
    return s;
}

// The column is checked before it is used as an index into the style arrays; a column out of range
// gets the same bare tag as a plain row.
QString htmlCellOpen(int column, HtmlRowStyle rowStyle, const HtmlTableStyle &style)
{
    if (rowStyle == HtmlRowStyle::Plain || column < 0 || column >= ExportColumnCount)
        return QStringLiteral("<TD>");
    const size_t i = size_t(column);
    int h, v;
    uint32_t bg;
    if (rowStyle == HtmlRowStyle::Header) {
        h = style.headerAlignment[i];
        v = style.headerVerticalAlignment[i];
        bg = style.headerBackgroundColor[i];
    } else {
        h = style.rowAlignment[i];
        v = style.rowVerticalAlignment[i];
        bg = rowStyle == HtmlRowStyle::OddRow ? style.oddRowBackgroundColor[i] : style.evenRowBackgroundColor[i];
    }
    return QStringLiteral("<TD ALIGN=\"") + htmlHorizontalAlign(h) + QStringLiteral("\" VALIGN=\"")
        + htmlVerticalAlign(v) + QStringLiteral("\" BGCOLOR=\"") + htmlColor(bg) + QStringLiteral("\">");
}

// Copies the stretches between special characters in one piece instead of character by character.
// For "A & B" the loop appends "A " and the entity, sets from to 3, and the tail " B" follows
// after the loop.
void appendHtmlEscaped(QString &out, const QString &text)
{
    qsizetype from = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text.at(i).unicode();
        if (u > u'>') // above every character that needs an entity
            continue;
        QLatin1String entity;
        switch (u) {
        case u'"': entity = QLatin1String("&quot;"); break;
        case u'&': entity = QLatin1String("&amp;"); break;
        case u'<': entity = QLatin1String("&lt;"); break;
        case u'>': entity = QLatin1String("&gt;"); break;
        default: continue;
        }
        out.append(text.constData() + from, i - from);
        out += entity;
        from = i + 1;
    }
    // from is at least 1 once an entity has been written, so 0 means the text needed none.
    if (from == 0)
        out += text;
    else
        out.append(text.constData() + from, n - from);
}

QString htmlCell(int column, const QString &text, HtmlRowStyle rowStyle, const HtmlTableStyle &style)
{
    QString out = htmlCellOpen(column, rowStyle, style);
    appendHtmlEscaped(out, text);
    out += QLatin1String("</TD>");
    return out;
}

// A time of exactly zero, negative zero included, is shown as dashes instead of a number.
QString runningTimeText(float minutes, QChar decimalSeparator)
{
    if (minutes == 0.0f)
        return QStringLiteral("---");
    return generalNumber(double(minutes), decimalSeparator) + QStringLiteral(" min");
}

// The mask leaves 12 bits, so the index stays within 0 to 4095 and higher bits have no influence
// on the text. A null string marks an entry not yet made.
const QString &ExportValueCache::sources(uint16_t bits)
{
    QString &s = m_sources[bits & 0x0FFF];
    if (s.isNull())
        s = sourceListText(bits & 0x0FFF);
    return s;
}

// The key is the bit pattern of the float, which gives exact matching without comparing floats.
// The separator is not part of the key, so one cache has to be used with one separator throughout.
// Copy the result before the next call, which may clear the table.
const QString &ExportValueCache::minutes(float value, QChar decimalSeparator)
{
    uint32_t key = 0;
    std::memcpy(&key, &value, 4);
    auto it = m_minutes.constFind(key);
    if (it != m_minutes.constEnd())
        return *it;
    if (m_minutes.size() >= 4096) // a catalogue of odd running times must not grow it without end
        m_minutes.clear();
    return *m_minutes.insert(key, runningTimeText(value, decimalSeparator));
}

void renderColumnValues(const TapeRecord &t, const Options &options, QChar decimalSeparator, ExportColumnTable &columns,
                        ExportValueCache *cache)
{
    // Grows a table that is too short so the fixed positions below exist; the captions and ticks
    // already in it are kept.
    if (columns.size() < ExportColumnCount)
        columns.resize(ExportColumnCount);
    columns[0].columnValue = trimSpaces(t.indexNumber);
    columns[1].columnValue = reelDiameterText(t.reelDiameter);
    columns[2].columnValue = trimSpaces(t.length);
    columns[3].columnValue = speedText(t.speed);
    // The cache is optional: with a null pointer the text is made afresh for each record.
    columns[4].columnValue
        = cache ? cache->minutes(t.runningTime, decimalSeparator) : runningTimeText(t.runningTime, decimalSeparator);
    columns[5].columnValue = options.trackFormatText(t.trackFormat);
    columns[6].columnValue = cache ? cache->sources(t.recordingSources) : sourceListText(t.recordingSources);
    columns[7].columnValue = options.gradeText(t.audioQuality);
    columns[8].columnValue = options.gradeText(t.tapeCondition);
    columns[9].columnValue = trimSpaces(t.label);
}

// Builds the opening tags once for each row style and column, so that a long export does not put
// them together again for every cell. The entry for style r and column c sits at r *
// ExportColumnCount + c, the formula at and bytesAt use to find it. Later changes to the style are
// not picked up.
HtmlCellOpenings::HtmlCellOpenings(const HtmlTableStyle &style)
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < ExportColumnCount; ++c)
            m_open[size_t(r * ExportColumnCount + c)] = htmlCellOpen(c, HtmlRowStyle(r), style);
    for (size_t i = 0; i < m_open.size(); ++i)
        m_bytes[i] = m_open[i].toLatin1(); // the tags are ASCII
}

// A style or column outside the stored range gets the bare tag. The reference points into this
// object or to a static, so nothing is copied per cell.
const QByteArray &HtmlCellOpenings::bytesAt(int column, HtmlRowStyle rowStyle) const
{
    static const QByteArray plain("<TD>");
    const int r = int(rowStyle);
    if (r < 0 || r > 2 || column < 0 || column >= ExportColumnCount)
        return plain;
    return m_bytes[size_t(r * ExportColumnCount + column)];
}

const QString &HtmlCellOpenings::at(int column, HtmlRowStyle rowStyle) const
{
    static const QString plain = QStringLiteral("<TD>");
    const int r = int(rowStyle);
    if (r < 0 || r > 2 || column < 0 || column >= ExportColumnCount)
        return plain;
    return m_open[size_t(r * ExportColumnCount + column)];
}

// Appends the ticked columns' texts (values or captions) as one line.
void appendLine(QString &line, const ExportColumnTable &columns, ExportFileType fileType, HtmlRowStyle rowStyle,
                const HtmlCellOpenings &open, bool captions)
{
    // The explicit reference return type matters: without it the lambda would return a copy of the
    // string for every cell.
    const auto text
        = [&](const ExportColumn &c) -> const QString & { return captions ? c.columnCaption : c.columnValue; };
    if (fileType == ExportFileType::Html) {
        line += QLatin1String("      <TR>");
        for (int i = 0; i < columns.size(); ++i) {
            if (!columns[i].included)
                continue;
            line += open.at(i, rowStyle);
            appendHtmlEscaped(line, text(columns[i]));
            line += QLatin1String("</TD>");
        }
        line += QLatin1String("</TR>");
    } else {
        const bool csv = fileType == ExportFileType::Csv;
        const QChar sep = csv ? QLatin1Char(',') : QLatin1Char('\t');
        // The line may already hold earlier text, so the size is noted to tell whether this call
        // added anything. With no column ticked, nothing is chopped.
        const qsizetype start = line.size();
        for (const ExportColumn &c : columns) {
            if (!c.included)
                continue;
            if (csv)
                appendCsvField(line, text(c));
            else
                line += text(c);
            line += sep;
        }
        // Every field is followed by a separator, and the last one goes. An empty last value keeps
        // its place: A and an empty text give "A,," and then "A,".
        if (line.size() > start && line.endsWith(sep))
            line.chop(1);
    }
    line += kLineBreak;
}

namespace {

// Narrows an ASCII text into out; false (out unchanged) when some character is not ASCII.
// csv: quoted and doubled as a field; html: escaped as a cell.
enum class Form { Bare, Csv, Html };
// Works in two passes: the first counts the extra bytes and looks for non-ASCII characters, the
// second writes into a buffer enlarged once. The count has to match what the second pass writes,
// since that goes through a bare pointer.
bool appendAscii(QByteArray &out, const QString &text, Form form)
{
    const char16_t *u = reinterpret_cast<const char16_t *>(text.constData());
    const qsizetype n = text.size();
    char16_t seen = 0;
    qsizetype extra = 0;
    bool quote = false;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = u[i];
        seen |= c;
        if (form == Form::Csv) {
            if (c == u'"')
                ++extra;
            else if (c == u',' || c < 32)
                quote = true;
        } else if (form == Form::Html && c <= u'>' && (c == u'"' || c == u'&' || c == u'<' || c == u'>')) {
            // The growth is the length of the entity less the character it replaces: &quot; is 6
            // bytes for 1, &amp; 5 and &lt; or &gt; 4.
            extra += c == u'"' ? 5 : c == u'&' ? 4 : 3;
        }
    }
    // Any unit of 0x80 or above leaves a high bit in seen. Leaving before the resize is what keeps
    // out unchanged for the caller's fallback.
    if (seen >= 0x80)
        return false;
    if (form == Form::Csv && extra > 0)
        quote = true;
    const qsizetype old = out.size();
    // For the CSV text a"b this is 3 characters, 1 doubled quote and 2 enclosing quotes, 6 bytes
    // in all.
    out.resize(old + n + extra + (quote ? 2 : 0));
    char *p = out.data() + old;
    if (quote)
        *p++ = '"';
    // No character grows in this case, so a plain narrowing loop is enough.
    if (extra == 0) {
        for (qsizetype i = 0; i < n; ++i)
            p[i] = char(u[i]);
        p += n;
    } else {
        for (qsizetype i = 0; i < n; ++i) {
            const char c = char(u[i]);
            if (form == Form::Csv) {
                if (c == '"')
                    *p++ = '"';
                *p++ = c;
                continue;
            }
            const char *entity = c == '"' ? "&quot;"
                : c == '&'                ? "&amp;"
                : c == '<'                ? "&lt;"
                : c == '>'                ? "&gt;"
                                          : nullptr;
            if (!entity) {
                *p++ = c;
                continue;
            }
            while (*entity)
                *p++ = *entity++;
        }
    }
    if (quote)
        *p++ = '"';
    return true;
}
} // namespace

// The bytes of one data line, as the text line would encode (see appendLine).
void appendRowBytes(QByteArray &out, const ExportColumnTable &columns, ExportFileType fileType, HtmlRowStyle rowStyle,
                    const HtmlCellOpenings &open)
{
    if (fileType == ExportFileType::Html) {
        out += "      <TR>";
        for (int i = 0; i < columns.size(); ++i) {
            if (!columns[i].included)
                continue;
            out += open.bytesAt(i, rowStyle);
            const QString &v = columns[i].columnValue;
            // The slow path for non-ASCII text: escape it as a string first, then encode it.
            // Nothing has to be undone, as a refused text leaves out as it was.
            if (!appendAscii(out, v, Form::Html)) {
                QString escaped;
                appendHtmlEscaped(escaped, v);
                appendExportText(out, escaped, fileType);
            }
            out += "</TD>";
        }
        out += "</TR>\r\n";
        return;
    }
    const bool csv = fileType == ExportFileType::Csv;
    const char sep = csv ? ',' : '\t';
    const qsizetype start = out.size();
    for (const ExportColumn &c : columns) {
        if (!c.included)
            continue;
        // csvField puts quotes around non-ASCII text, so the fallback writes the same field that
        // appendLine would.
        if (!appendAscii(out, c.columnValue, csv ? Form::Csv : Form::Bare))
            appendExportText(out, csv ? csvField(c.columnValue) : c.columnValue, fileType);
        out += sep;
    }
    if (out.size() > start && out.endsWith(sep))
        out.chop(1);
    out += "\r\n";
}

namespace {

// Creates a full set of cell openings for a single line. That is fine for a header; for many rows,
// pass one HtmlCellOpenings to appendLine or appendRowBytes.
QString buildLine(const ExportColumnTable &columns, ExportFileType fileType, HtmlRowStyle rowStyle,
                  const HtmlTableStyle &style, bool captions)
{
    QString line;
    appendLine(line, columns, fileType, rowStyle, HtmlCellOpenings(style), captions);
    return line;
}

} // namespace

QString exportLine(const ExportColumnTable &columns, ExportFileType fileType, HtmlRowStyle rowStyle,
                   const HtmlTableStyle &style)
{
    return buildLine(columns, fileType, rowStyle, style, false);
}

// For CSV and text the head is just the line of captions. For HTML it leaves its tables and the
// body open, so exportTail has to follow with the same fileType and styled.
QString exportHead(ExportFileType fileType, const ExportColumnTable &columns, bool styled, const HtmlTableStyle &style)
{
    if (fileType != ExportFileType::Html)
        return buildLine(columns, fileType, HtmlRowStyle::Plain, style, true);
    QString s;
    s += QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                        "\"http://www.w3.org/TR/html4/loose.dtd\">")
        + kLineBreak;
    s += QStringLiteral("<HTML>") + kLineBreak;
    s += QStringLiteral("  <HEAD>") + kLineBreak;
    s += QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">") + kLineBreak;
    s += QStringLiteral("<TITLE>Vuvo Rari Zazerude Report</TITLE>") + kLineBreak;
    s += QStringLiteral("</HEAD>") + kLineBreak;
    if (styled) {
        s += QStringLiteral("  <BODY style=\"background:white; color:") + htmlColor(style.textColor)
            + QStringLiteral("\"><DIV>") + kLineBreak;
        // The grid lines come from two nested tables: the outer one is filled with the border
        // colour, which shows through the one-pixel spacing between the cells of the inner one.
        s += QStringLiteral("    <TABLE ALIGN=\"CENTER\" BORDER=\"0\" CELLSPACING=\"0\" CELLPADDING=\"2\" "
                            "BGCOLOR=\"")
            + htmlColor(style.borderColor) + QStringLiteral("\">") + kLineBreak;
        s += QStringLiteral("       <TR><TD><TABLE ALIGN=\"CENTER\" BORDER=\"0\" CELLSPACING=\"1\" "
                            "CELLPADDING=\"")
            + QString::number(style.cellPadding) + QStringLiteral("\">") + kLineBreak;
    } else {
        s += QStringLiteral("  <BODY>") + kLineBreak;
        s += QStringLiteral("    <TABLE CELLPADDING=\"0\" CELLSPACING=\"0\" border=\"1\">") + kLineBreak;
    }
    s += buildLine(columns, fileType, styled ? HtmlRowStyle::Header : HtmlRowStyle::Plain, style, true);
    return s;
}

// Closes what exportHead opened: the styled form has two tables and a DIV to end, the plain form
// one table. Other formats need no ending and get an empty string.
QString exportTail(ExportFileType fileType, bool styled)
{
    if (fileType == ExportFileType::Html) {
        if (styled)
            return QStringLiteral("      </TABLE>") + kLineBreak + QStringLiteral("    </TD></TR></TABLE>") + kLineBreak
                + QStringLiteral("</DIV>  </BODY>") + kLineBreak + QStringLiteral("</HTML>") + kLineBreak;
        return QStringLiteral("    </TABLE>") + kLineBreak + QStringLiteral("  </BODY>") + kLineBreak
            + QStringLiteral("</HTML>") + kLineBreak;
    }
    return {};
}

// Adds to the end of out and leaves what was there before. A non-ASCII character such as U+00E9
// sets a bit at or above 0x80 in seen, which sends the whole text to the real encoder.
void appendExportText(QByteArray &out, const QString &text, ExportFileType fileType)
{
    // Nearly every line is plain ASCII: narrow it in one branch-free pass, and
    // encode it properly only when some character turns out not to be ASCII.
    const qsizetype old = out.size();
    const qsizetype n = text.size();
    out.resize(old + n);
    char *p = out.data() + old;
    const char16_t *u = reinterpret_cast<const char16_t *>(text.constData());
    char16_t seen = 0;
    for (qsizetype i = 0; i < n; ++i) {
        seen |= u[i];
        p[i] = char(u[i]);
    }
    if (seen < 0x80)
        return;
    // Drops the narrowed bytes, which are wrong for the non-ASCII characters, before the properly
    // encoded text is added.
    out.resize(old);
    out += fileType == ExportFileType::Html ? text.toUtf8() : toCp1252(text);
}

QByteArray encodeExportText(const QString &text, ExportFileType fileType)
{
    QByteArray out;
    appendExportText(out, text, fileType);
    return out;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/exportsupport.h"

#include "catalogue/listedtape.h"

#include "catalogue/cp1252.h"
#include "catalogue/numbers.h"
#include "catalogue/tapelistmodel.h"
#include "cataloguewidgets/dberrorbox.h"
#include "export/exportdialog.h"
#include "export/exportfile.h"
#include "parallel/orderedpool.h"
#include "platformwidgets/prompter.h"
#include "prefs/options.h"
#include "store/recordstore.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QIODevice>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// The line end of the QString texts. appendRowBytes spells the same two characters in its own
// literals, so a change here has to be made there as well.
const QString kCrLf = QStringLiteral("\r\n");
const QString kCsv = QStringLiteral("csv");
const QString kTxt = QStringLiteral("txt");
const QString kHtml = QStringLiteral("html");

// Turns a device's failure into a number and a sentence. An ExportFile with a stored errno gives
// the system's own text; another device, or a file without one, is reported as EIO with the
// device's text, or with EIO's text when the device has nothing better than Qt's default "Unknown
// error".
FileError errorOf(QIODevice &device)
{
    if (auto *f = qobject_cast<ExportFile *>(&device); f && f->lastErrno() != 0)
        return {f->lastErrno(), QString::fromLocal8Bit(std::strerror(f->lastErrno()))};
    const QString text = device.errorString();
    return {EIO,
            text.isEmpty() || text == QLatin1String("Unknown error") ? QString::fromLocal8Bit(std::strerror(EIO))
                                                                     : text};
}

} // namespace

// A caption's position is its column number everywhere else: renderColumnValues fills the values,
// and HtmlTableStyle is indexed, in this same order, so the entries cannot be moved alone.
// QT_TRANSLATE_NOOP just marks a text for the translators; the list itself stays English.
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

// Numbers outside 0 to 9 in the list match no column and are ignored, and an empty list ticks
// nothing. The values stay empty until renderColumnValues fills them.
ExportColumnTable makeExportColumns(const QVector<int> &included)
{
    ExportColumnTable t(ExportColumnCount);
    for (int i = 0; i < ExportColumnCount; ++i) {
        t[i].columnCaption = exportColumnCaptions().at(i);
        t[i].Included = included.contains(i) ? 1 : 0;
    }
    return t;
}

// A field is quoted when it holds a quote, a comma, a control character or anything above 127, and
// quotes inside it are doubled: 5" reel becomes "5"" reel". Other texts, the empty one included,
// go out as they are.
void appendCsvField(QString &out, const QString &text)
{
    bool quote = false;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // appendAscii repeats this test for the byte path, so both must draw the same limits;
        // character 127, for example, asks for no quotes in either.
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

QString csvField(const QString &text)
{
    QString out;
    appendCsvField(out, text);
    return out;
}

// Code 1 and unknown codes share the default, so the tag still gets a valid attribute. The
// vertical codes differ: there 1 is TOP and the default is BOTTOM.
QString hAlignText(int code)
{
    switch (code) {
    case 0: return QStringLiteral("CENTER");
    case 2: return QStringLiteral("RIGHT");
    default: return QStringLiteral("LEFT");
    }
}

QString vAlignText(int code)
{
    switch (code) {
    case 0: return QStringLiteral("MIDDLE");
    case 1: return QStringLiteral("TOP");
    default: return QStringLiteral("BOTTOM");
    }
}

// The lowest byte is red, the reverse of HTML's reading order, so the bytes are taken from the low
// end: 0x00112233 gives "#332211". The top byte is ignored.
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

// The two row styles share their alignments and differ in the background alone. A column outside
// the table gets the plain tag, which also keeps the style's arrays from being read past their
// ends.
QString htmlCellOpen(int column, int rowStyle, const HtmlTableStyle &style)
{
    if (rowStyle == PlainCell || column < 0 || column >= ExportColumnCount)
        return QStringLiteral("<TD>");
    const size_t i = size_t(column);
    int h, v;
    uint32_t bg;
    if (rowStyle == HeaderRow) {
        h = style.headerAlignment[i];
        v = style.headerVerticalAlignment[i];
        bg = style.headerBackgroundColor[i];
    } else {
        h = style.rowAlignment[i];
        v = style.rowVerticalAlignment[i];
        bg = rowStyle == Row1 ? style.row1BackgroundColor[i] : style.row2BackgroundColor[i];
    }
    return QStringLiteral("<TD ALIGN=\"") + hAlignText(h) + QStringLiteral("\" VALIGN=\"") + vAlignText(v)
        + QStringLiteral("\" BGCOLOR=\"") + htmlColor(bg) + QStringLiteral("\">");
}

// Copies whole runs between the characters that need an entity instead of single characters. For
// A<B the run "A" is copied at i = 1, then the entity, from becomes 2, and the rest "B" follows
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
    // An entity sets from to at least 1, so 0 means that none was found and the text can be taken
    // whole.
    if (from == 0)
        out += text;
    else
        out.append(text.constData() + from, n - from);
}

QString htmlCell(int column, const QString &text, int rowStyle, const HtmlTableStyle &style)
{
    QString out = htmlCellOpen(column, rowStyle, style);
    appendHtmlEscaped(out, text);
    out += QLatin1String("</TD>");
    return out;
}

QString runningTimeText(float minutes, QChar decimalSeparator)
{
    if (minutes == 0.0f)
        return QStringLiteral("---");
    return generalNumber(double(minutes), decimalSeparator) + QStringLiteral(" min");
}

// The mask keeps the index inside the 4096 entries, so 0xF003 and 0x0003 share one. A null string
// marks an entry not made yet; the reference stays good as long as the cache does, because the
// array never moves.
const QString &ExportValueCache::sources(uint16_t bits)
{
    QString &s = m_sources[bits & 0x0FFF];
    if (s.isNull())
        s = sourceListText(bits & 0x0FFF);
    return s;
}

// The key is the float's bit pattern, which avoids comparing floats. The separator is not part of
// the key, so one cache must serve one separator only; readRow makes a new cache when it changes.
// A later call may move or clear the entries, so the returned text should be copied before the
// next one.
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

// Fills the values in the order of exportColumnCaptions and leaves captions and ticks alone. The
// cache only saves work for the two texts that take it and may be null.
void renderColumnValues(const TapeRecord &t, const Options &options, QChar decimalSeparator, ExportColumnTable &columns,
                        ExportValueCache *cache)
{
    // Only grows the table: a shorter one gets unticked columns without captions, a longer one
    // keeps its extra columns untouched.
    if (columns.size() < ExportColumnCount)
        columns.resize(ExportColumnCount);
    columns[0].columnValue = trimSpaces(t.indexNumber);
    columns[1].columnValue = reelDiameterText(t.reelDiameter);
    columns[2].columnValue = trimSpaces(t.length);
    columns[3].columnValue = speedText(t.speed);
    columns[4].columnValue
        = cache ? cache->minutes(t.runningTime, decimalSeparator) : runningTimeText(t.runningTime, decimalSeparator);
    columns[5].columnValue = options.trackFormatText(t.trackFormat);
    columns[6].columnValue = cache ? cache->sources(t.recordingSources) : sourceListText(t.recordingSources);
    columns[7].columnValue = options.gradeText(t.audioQuality);
    columns[8].columnValue = options.gradeText(t.tapeCondition);
    columns[9].columnValue = trimSpaces(t.label);
}

// The tags lie style by style, ten columns each: style 2, column 3 is entry 2 * 10 + 3 = 23. Both
// accessors compute the same index, so the layout has to change in all three places together.
HtmlCellOpenings::HtmlCellOpenings(const HtmlTableStyle &style)
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < ExportColumnCount; ++c)
            m_open[size_t(r * ExportColumnCount + c)] = htmlCellOpen(c, r, style);
    for (size_t i = 0; i < m_open.size(); ++i)
        m_bytes[i] = m_open[i].toLatin1(); // the tags are ASCII
}

// Plain cells have no entries of their own: a style outside 0 to 2 or an unknown column gets the
// shared "<TD>". The returned reference lives as long as this object, so a row can append it
// without a copy.
const QByteArray &HtmlCellOpenings::bytesAt(int column, int rowStyle) const
{
    static const QByteArray plain("<TD>");
    if (rowStyle < 0 || rowStyle > 2 || column < 0 || column >= ExportColumnCount)
        return plain;
    return m_bytes[size_t(rowStyle * ExportColumnCount + column)];
}

const QString &HtmlCellOpenings::at(int column, int rowStyle) const
{
    static const QString plain = QStringLiteral("<TD>");
    if (rowStyle < 0 || rowStyle > 2 || column < 0 || column >= ExportColumnCount)
        return plain;
    return m_open[size_t(rowStyle * ExportColumnCount + column)];
}

namespace {

// Appends the ticked columns' texts (values or captions) as one line.
void appendLine(QString &line, const ExportColumnTable &columns, const QString &fileType, int rowStyle,
                const HtmlCellOpenings &open, bool captions)
{
    const auto text
        = [&](const ExportColumn &c) -> const QString & { return captions ? c.columnCaption : c.columnValue; };
    if (fileType == kHtml) {
        line += QLatin1String("      <TR>");
        for (int i = 0; i < columns.size(); ++i) {
            if (columns[i].Included != 1)
                continue;
            // The tag is chosen by the column's place in the table, not by the number of cells
            // written so far, so a column keeps its own style when others before it are unticked.
            line += open.at(i, rowStyle);
            appendHtmlEscaped(line, text(columns[i]));
            line += QLatin1String("</TD>");
        }
        line += QLatin1String("</TR>");
    } else {
        const bool csv = fileType == kCsv;
        const QChar sep = csv ? QLatin1Char(',') : QLatin1Char('\t');
        // Remembers where this line begins, since line may already hold text. With no ticked
        // column nothing is added, and the chop below must not take a character from what was
        // there before.
        const qsizetype start = line.size();
        for (const ExportColumn &c : columns) {
            if (c.Included != 1)
                continue;
            if (csv)
                appendCsvField(line, text(c));
            else
                line += text(c);
            line += sep;
        }
        // Each field is followed by a separator, so one too many stands at the end. Only that one
        // goes: "a" and an empty field give "a,," and then "a,", which still reads as two fields.
        if (line.size() > start && line.endsWith(sep))
            line.chop(1);
    }
    line += kCrLf;
}

// Narrows an ASCII text into out; false (out unchanged) when some character is not ASCII.
// csv: quoted and doubled as a field; html: escaped as a cell.
enum class Form { Bare, Csv, Html };
// Works in two passes: the first looks for non-ASCII characters and counts the additional bytes,
// the second writes into space resized once. Both must agree on every character, or the bytes
// would overrun the space or leave a gap. As HTML, a<b counts 3 characters and 3 extra, exactly
// the 6 bytes of a&lt;b.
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
            // What an entity adds beyond the character it replaces: &quot; has 6 characters, so 5
            // more, &amp; 4 more, &lt; and &gt; 3 more.
            extra += c == u'"' ? 5 : c == u'&' ? 4 : 3;
        }
    }
    // The OR of all characters reaches 0x80 as soon as one of them is not ASCII. Leaving before
    // the resize is what keeps out unchanged, so the caller can append the same text by the slower
    // way.
    if (seen >= 0x80)
        return false;
    // A doubled quote also needs the field enclosed. 5" reel has 7 characters, 1 extra and 2
    // enclosing quotes, so 10 bytes.
    if (form == Form::Csv && extra > 0)
        quote = true;
    const qsizetype old = out.size();
    out.resize(old + n + extra + (quote ? 2 : 0));
    // Taken after the resize, which may move the buffer.
    char *p = out.data() + old;
    if (quote)
        *p++ = '"';
    // Without extra bytes the characters map one to one, apart from the enclosing quotes, and are
    // simply narrowed.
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

// The bytes of one data line, as the text line would encode (see appendLine).
void appendRowBytes(QByteArray &out, const ExportColumnTable &columns, const QString &fileType, int rowStyle,
                    const HtmlCellOpenings &open)
{
    // Must give the same bytes as appendLine followed by appendExportText. It skips the QString
    // line and falls back to the text functions just for the values that are not ASCII.
    if (fileType == kHtml) {
        out += "      <TR>";
        for (int i = 0; i < columns.size(); ++i) {
            if (columns[i].Included != 1)
                continue;
            out += open.bytesAt(i, rowStyle);
            const QString &v = columns[i].columnValue;
            // The value is escaped first and encoded after, as in the text path; the entities are
            // ASCII and pass through the encoding unchanged.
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
    const bool csv = fileType == kCsv;
    const char sep = csv ? ',' : '\t';
    const qsizetype start = out.size();
    for (const ExportColumn &c : columns) {
        if (c.Included != 1)
            continue;
        // appendAscii has no rule for quoting characters above 127, because it refuses them.
        // csvField then quotes the field, so Köln is written as "Köln" with its quotes.
        if (!appendAscii(out, c.columnValue, csv ? Form::Csv : Form::Bare))
            appendExportText(out, csv ? csvField(c.columnValue) : c.columnValue, fileType);
        out += sep;
    }
    if (out.size() > start && out.endsWith(sep))
        out.chop(1);
    out += "\r\n";
}

// Makes all 30 opening tags for a single line. That is fine for a caption line, but loops over
// rows should keep one HtmlCellOpenings and call appendLine or appendRowBytes.
QString buildLine(const ExportColumnTable &columns, const QString &fileType, int rowStyle, const HtmlTableStyle &style,
                  bool captions)
{
    QString line;
    appendLine(line, columns, fileType, rowStyle, HtmlCellOpenings(style), captions);
    return line;
}

} // namespace

QString exportLine(const ExportColumnTable &columns, const QString &fileType, int rowStyle, const HtmlTableStyle &style)
{
    return buildLine(columns, fileType, rowStyle, style, false);
}

// Part 1 is the head and part 2 the tail; another part, or an unknown file type, gives an empty
// text. CSV and text files have just the caption line as head and no tail.
QString exportHeaderFooter(int part, const QString &fileType, const ExportColumnTable &columns, bool styled,
                           const HtmlTableStyle &style)
{
    const bool html = fileType == kHtml;
    if (part == 1) {
        if (fileType == kCsv || fileType == kTxt)
            return buildLine(columns, fileType, PlainCell, style, true);
        if (!html)
            return {};
        QString s;
        s += QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                            "\"http://www.w3.org/TR/html4/loose.dtd\">")
            + kCrLf;
        s += QStringLiteral("<HTML>") + kCrLf;
        s += QStringLiteral("  <HEAD>") + kCrLf;
        s += QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">") + kCrLf;
        s += QStringLiteral("<TITLE>Vuvo Rari Zazerude Report</TITLE>") + kCrLf;
        s += QStringLiteral("</HEAD>") + kCrLf;
        if (styled) {
            s += QStringLiteral("  <BODY style=\"background:white; color:") + htmlColor(style.textColor)
                + QStringLiteral("\"><DIV>") + kCrLf;
            // The outer table has a single cell filled with the border colour. The inner table's
            // cell spacing of 1 lets that colour show between the cells, which draws the grid
            // lines without a border attribute.
            s += QStringLiteral("    <TABLE ALIGN=\"CENTER\" BORDER=\"0\" CELLSPACING=\"0\" CELLPADDING=\"2\" "
                                "BGCOLOR=\"")
                + htmlColor(style.borderColor) + QStringLiteral("\">") + kCrLf;
            s += QStringLiteral("       <TR><TD><TABLE ALIGN=\"CENTER\" BORDER=\"0\" CELLSPACING=\"1\" "
                                "CELLPADDING=\"")
                + QString::number(style.cellPadding) + QStringLiteral("\">") + kCrLf;
        } else {
            s += QStringLiteral("  <BODY>") + kCrLf;
            s += QStringLiteral("    <TABLE CELLPADDING=\"0\" CELLSPACING=\"0\" border=\"1\">") + kCrLf;
        }
        s += buildLine(columns, fileType, styled ? HeaderRow : PlainCell, style, true);
        return s;
    }
    if (part == 2 && html) {
        // Closes exactly what the head opened, so both calls need the same styled value: the
        // styled page has two nested tables and a DIV to close, the plain one a single table.
        if (styled)
            return QStringLiteral("      </TABLE>") + kCrLf + QStringLiteral("    </TD></TR></TABLE>") + kCrLf
                + QStringLiteral("</DIV>  </BODY>") + kCrLf + QStringLiteral("</HTML>") + kCrLf;
        return QStringLiteral("    </TABLE>") + kCrLf + QStringLiteral("  </BODY>") + kCrLf + QStringLiteral("</HTML>")
            + kCrLf;
    }
    return {};
}

void appendExportText(QByteArray &out, const QString &text, const QString &fileType)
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
    // For ASCII the narrowed bytes are already the right ones in both encodings, so the work is
    // done.
    if (seen < 0x80)
        return;
    // Drops the narrowed bytes, which lost the upper half of some characters, and encodes the
    // whole text again. UTF-8 for HTML has to match the charset named in the page's head.
    out.resize(old);
    out += fileType == kHtml ? text.toUtf8() : toCp1252(text);
}

QByteArray encodeExportText(const QString &text, const QString &fileType)
{
    QByteArray out;
    appendExportText(out, text, fileType);
    return out;
}

// Two lines, for example "Error writing export file." and below it "Error #5: " with the
// description.
QString exportErrorText(const QString &sentence, const FileError &error)
{
    return sentence + kCrLf + QCoreApplication::translate("ExportSupport", "Error #") + QString::number(error.number)
        + QStringLiteral(": ") + error.description;
}

ExportSupport::ExportSupport(RecordStore &store, const Options &options, const HtmlTableStyle &style,
                             Prompter &prompter, QWidget *parent)
    : exportColumns(makeExportColumns({})),
      decimalSeparator(localeDecimalSeparator()),
      m_store(store),
      m_options(options),
      m_style(style),
      m_prompter(prompter),
      m_parent(parent)
{
}

// The captions come from the boxes as shown, so the caption line of a report has the dialog's
// wording and not necessarily the English one. A column's number is its box's number.
void ExportSupport::loadExportColumns(const ExportDialog &dialog)
{
    exportColumns.resize(dialog.columns);
    for (int i = 0; i < dialog.columns; ++i) {
        const QCheckBox *box = dialog.columnChecks[size_t(i)];
        exportColumns[i].columnCaption = box->text();
        exportColumns[i].Included = box->isChecked() ? 1 : 0;
    }
}

// Head, rows and tail all ask this, which keeps their markup consistent. The colour option has no
// effect on CSV and text files.
bool ExportSupport::styled(const QString &fileType) const
{
    return fileType == kHtml && m_options.useCustomColorHtml;
}

QString ExportSupport::exportHeaderFooter(int part, const QString &fileType) const
{
    return ::exportHeaderFooter(part, fileType, exportColumns, styled(fileType), m_style);
}

bool ExportSupport::readRow(int32_t n)
{
    // A report shows no comments: the record's head is all it reads. The
    // rest of the image stays zero (a store with shorter records reads less).
    if (m_image.size() < TapeRecordLength)
        m_image = QByteArray(TapeRecordLength, '\0');
    // Repeats the read as long as the user answers Retry; another answer ends it with false, and
    // exportColumns then still holds the previous row's values.
    for (;;) {
        const DbResult r = m_store.retrieveRecordPart(m_image.data(), size_t(TapeHeadBytes), n);
        if (r.ok())
            break;
        if (showDbError(m_prompter, m_parent, r) != PromptAnswer::Retry)
            return false;
    }
    decodeTapeRecordWithoutComments(m_image.constData(), m_tape);
    // The cached running times contain the decimal separator, so a changed separator makes them
    // stale.
    if (!m_cache || m_cacheSeparator != decimalSeparator) {
        m_cache = std::make_unique<ExportValueCache>();
        m_cacheSeparator = decimalSeparator;
    }
    renderColumnValues(m_tape, m_options, decimalSeparator, exportColumns, m_cache.get());
    // writeReport makes fresh tags before it reads a row; this covers exportRow called without a
    // report.
    if (!m_openings)
        m_openings = std::make_unique<HtmlCellOpenings>(m_style);
    return true;
}

// The position counts from 0 in the list, so rows 0, 2, 4 take the first colours and 1, 3, 5 the
// second. It is not counted per block, and the stripes run on across block borders.
int ExportSupport::rowStyle(const QString &fileType, int position) const
{
    return styled(fileType) ? (position % 2 == 0 ? Row1 : Row2) : PlainCell;
}

bool ExportSupport::exportRow(int32_t n, const QString &fileType, int position, QString &line)
{
    // A successful readRow also guarantees m_openings, which is dereferenced below. On failure
    // line keeps its old content.
    if (!readRow(n))
        return false;
    line.truncate(0); // keeps the capacity for the next row
    appendLine(line, exportColumns, fileType, rowStyle(fileType, position), *m_openings, false);
    return true;
}

bool ExportSupport::writeText(QIODevice &device, const QString &text, const QString &fileType)
{
    if (text.isEmpty())
        return true;
    // True can mean that the text is merely waiting in m_pending. An error may show up at a later
    // call, so the last text has to be followed by flush.
    appendExportText(m_pending, text, fileType);
    return m_pending.size() < FlushBytes || flush(device);
}

bool ExportSupport::flush(QIODevice &device)
{
    if (m_pending.isEmpty())
        return true;
    // A short write is not yet a failure (a filling disk takes what it can);
    // the next attempt then fails with the reason.
    const char *p = m_pending.constData();
    qint64 left = m_pending.size();
    while (left > 0) {
        const qint64 n = device.write(p, left);
        // A write of 0 bytes counts as a failure too, otherwise the loop would never end on a
        // device that takes nothing.
        if (n <= 0)
            break;
        p += n;
        left -= n;
    }
    // The buffer is emptied after a failure as well, and the unwritten bytes are gone. A second
    // flush would then return true, so a caller has to act on the first false.
    m_pending.truncate(0);
    return left == 0;
}

void ExportSupport::reportWriteError(QIODevice &device)
{
    m_prompter.message(
        m_parent, QString(),
        exportErrorText(QCoreApplication::translate("ExportSupport", "Error writing export file."), errorOf(device)),
        PromptIcon::Critical, PromptButtons::Ok);
}

namespace {

// A block of rows whose lines a worker makes; the caller writes the blocks in list order.
struct LineBlock {
    // Positions in the list, end not included.
    int first = 0, end = 0;
    int failedAt = -1; // the row whose read failed (end stops there)
    QByteArray bytes;
};
// 2500 rows, for example, make three blocks: 0 to 1023, 1024 to 2047 and 2048 to 2499.
constexpr int BlockRows = 1024;

} // namespace

// Writes the head, the rows and the tail through m_pending, which goes to the device whenever it
// reaches FlushBytes and once more at the end. A write failure is reported in here, so the caller
// must not report WriteFailed again.
ExportSupport::Outcome ExportSupport::writeReport(QIODevice &device, const QString &fileType, const TapeListModel &rows)
{
    m_pending.truncate(0);
    m_pending.reserve(FlushBytes + 4096);
    m_openings = std::make_unique<HtmlCellOpenings>(m_style); // the style may have changed since the last export
    // Lines are collected and written in blocks; every block write is checked.
    const auto failed = [&] {
        m_pending.clear();
        reportWriteError(device);
        return Outcome::WriteFailed;
    };
    if (!writeText(device, exportHeaderFooter(1, fileType), fileType))
        return failed();
    const int count = rows.count();

    // The rows' lines are made on worker threads and written here in list
    // order. A record that cannot be read ends that part: the rows from it on
    // are made here, where the database error box offers Retry.
    int serialFrom = count;
    {
        // Each worker has its own tape, column values and caches. They only
        // read the store and the list: nothing changes either while a report
        // is written.
        std::vector<LineBlock> blocks;
        // The list is complete before the pool starts and is not resized afterwards, because the
        // workers hold references into it. It is also declared before the pool, so on an early
        // return the pool is destroyed first.
        for (int first = 0; first < count; first += BlockRows)
            blocks.push_back({first, qMin(count, first + BlockRows), -1, {}});
        const HtmlCellOpenings &openings = *m_openings;
        auto makeWorker = [&]() -> OrderedPool::Worker {
            struct State {
                std::vector<char> image = std::vector<char>(size_t(TapeRecordLength), '\0');
                TapeRecord tape;
                ExportValueCache cache;
                ExportColumnTable columns;
            };
            auto state = std::make_shared<State>();
            // A copy for each worker: renderColumnValues writes the row's values into the table,
            // and a shared one would mix up rows from different threads.
            state->columns = exportColumns;
            return [this, state, &blocks, &rows, &fileType, &openings](size_t k, const std::atomic<bool> &) {
                LineBlock &b = blocks[k];
                QByteArray bytes;
                bytes.reserve(qsizetype(b.end - b.first) * 128);
                for (int pos = b.first; pos < b.end; ++pos) {
                    // A worker shows no message. It ends its block at the failed row, and the
                    // calling thread reads that row again through readRow, which can ask the user.
                    if (!m_store.retrieveRecordPart(state->image.data(), size_t(TapeHeadBytes), rows.recordAt(pos))
                             .ok()) {
                        // If row 1500 fails in the block 1024 to 2047, the block keeps the lines
                        // of 1024 to 1499 and the serial loop takes over at 1500.
                        b.failedAt = b.end = pos;
                        break;
                    }
                    decodeTapeRecordWithoutComments(state->image.data(), state->tape);
                    renderColumnValues(state->tape, m_options, decimalSeparator, state->columns, &state->cache);
                    appendRowBytes(bytes, state->columns, fileType, rowStyle(fileType, pos), openings);
                }
                b.bytes = std::move(bytes);
            };
        };
        // A bounded number of blocks ahead, so a long report is never held whole.
        OrderedPool pool(blocks.size(), OrderedPool::defaultThreads(), 32, makeWorker);
        for (size_t k = 0; k < blocks.size(); ++k) {
            // The block's fields may be read only after this wait, since until then a worker may
            // still be changing them.
            pool.wait(k);
            LineBlock &b = blocks[k];
            m_pending += b.bytes;
            // Frees the bytes before the release lets the pool go further ahead, which keeps the
            // memory bounded.
            b.bytes = QByteArray();
            pool.release(k);
            if (m_pending.size() >= FlushBytes && !flush(device))
                return failed();
            // Checked after the block's bytes were taken, so the rows before the failed one are
            // not lost. Later blocks are dropped even if finished; their rows are made again
            // below, in order.
            if (b.failedAt >= 0) {
                serialFrom = b.failedAt;
                break;
            }
        }
    }
    // Without a failed read serialFrom equals count and nothing runs here. After one, the
    // remaining rows all stay on this thread, even when a retry succeeds.
    for (int pos = serialFrom; pos < count; ++pos) {
        // The user gave up on this row. The pending rows are still written, but no tail follows;
        // if that last write fails, the outcome is WriteFailed instead.
        if (!readRow(rows.recordAt(pos))) {
            // What was written so far stays in the file.
            return flush(device) ? Outcome::Cancelled : failed();
        }
        // The line goes straight into the output as bytes: the same line exportRow gives.
        appendRowBytes(m_pending, exportColumns, fileType, rowStyle(fileType, pos), *m_openings);
        if (m_pending.size() >= FlushBytes && !flush(device))
            return failed();
    }
    // A missing tail is a damaged file too, so its failure is reported like any other.
    if (!writeText(device, exportHeaderFooter(2, fileType), fileType) || !flush(device))
        return failed();
    return Outcome::Done;
}

void ExportSupport::exportReport(const QString &path, const QString &fileType, const TapeListModel &rows,
                                 const ExportDialog &dialog)
{
    // Leaves before the dialog's columns are taken over, so an empty list changes nothing in this
    // object.
    if (rows.count() == 0)
        return;
    loadExportColumns(dialog);
    writeReportFile(path, fileType, rows);
}

void ExportSupport::writeReportFile(const QString &path, const QString &fileType, const TapeListModel &rows)
{
    // Checked before the file is opened, because opening truncates: an empty list must not wipe an
    // existing report.
    if (rows.count() == 0)
        return;
    ExportFile file;
    if (!file.openTruncated(path)) {
        m_prompter.message(
            m_parent, QString(),
            exportErrorText(QCoreApplication::translate("ExportSupport", "Error opening export file."), errorOf(file)),
            PromptIcon::Critical, PromptButtons::Ok);
        return;
    }
    const Outcome outcome = writeReport(file, fileType, rows);
    // The file is closed whatever the outcome, since closeChecked stands first in the condition.
    // Its failure is shown only after Done; the other outcomes have already shown the user a
    // message.
    if (!file.closeChecked() && outcome == Outcome::Done)
        reportWriteError(file);
}

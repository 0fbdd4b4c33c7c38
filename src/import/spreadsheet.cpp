// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/spreadsheet.h"

#include "export/exportformat.h"
#include "files/fileio.h"
#include "import/importsource.h"
#include "platform/archivelibrary.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QXmlStreamReader>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// A class for lupdate to find the context of the texts below.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Spreadsheet)
};

// The archive and the checked descriptor it reads from, closed together.
struct ArchiveFree {
    // The descriptor has to be closed here as well, because libarchive leaves a descriptor given
    // to archive_read_open_fd open when the archive is freed. A negative value means there is none
    // to close.
    int fd = -1;
    void operator()(archive *a) const
    {
        // The archive goes first, so that it is finished with the descriptor before that is
        // closed.
        archiveLibrary()->archive_read_free(a);
        if (fd >= 0)
            fileio::closeFile(fd);
    }
};
using ArchivePtr = std::unique_ptr<archive, ArchiveFree>;

// Opens the zip for one pass from its first entry. The result is null when libarchive is not
// loaded, the file cannot be opened or libarchive refuses it. Entries are read forwards only, so
// kindOf() and each feedEntry() call open the file anew.
ArchivePtr openZip(const QString &path)
{
    const ArchiveLibrary *la = archiveLibrary();
    int fd = -1;
    if (!la || fileio::openRead(QFile::encodeName(path).constData(), fd) != 0)
        return nullptr;
    // From here on the deleter owns the descriptor, so the early return below closes it together
    // with the archive.
    ArchivePtr a(la->archive_read_new(), ArchiveFree{fd});
    la->archive_read_support_format_zip(a.get());
    if (la->archive_read_open_fd(a.get(), fd, 64 * 1024) != ARCHIVE_OK)
        return nullptr;
    return a;
}

// Streams the named entry's bytes to the reader; false when it is missing,
// damaged or larger than the limit (error says which).
bool feedEntry(const QString &path, const QString &entry, qint64 limit, QXmlStreamReader &xml,
               const std::function<bool()> &consume, QString &error)
{
    // Reading and parsing take turns: a chunk of the entry goes into xml, then consume() takes the
    // tokens it made available. When consume() returns false the read stops with error untouched,
    // so the caller's function has to set its own message first.
    ArchivePtr a = openZip(path);
    if (!a) {
        error = Texts::tr("The spreadsheet cannot be read: it is not a zip file.");
        return false;
    }
    const ArchiveLibrary *la = archiveLibrary();
    archive_entry *e = nullptr;
    for (;;) {
        const int r = la->archive_read_next_header(a.get(), &e);
        if (r == ARCHIVE_EOF) {
            error = Texts::tr("The spreadsheet has no %1.").arg(entry);
            return false;
        }
        // ARCHIVE_WARN still delivers a usable header, so only worse results count as damage.
        if (r != ARCHIVE_OK && r != ARCHIVE_WARN) {
            error = Texts::tr("The spreadsheet is damaged: %1")
                        .arg(QString::fromLocal8Bit(la->archive_error_string(a.get())));
            return false;
        }
        // Names are compared whole and with their case, from the root of the zip and without a
        // leading slash.
        if (QString::fromUtf8(la->archive_entry_pathname(e)) == entry)
            break;
    }
    QByteArray buf(64 * 1024, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        const la_ssize_t got = la->archive_read_data(a.get(), buf.data(), size_t(buf.size()));
        if (got < 0) {
            error = Texts::tr("The spreadsheet is damaged: %1")
                        .arg(QString::fromLocal8Bit(la->archive_error_string(a.get())));
            return false;
        }
        if (got == 0)
            break;
        // The limit applies to the bytes that really come out of the zip, counted as they arrive
        // and before the parser sees them, and not to a size the zip declares.
        total += got;
        if (total > limit) {
            error = Texts::tr("The spreadsheet unpacks to more than %1 MB.").arg(limit >> 20);
            return false;
        }
        // Only the bytes just read are handed over, in an array of their own, since buf is
        // overwritten by the next read.
        xml.addData(QByteArray(buf.constData(), qsizetype(got)));
        if (!consume())
            return false;
    }
    // A last pass once the data has ended; for an entry of no bytes it is the only one.
    if (!consume())
        return false;
    // A premature end is also the reader's normal state while it waits for the next chunk, so it
    // does not count as damage. After a syntax error the reader yields no more tokens, the
    // remaining chunks pass without effect and the error is reported here.
    if (xml.hasError() && xml.error() != QXmlStreamReader::PrematureEndOfDocumentError) {
        error = Texts::tr("The spreadsheet is damaged: %1").arg(xml.errorString());
        return false;
    }
    return true;
}

// True while the reader has more to give from what it has been fed.
bool readable(QXmlStreamReader &xml)
{
    // After a chunk is used up, atEnd() is true with a premature end error, and addData() makes it
    // false again. That is what lets the consume functions leave their loop and resume it with the
    // next chunk.
    if (xml.atEnd())
        return false;
    return true;
}

// "C12" -> 2 (0-based column), -1 when there is no letter.
int columnOfReference(QStringView ref)
{
    // Letters are read as digits from 1 to 26 in base 26, then one is taken off. "AA7" gives 1 *
    // 26 + 1 = 27, so column 26; the row digits end the loop.
    int col = 0, letters = 0;
    for (QChar c : ref) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) {
            col = col * 26 + (c.unicode() - 'A' + 1);
            // Three letters reach at most "ZZZ", column 18277, so col cannot overflow however long
            // the reference is.
            if (++letters > 3)
                return -1;
        } else {
            break;
        }
    }
    return letters ? col - 1 : -1;
}

QString numberText(const QString &v)
{
    // Text that is no number, an empty value included, and infinities come back as they stand. A
    // stored 0.30000000000000004 becomes "0.3", since fifteen digits drop the binary rounding in
    // the last places.
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return v;
    // Fifteen digits, as a spreadsheet shows a number in a general cell.
    return QString::number(d, 'g', 15);
}

// Rows written as CSV, with empty rows and columns at the ends left out and
// the limits checked.
class CsvSink {
public:
    // The device, the limits and the error text are held by reference and must outlive the sink. A
    // method that returns false has already put its reason in the error.
    CsvSink(QIODevice &out, const SheetLimits &limits, QString &error) : m_out(out), m_limits(limits), m_error(error)
    {
        // The UTF-8 mark goes straight into the buffer, outside the count kept by put(). It is
        // written by finish() even when the sheet has no text at all.
        m_buffer = "\xEF\xBB\xBF";
    }
    // A cell at column (0-based) of the current row.
    bool cell(int column, const QString &text, int repeat = 1)
    {
        // An empty cell does not widen the row. So m_row is either empty or ends with a cell that
        // has text, and endRow() can take an empty m_row to mean an empty row.
        if (text.isEmpty())
            return true;
        if (text.size() > m_limits.maxCellChars) {
            m_error
                = Texts::tr("Row %1 has a cell longer than %2 characters.").arg(m_rowNumber).arg(m_limits.maxCellChars);
            return false;
        }
        // The whole repeated run has to fit: with 300 columns allowed, column 299 passes once, but
        // with a repeat of 2 it makes 301 and is refused before the row grows.
        if (qint64(column) + repeat > m_limits.maxColumns) {
            m_error = Texts::tr("Row %1 has more than %2 columns.").arg(m_rowNumber).arg(m_limits.maxColumns);
            return false;
        }
        // Columns skipped on the way are filled with empty strings and come out as empty fields,
        // which keeps later cells in their own columns.
        if (m_row.size() < column + repeat)
            m_row.resize(column + repeat);
        for (int i = 0; i < repeat; ++i)
            m_row[column + i] = text;
        return true;
    }
    bool endRow(qint64 repeat = 1)
    {
        if (m_row.isEmpty()) {
            // Empty rows are only counted, so a sheet that ends in a million of them costs
            // nothing. The row number still moves on, as the error messages use it.
            m_pendingEmpty += repeat;
            m_rowNumber += repeat;
            return true;
        }
        // Empty rows count only before a row with something in it.
        for (; m_pendingEmpty > 0; --m_pendingEmpty)
            if (!put("\r\n"))
                return false;
        QString line;
        for (qsizetype i = 0; i < m_row.size(); ++i) {
            if (i)
                line += QLatin1Char(',');
            appendCsvField(line, m_row[i]);
        }
        // The line is built once and written repeat times. Each copy passes through put() and so
        // counts towards the output limit.
        const QByteArray bytes = line.toUtf8() + "\r\n";
        for (qint64 r = 0; r < repeat; ++r)
            if (!put(bytes))
                return false;
        m_row.clear();
        m_rowNumber += repeat;
        return true;
    }
    // Empty rows up to row (1-based), as a sheet numbers them.
    bool skipTo(qint64 row)
    {
        // With row 1 current, a row numbered 5 adds four empty rows. A number that goes backwards,
        // stays put or is above 1048576 is ignored, and the row simply follows the one before. It
        // has to be called before the row's first cell, while m_row is empty.
        if (row > m_rowNumber && row <= (qint64(1) << 20))
            return endRow(row - m_rowNumber);
        return true;
    }
    // Must be called after the last row, or up to a megabyte stays in the buffer. Empty rows still
    // pending are dropped.
    bool finish() { return flush(); }

private:
    bool put(const QByteArray &bytes)
    {
        // Counted before the bytes are buffered, so the text that would pass the limit never
        // reaches the device.
        m_written += bytes.size();
        if (m_written > m_limits.maxOutputBytes) {
            m_error = Texts::tr("The sheet holds more than %1 MB of text.").arg(m_limits.maxOutputBytes >> 20);
            return false;
        }
        m_buffer += bytes;
        // Output leaves in blocks of about 1 MB, which spares the device a write for each row.
        return m_buffer.size() < (1 << 20) || flush();
    }
    bool flush()
    {
        // A short write counts as a failure too, and the buffer is then kept.
        if (m_out.write(m_buffer) != m_buffer.size()) {
            m_error = Texts::tr("The sheet cannot be read out: %1").arg(m_out.errorString());
            return false;
        }
        m_buffer.clear();
        return true;
    }

    QIODevice &m_out;
    const SheetLimits &m_limits;
    QString &m_error;
    QByteArray m_buffer;
    QStringList m_row;
    // Empty rows seen since the last row with text, not yet written.
    qint64 m_pendingEmpty = 0;
    qint64 m_written = 0;
    // The current row as the sheet numbers it, from 1.
    qint64 m_rowNumber = 1;
};

qint64 repeatOf(const QXmlStreamAttributes &attributes, QLatin1String name, qint64 cap)
{
    // A missing, unreadable, zero or negative count means once, and a huge one is cut to cap, so
    // the result lies between 1 and cap. The name is the qualified one, prefix included.
    bool ok = false;
    const qint64 n = attributes.value(name).toLongLong(&ok);
    return ok && n > 1 ? qMin(n, cap) : 1;
}

} // namespace

Spreadsheet::Spreadsheet(const SheetLimits &limits) : m_limits(limits) { }

bool Spreadsheet::isZip(const QString &path)
{
    QFile f;
    QString error;
    // These four bytes start a zip's first local entry, so a zip without entries, which begins
    // differently, does not pass.
    return openImportFile(f, path, error) && f.read(4) == QByteArray("PK\x03\x04", 4);
}

Spreadsheet::Kind Spreadsheet::kindOf(const QString &path)
{
    if (!isZip(path))
        return Kind::None;
    ArchivePtr a = openZip(path);
    if (!a)
        return Kind::None;
    const ArchiveLibrary *la = archiveLibrary();
    archive_entry *e = nullptr;
    // The first of the two telling names decides. The search gives up after 10000 entries or at
    // the first header that cannot be read, so a zip of another kind is not walked without end.
    for (int n = 0; n < 10000; ++n) {
        const int r = la->archive_read_next_header(a.get(), &e);
        if (r != ARCHIVE_OK && r != ARCHIVE_WARN)
            break;
        const QString name = QString::fromUtf8(la->archive_entry_pathname(e));
        if (name == QLatin1String("xl/workbook.xml"))
            return Kind::Xlsx;
        if (name == QLatin1String("content.xml"))
            return Kind::Ods;
    }
    return Kind::None;
}

bool Spreadsheet::open(const QString &path)
{
    m_path = path;
    // Everything from an earlier open() is dropped first, so a failure leaves no sheet of the old
    // file behind.
    m_error.clear();
    m_names.clear();
    m_entries.clear();
    m_sharedStrings.clear();
    QString error;
    // Checked on its own, so that a missing library is reported as such and not as a file of the
    // wrong kind.
    if (!archiveLibrary(&error)) {
        m_error = Texts::tr("The spreadsheet cannot be read: %1").arg(error);
        return false;
    }
    m_kind = kindOf(path);
    if (m_kind == Kind::None) {
        m_error = Texts::tr("The file is not a spreadsheet that can be read (.ods or .xlsx).");
        return false;
    }
    // The shared strings are loaded now because writeCsv() needs them at hand: a cell holds only
    // its text's number.
    if (m_kind == Kind::Xlsx)
        return readXlsxSheets() && readSharedStrings();
    // The names of an .ods file's tables.
    QXmlStreamReader xml;
    const bool ok = feedEntry(
        m_path, QStringLiteral("content.xml"), m_limits.maxEntryBytes, xml,
        [&] {
            while (readable(xml)) {
                xml.readNext();
                // Each table start is counted here and in writeCsv() alike, so a name's place in
                // the list is the sheet number that writeCsv() expects.
                if (xml.isStartElement() && xml.name() == QLatin1String("table")
                    && xml.namespaceUri() == QLatin1String("urn:oasis:names:tc:opendocument:xmlns:table:1.0")) {
                    m_names << xml.attributes()
                                   .value(QLatin1String("urn:oasis:names:tc:opendocument:xmlns:table:1.0"),
                                          QLatin1String("name"))
                                   .toString();
                    if (m_names.size() > 1000) {
                        m_error = Texts::tr("The spreadsheet has more than 1000 sheets.");
                        return false;
                    }
                }
            }
            return true;
        },
        m_error);
    if (ok && m_names.isEmpty())
        m_error = Texts::tr("The spreadsheet has no sheets.");
    return ok && !m_names.isEmpty();
}

bool Spreadsheet::readXlsxSheets()
{
    // The workbook names the sheets; its relationships say which file holds each.
    QStringList ids;
    QXmlStreamReader book;
    if (!feedEntry(
            m_path, QStringLiteral("xl/workbook.xml"), m_limits.maxEntryBytes, book,
            [&] {
                while (readable(book)) {
                    book.readNext();
                    if (book.isStartElement() && book.name() == QLatin1String("sheet")) {
                        m_names << book.attributes().value(QLatin1String("name")).toString();
                        QString id;
                        // The id attribute carries a namespace prefix, usually "r:id", so it is
                        // found by its local name whatever the prefix is.
                        for (const QXmlStreamAttribute &a : book.attributes())
                            if (a.name() == QLatin1String("id"))
                                id = a.value().toString();
                        ids << id;
                        if (m_names.size() > 1000) {
                            m_error = Texts::tr("The spreadsheet has more than 1000 sheets.");
                            return false;
                        }
                    }
                }
                return true;
            },
            m_error))
        return false;
    // Relationship id to target path. It comes from a second entry, which takes another pass
    // through the zip, so the ids are kept in sheet order until it has been read.
    QHash<QString, QString> targets;
    QXmlStreamReader rels;
    if (!feedEntry(
            m_path, QStringLiteral("xl/_rels/workbook.xml.rels"), m_limits.maxEntryBytes, rels,
            [&] {
                while (readable(rels)) {
                    rels.readNext();
                    if (rels.isStartElement() && rels.name() == QLatin1String("Relationship"))
                        targets.insert(rels.attributes().value(QLatin1String("Id")).toString(),
                                       rels.attributes().value(QLatin1String("Target")).toString());
                }
                return true;
            },
            m_error))
        return false;
    for (const QString &id : ids) {
        QString target = targets.value(id);
        // A target is relative to the xl folder unless it starts with a slash:
        // "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml", and "/xl/a.xml" becomes
        // "xl/a.xml". An id without a target still gets an entry, which keeps m_entries in step
        // with m_names.
        target = target.startsWith(QLatin1Char('/')) ? target.mid(1) : QStringLiteral("xl/") + target;
        m_entries << target;
    }
    if (m_names.isEmpty()) {
        m_error = Texts::tr("The spreadsheet has no sheets.");
        return false;
    }
    return true;
}

bool Spreadsheet::readSharedStrings()
{
    // A workbook of numbers alone has no shared strings.
    QXmlStreamReader xml;
    // The text and the flags live outside the function below because a chunk can end in the middle
    // of a string, and the next call has to carry on from there.
    QString current;
    bool inString = false, inText = false, inPhonetic = false;
    QString error;
    const bool ok = feedEntry(
        m_path, QStringLiteral("xl/sharedStrings.xml"), m_limits.maxEntryBytes, xml,
        [&] {
            while (readable(xml)) {
                xml.readNext();
                if (xml.isStartElement()) {
                    if (xml.name() == QLatin1String("si")) {
                        inString = true;
                        current.clear();
                    } else if (xml.name() == QLatin1String("rPh")) {
                        // A phonetic run holds the reading of the text, not the text itself, so
                        // its characters are left out.
                        inPhonetic = true;
                    } else if (xml.name() == QLatin1String("t")) {
                        inText = true;
                    }
                } else if (xml.isEndElement()) {
                    if (xml.name() == QLatin1String("si")) {
                        inString = false;
                        if (m_sharedStrings.size() >= m_limits.maxSharedStrings) {
                            m_error = Texts::tr("The spreadsheet has too many texts.");
                            return false;
                        }
                        // One character beyond the limit is kept on purpose. CsvSink::cell() then
                        // refuses the text if a cell uses it, where a cut to the exact limit would
                        // pass as complete. Empty strings are added as well, since cells refer to
                        // strings by position.
                        m_sharedStrings << current.left(m_limits.maxCellChars + 1);
                    } else if (xml.name() == QLatin1String("rPh")) {
                        inPhonetic = false;
                    } else if (xml.name() == QLatin1String("t")) {
                        inText = false;
                    }
                } else if (xml.isCharacters() && inString && inText && !inPhonetic) {
                    // Formatted text comes as several runs, and one run may come as several
                    // tokens, so the pieces are appended. Past the limit nothing more is
                    // collected.
                    if (current.size() <= m_limits.maxCellChars)
                        current += xml.text();
                }
            }
            return true;
        },
        error);
    // A missing entry is known only by feedEntry()'s message, so this has to be built from the
    // same translated text. The message goes to a local error first, so that this harmless case
    // leaves m_error empty.
    if (!ok && error.startsWith(Texts::tr("The spreadsheet has no %1.").arg(QStringLiteral("xl/sharedStrings.xml"))))
        return true;
    // A limit reached inside the function above has already set m_error, and that reason is kept.
    if (!ok && m_error.isEmpty())
        m_error = error;
    return ok;
}

bool Spreadsheet::writeCsv(int sheet, QIODevice &out)
{
    m_error.clear();
    if (sheet < 0 || sheet >= m_names.size()) {
        m_error = Texts::tr("The spreadsheet has no sheet %1.").arg(sheet + 1);
        return false;
    }
    // The sink and feedEntry() report into the same m_error, and whichever fails first stops the
    // read.
    CsvSink sink(out, m_limits, m_error);
    QXmlStreamReader xml;
    bool ok = true;
    if (m_kind == Kind::Xlsx) {
        // Parser state for the whole sheet, kept outside the function below so that a cell split
        // between two chunks is completed by the next call.
        int column = 0;
        QString type, value, inlineText;
        bool inValue = false, inInline = false, inCell = false;
        ok = feedEntry(
            m_path, m_entries[sheet], m_limits.maxEntryBytes, xml,
            [&] {
                while (readable(xml)) {
                    xml.readNext();
                    const QStringView name = xml.name();
                    if (xml.isStartElement()) {
                        if (name == QLatin1String("row")) {
                            column = 0;
                            // Rows left out of the file are empty rows.
                            bool numbered = false;
                            const qint64 r = xml.attributes().value(QLatin1String("r")).toLongLong(&numbered);
                            if (numbered && !sink.skipTo(r))
                                return false;
                        } else if (name == QLatin1String("c")) {
                            inCell = true;
                            // A cell's own reference wins, because empty cells may be left out of
                            // the file: after A1, a cell C1 goes to column 2. Without a usable
                            // reference the cell follows the one before it.
                            const int at = columnOfReference(xml.attributes().value(QLatin1String("r")));
                            if (at >= 0)
                                column = at;
                            type = xml.attributes().value(QLatin1String("t")).toString();
                            value.clear();
                            inlineText.clear();
                        } else if (name == QLatin1String("v") && inCell) {
                            inValue = true;
                        } else if (name == QLatin1String("t") && inCell) {
                            inInline = true;
                        }
                    } else if (xml.isEndElement()) {
                        if (name == QLatin1String("v")) {
                            inValue = false;
                        } else if (name == QLatin1String("t")) {
                            inInline = false;
                        } else if (name == QLatin1String("c")) {
                            inCell = false;
                            QString text;
                            if (type == QLatin1String("s")) {
                                bool isNumber = false;
                                // The value is a position in the shared strings. One out of range
                                // stops the export, since the cell's text cannot be known.
                                const int i = value.trimmed().toInt(&isNumber);
                                if (!isNumber || i < 0 || i >= m_sharedStrings.size()) {
                                    m_error = Texts::tr(
                                        "The spreadsheet is damaged: a cell names a text it does not hold.");
                                    return false;
                                }
                                text = m_sharedStrings[i];
                            } else if (type == QLatin1String("inlineStr")) {
                                text = inlineText;
                            } else if (type == QLatin1String("b")) {
                                text = value.trimmed() == QLatin1String("1") ? QStringLiteral("TRUE")
                                                                             : QStringLiteral("FALSE");
                            } else if (type == QLatin1String("str") || type == QLatin1String("e")) {
                                text = value;
                            } else {
                                // No type, or one not named above, is read as a number. A cell
                                // without a value gives empty text, which the sink ignores.
                                text = numberText(value.trimmed());
                            }
                            if (!sink.cell(column, text))
                                return false;
                            ++column;
                        } else if (name == QLatin1String("row")) {
                            if (!sink.endRow())
                                return false;
                        }
                    } else if (xml.isCharacters()) {
                        // A cell's value and its inline text are collected apart, and the type
                        // decides at the cell's end which one counts. Collection stops just past
                        // the limit, so the sink still sees that the cell is too long.
                        QString &into = inValue ? value : inlineText;
                        if ((inValue || inInline) && into.size() <= m_limits.maxCellChars)
                            into += xml.text();
                    }
                }
                return true;
            },
            m_error);
    } else {
        const QLatin1String tableNs("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
        const QLatin1String textNs("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
        // depth counts the open elements inside the chosen table, the table itself included, so
        // its end is the point where depth falls back to 0.
        int table = -1, depth = 0, column = 0;
        bool inTable = false, inCell = false, inParagraph = false;
        qint64 rowRepeat = 1, cellRepeat = 1;
        int paragraphs = 0;
        QString text;
        ok = feedEntry(
            m_path, QStringLiteral("content.xml"), m_limits.maxEntryBytes, xml,
            [&] {
                while (readable(xml)) {
                    xml.readNext();
                    const QStringView name = xml.name();
                    const bool tableElement = xml.namespaceUri() == tableNs;
                    if (xml.isStartElement()) {
                        if (tableElement && name == QLatin1String("table")) {
                            ++table;
                            inTable = table == sheet;
                            depth = 0;
                        }
                        // Other sheets are parsed, as the stream has to be read through, but none
                        // of their rows or cells are handled.
                        if (!inTable)
                            continue;
                        ++depth;
                        if (tableElement && name == QLatin1String("table-row")) {
                            column = 0;
                            // One row element can stand for many equal rows; the count is used at
                            // the row's end.
                            rowRepeat = repeatOf(xml.attributes(), QLatin1String("table:number-rows-repeated"),
                                                 qint64(1) << 20);
                        } else if (tableElement
                                   && (name == QLatin1String("table-cell")
                                       || name == QLatin1String("covered-table-cell"))) {
                            // A cell covered by a merged one takes up a column too, so it is
                            // handled the same way and the cells after it stay in place.
                            inCell = true;
                            text.clear();
                            paragraphs = 0;
                            cellRepeat = repeatOf(xml.attributes(), QLatin1String("table:number-columns-repeated"),
                                                  qint64(1) << 20);
                        } else if (inCell && xml.namespaceUri() == textNs) {
                            if (name == QLatin1String("p")) {
                                // The break goes before every paragraph but the first, so two
                                // paragraphs "a" and "b" give "a", a line feed and "b" with
                                // nothing at the end.
                                if (paragraphs++ > 0)
                                    text += QLatin1Char('\n');
                                inParagraph = true;
                            } else if (name == QLatin1String("s"))
                                text += QString(int(repeatOf(xml.attributes(), QLatin1String("text:c"), 1000)),
                                                QLatin1Char(' '));
                            else if (name == QLatin1String("tab"))
                                text += QLatin1Char('\t');
                            else if (name == QLatin1String("line-break"))
                                text += QLatin1Char('\n');
                        }
                    } else if (xml.isEndElement()) {
                        if (!inTable)
                            continue;
                        if (--depth == 0) {
                            inTable = false; // the end of the sheet
                            continue;
                        }
                        if (name == QLatin1String("p") && xml.namespaceUri() == textNs)
                            inParagraph = false;
                        if (tableElement
                            && (name == QLatin1String("table-cell") || name == QLatin1String("covered-table-cell"))) {
                            inCell = false;
                            // Empty cells repeated to the sheet's edge cost nothing.
                            if (!text.isEmpty() && !sink.cell(column, text, int(cellRepeat)))
                                return false;
                            // An empty cell repeated 16384 times just moves the column on. The
                            // upper bound keeps many such runs in one row from overflowing the
                            // int.
                            column = int(qMin<qint64>(column + cellRepeat, INT32_MAX / 2));
                        } else if (tableElement && name == QLatin1String("table-row")) {
                            // A last empty row repeated to the sheet's end only adds to the sink's
                            // pending count.
                            if (!sink.endRow(rowRepeat))
                                return false;
                        }
                    } else if (xml.isCharacters() && inCell && inParagraph) {
                        if (text.size() <= m_limits.maxCellChars)
                            text += xml.text();
                    }
                }
                return true;
            },
            m_error);
    }
    // The last block is written only after a full read. When this returns false, out may already
    // hold earlier blocks, so its content is not a whole sheet.
    return ok && sink.finish();
}

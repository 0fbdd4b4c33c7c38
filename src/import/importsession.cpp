// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/importsession.h"

#include "export/exportformat.h"
#include "files/filelayer.h"
#include "files/streamfile.h"
#include "import/importsource.h"
#include "import/spreadsheet.h"
#include "platform/settings.h"
#include "prefs/options.h"
#include "prefs/settingstable.h"
#include "store/recordstore.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>

namespace {

// A class for lupdate to find the context of the texts below.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ImportSession)
};

} // namespace

// The store, the languages and the settings are held by reference or pointer, so they must outlive
// the session. A null settings pointer is allowed: remembered mappings are then neither read nor
// written.
ImportSession::ImportSession(RecordStore &store, const Options &options, Settings *settings,
                             const ShippedLanguages &languages)
    : m_store(store),
      m_options(options),
      m_settings(settings),
      m_languages(languages),
      m_vocabulary(languages)
{
}

// Settles, in this order, which text is read, whether it is the program's own export, its
// encoding, its delimiter and whether it has a header, because each step uses the answer of the
// ones before. Then read(true) builds the mapping, the preview and the plan.
bool ImportSession::open(const QString &path, int sheet)
{
    m_path = m_source = path;
    m_error.clear();
    m_sheets.clear();
    m_sheet = 0;
    QFile file;
    if (!openImportFile(file, path, m_error))
        return false;
    // The extension counts as well as isZip(), so a damaged .xlsx ends with the spreadsheet
    // reader's error instead of being taken for text.
    if (Spreadsheet::isZip(path) || path.endsWith(QLatin1String(".ods"), Qt::CaseInsensitive)
        || path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive)) {
        file.close();
        Spreadsheet book;
        if (!book.open(path)) {
            m_error = book.errorString();
            return false;
        }
        m_sheets = book.sheetNames();
        // A sheet number out of range is moved to the nearest sheet: of three sheets, 7 gives 2
        // and -1 gives 0.
        m_sheet = qBound(0, sheet, int(m_sheets.size()) - 1);
        // The session owns the folder because read() and saveNotImported() open the extracted text
        // again later. Dropping it after open() would leave m_source pointing at a deleted file.
        m_sheetFolder = std::make_unique<QTemporaryDir>();
        const QString sheetText = m_sheetFolder->filePath(QStringLiteral("sheet.csv"));
        StreamFile text;
        if (!m_sheetFolder->isValid() || !text.openTruncated(sheetText)) {
            m_error = Texts::tr("The sheet cannot be read out: %1").arg(fileErrorText(text.lastErrno()));
            return false;
        }
        if (!book.writeCsv(m_sheet, text)) {
            m_error = book.errorString();
            text.close();
            return false;
        }
        if (!text.commit()) {
            m_error = Texts::tr("The sheet cannot be read out: %1").arg(fileErrorText(text.lastErrno()));
            return false;
        }
        // From here every reading uses the extracted CSV, while m_path still gives the spreadsheet
        // the user chose.
        m_source = sheetText;
        if (!openImportFile(file, m_source, m_error))
            return false;
    }
    // This also limits a sheet's extracted text, which can be far larger than the spreadsheet it
    // came from.
    if (file.size() > m_limits.maxBytes) {
        m_error = Texts::tr("The file is larger than %1 MB.").arg(m_limits.maxBytes >> 20);
        return false;
    }
    const SourceSample sample = sampleSource(file, m_limits.maxBytes);
    if (!sample.error.isEmpty()) {
        m_error = sample.error;
        return false;
    }
    m_crlf = sample.crlfLines;
    // A file the program wrote has its own captions first, in either form.
    m_ownExport = false;
    // The encoding cannot be chosen yet, since that choice depends on m_ownExport. The export form
    // is Windows-1252, so its captions are looked for in that encoding.
    const QString firstLine = decodeHead(sample.head, TextEncoding::Windows1252);
    // A one-column header reads the same either way: the file's type says which it is.
    const bool tabFirst = path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive);
    for (QChar d : {tabFirst ? QLatin1Char('\t') : QLatin1Char(','), tabFirst ? QLatin1Char(',') : QLatin1Char('\t')}) {
        const QVector<DelimitedRecord> first = parseDelimited(firstLine.section(QLatin1Char('\n'), 0, 0), d);
        if (!first.isEmpty() && m_vocabulary.ownExportHeader(first.first().fields)) {
            m_ownExport = true;
            m_delimiter = d;
            break;
        }
    }
    // The same bytes can give different answers for an own export and for a foreign file, so
    // m_ownExport must be final before this call.
    m_encoding = sample.evidence.encoding(m_ownExport);
    const QString head = decodeHead(sample.head, m_encoding);
    if (!m_sheets.isEmpty())
        m_delimiter = QLatin1Char(','); // as the sheet was written out
    else if (!m_ownExport)
        m_delimiter = detectDelimiter(head);
    const QVector<DelimitedRecord> first = parseDelimited(head.left(16 * 1024), m_delimiter);
    m_header = !first.isEmpty() && m_vocabulary.looksLikeHeader(first.first().fields);
    // Fetched once per open(). The later calls of read() hand the same numbers to the planner, so
    // a change in the catalogue meanwhile is not seen until the file is opened again.
    const DbResult r = catalogueIndexNumbers(m_store, m_index);
    if (!r.ok()) {
        m_error = r.message;
        return false;
    }
    return read(true);
}

// Another encoding can change the captions, so the mapping is guessed afresh and fields chosen
// with setField() are lost.
bool ImportSession::setEncoding(TextEncoding encoding)
{
    m_encoding = encoding;
    return read(true);
}

// The number of columns may change, which makes the old mapping useless. m_ownExport stays as it
// was, so choosing a tab for an own export also turns quote handling off in read().
bool ImportSession::setDelimiter(QChar delimiter)
{
    m_delimiter = delimiter;
    return read(true);
}

bool ImportSession::setHeader(bool on)
{
    m_header = on;
    return read(true);
}

// Passing false keeps the mapping just edited; true would replace it with a guess. A column out of
// range changes nothing, not even the error text.
bool ImportSession::setField(int column, ImportField field)
{
    if (column < 0 || column >= m_mapping.size())
        return false;
    m_mapping[column] = field;
    return read(false);
}

// Headers that differ only in case, spaces or punctuation share a key: "Tape #" and "tape" both
// fold to "tape". The separator after each cell keeps "ab", "c" apart from "a", "bc". Relies on
// m_headerRow, which read() fills.
QString ImportSession::mappingKey() const
{
    QByteArray joined;
    for (const QString &cell : m_headerRow)
        joined += foldedWord(cell).toUtf8() + '\x1f';
    return QString::fromLatin1(QCryptographicHash::hash(joined, QCryptographicHash::Sha1).toHex().left(20));
}

void ImportSession::rememberMapping()
{
    if (!m_settings || !m_header)
        return;
    QStringList fields;
    // Fields are stored by their number, so Index# and Label become "1,10". Reordering ImportField
    // or inserting a value in the middle would change what saved mappings mean.
    for (ImportField f : m_mapping)
        fields << QString::number(int(f));
    writeSetting(*m_settings, Setting::ImportMapping.named(mappingKey()), fields.join(QLatin1Char(',')));
}

QString ImportSession::mappingRefusal() const
{
    if (mappingNamesTapes(m_mapping))
        return QString();
    return Texts::tr("Choose a column for Index# or for Label: a tape needs at least one of them.");
}

// Goes through m_source once and replaces the preview, the header row and the plan; the mapping is
// replaced only when guess is true.
bool ImportSession::read(bool guess)
{
    m_error.clear();
    QFile file;
    if (!openImportFile(file, m_source, m_error))
        return false;
    // The tab-delimited export writes every text bare, quotes included.
    const bool quotes = !(m_ownExport && m_delimiter == QLatin1Char('\t'));
    DelimitedReader reader(file, m_encoding, m_delimiter, quotes, m_limits);
    // A sheet's line numbers are its rows, whatever line breaks its cells hold.
    reader.setCountQuotedLineBreaks(m_sheets.isEmpty());
    DelimitedRecord record;
    m_preview.clear();
    // The first record is read ahead of the others because the guess needs its cells and their
    // number. It then becomes the header or, further down, the first line of data.
    const bool any = reader.next(record);
    if (m_header && any)
        m_headerRow = record.fields;
    else
        m_headerRow.clear();
    // m_headerRow must be set by now, since mappingKey() is made from it.
    if (guess) {
        const QStringList &first = any ? record.fields : QStringList();
        m_mapping = guessMapping(m_vocabulary, first, m_header && any);
        if (m_settings && m_header && any) {
            const QString kept = readSetting(*m_settings, Setting::ImportMapping.named(mappingKey()));
            const QStringList fields = kept.split(QLatin1Char(','), Qt::SkipEmptyParts);
            // A remembered mapping replaces the guess only when it is whole. For three columns,
            // "1,10,99" stops at 99, leaves two fields and so keeps the guess.
            if (fields.size() == m_mapping.size()) {
                QVector<ImportField> remembered;
                for (const QString &f : fields) {
                    bool ok = false;
                    const int v = f.toInt(&ok);
                    if (!ok || v < 0 || v >= ImportFieldCount)
                        break;
                    remembered << ImportField(v);
                }
                if (remembered.size() == m_mapping.size())
                    m_mapping = remembered;
            }
        }
    }
    // A one-column export writes an empty cell as an empty line.
    reader.setKeepBlankLines(m_ownExport && m_mapping.size() == 1);
    ImportPlanner planner(m_options, m_languages, m_mapping, m_ownExport, m_index);
    const auto take = [&](DelimitedRecord &r) {
        // The tab-delimited export writes a label's tabs bare; the label is its last column.
        if (!quotes && !m_mapping.isEmpty() && m_mapping.last() == ImportField::Label
            && r.fields.size() > m_mapping.size()) {
            // With three columns mapped and a line split into five cells, last is 2: cells 2 to 4
            // are joined again with tabs and the line is cut back to three cells.
            const qsizetype last = m_mapping.size() - 1;
            r.fields[last] = r.fields.mid(last).join(QLatin1Char('\t'));
            r.fields.resize(m_mapping.size());
        }
        if (m_preview.size() < PreviewRows)
            m_preview.append(r);
        planner.add(r);
    };
    // Without a header the first record is data and must reach the planner before the rest, since
    // saveNotImported() finds plan lines by their position.
    if (any && !m_header)
        take(record);
    while (reader.next(record))
        take(record);
    planner.finish();
    m_plan = std::move(planner.plan());
    // next() returns false both at the end of the file and when the reader gives up; stop() tells
    // them apart. A partial plan is dropped so that half a file cannot be imported.
    if (reader.stop() != DelimitedReader::Stop::None) {
        m_error = reader.errorString();
        m_plan = ImportPlan();
        return false;
    }
    return true;
}

// Reads the source again instead of keeping every record in memory, and pairs the records with
// m_plan.lines by counting.
bool ImportSession::saveNotImported(const QString &path, const ImportPlan::Choices &choices, QString &error) const
{
    QFile source;
    if (!openImportFile(source, m_source, error))
        return false;
    // The reader must be set up as in read(). Any difference in quotes or blank lines would shift
    // the count and write out the wrong lines.
    const bool quotes = !(m_ownExport && m_delimiter == QLatin1Char('\t'));
    DelimitedReader reader(source, m_encoding, m_delimiter, quotes, m_limits);
    reader.setKeepBlankLines(m_ownExport && m_mapping.size() == 1);
    reader.setCountQuotedLineBreaks(m_sheets.isEmpty());
    StreamFile out;
    if (!out.openReplacing(path)) {
        error
            = Texts::tr("%1 cannot be written: %2").arg(QDir::toNativeSeparators(path), fileErrorText(out.lastErrno()));
        return false;
    }
    // UTF-8 with its mark: the lines may hold what the catalogue cannot.
    QByteArray bytes("\xEF\xBB\xBF");
    // Output is comma-delimited with CR LF whatever the source used.
    const auto line = [&bytes](const QStringList &fields) {
        QString text;
        for (qsizetype i = 0; i < fields.size(); ++i) {
            if (i)
                text += QLatin1Char(',');
            appendCsvField(text, fields[i]);
        }
        bytes += text.toUtf8() + "\r\n";
    };
    DelimitedRecord record;
    size_t i = 0;
    bool first = true;
    while (reader.next(record)) {
        if (first && m_header) {
            line(record.fields);
            first = false;
            continue;
        }
        first = false;
        // The bound covers a file that has grown since it was planned: records beyond the plan are
        // left out.
        if (i < m_plan.lines.size() && m_plan.action(i, choices) == ImportPlan::Action::Skip)
            line(record.fields);
        ++i;
        if (bytes.size() >= 1 << 20 && out.write(bytes) == bytes.size())
            bytes.clear();
    }
    // commit() is reached only when the last piece was written in full. With nothing skipped, the
    // file still gets its mark and the header, if there is one.
    if (out.write(bytes) != bytes.size() || !out.commit()) {
        error
            = Texts::tr("%1 cannot be written: %2").arg(QDir::toNativeSeparators(path), fileErrorText(out.lastErrno()));
        out.close();
        return false;
    }
    return true;
}

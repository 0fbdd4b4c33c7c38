// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/tapeimport.h"

#include "catalogue/cp1252.h"
#include "export/exportformat.h"
#include "import/importcommit.h"
#include "prefs/options.h"
#include "store/recordstore.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

namespace {

// A class for lupdate to find the context of the texts below.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(TapeImport)
};

uint16_t bit(ImportField f)
{
    // One bit for each field, used in PlannedTape::fields: value 3 gives 0x0008. Field values have
    // to stay below 16 to fit the type.
    return uint16_t(1u << int(f));
}

// Line breaks in a record's comments are CR LF, however the file wrote them.
QString crLfLines(const QString &text)
{
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString out;
    out.reserve(text.size() + 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            out += QLatin1String("\r\n");
            // A CR LF pair is taken as one break, so text already in this form comes out
            // unchanged, while a lone CR or LF grows by one character.
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else {
            out += c;
        }
    }
    return out;
}

char16_t nearestChar(char32_t u)
{
    // Letters such as "Ł" have no decomposition into a base letter and a mark, so normalizing
    // cannot find their plain form and they are listed here. Dashes and quotes that Windows-1252
    // has, such as U+2013, need no entry.
    switch (u) {
    case 0x0141: return u'L';
    case 0x0142: return u'l';
    case 0x0110: return u'D';
    case 0x0111: return u'd';
    case 0x0126: return u'H';
    case 0x0127: return u'h';
    case 0x0131: return u'i';
    case 0x0166: return u'T';
    case 0x0167: return u't';
    case 0x014A: return u'N';
    case 0x014B: return u'n';
    case 0x2010:
    case 0x2011:
    case 0x2012:
    case 0x2015:
    case 0x2212: return u'-';
    case 0x2032:
    case 0x201B:
    case 0x02BC:
    case 0x02B9: return u'\'';
    case 0x2033:
    case 0x201F:
    case 0x301D:
    case 0x301E:
    case 0xFF02: return u'"';
    case 0x2044: return u'/';
    default: break;
    }
    if ((u >= 0x2000 && u <= 0x200A) || u == 0x202F || u == 0x205F || u == 0x3000)
        return u' ';
    return 0;
}

} // namespace

QString nearestStorable(const QString &text, int *unmapped)
{
    if (!firstOutsideCp1252(text))
        return text;
    QString out;
    out.reserve(text.size());
    // Working on code points keeps a surrogate pair together, so an emoji is judged and counted as
    // one character.
    const QList<uint> points = text.toUcs4();
    for (uint u : points) {
        const QString one = QString::fromUcs4(reinterpret_cast<const char32_t *>(&u), 1);
        if (!firstOutsideCp1252(one)) {
            out += one;
            continue;
        }
        if (u == 0x200B || u == 0x200C || u == 0x200D || u == 0xFEFF)
            continue; // invisible, nothing to keep
        if (const char16_t c = nearestChar(char32_t(u))) {
            out += QChar(c);
            continue;
        }
        // The letter without its marks: "ř" is "r" with a caron.
        QString base;
        // Compatibility forms are taken apart as well, so the single ligature "ﬁ" becomes the two
        // letters "fi". The result can therefore be longer than the text, and its width has to be
        // checked afterwards.
        for (QChar c : one.normalized(QString::NormalizationForm_KD))
            if (!c.isMark())
                base += c;
        if (!base.isEmpty() && !firstOutsideCp1252(base)) {
            out += base;
            continue;
        }
        // The count is added to and not reset, so the caller sets it to 0 first.
        if (unmapped)
            ++*unmapped;
        // The character stays in the text, which lets ImportPlanner::add() find it there and name
        // it in the problem.
        out += one;
    }
    return out;
}

QVector<ImportField> guessMapping(const HeaderVocabulary &vocabulary, const QStringList &firstRow, bool header)
{
    QVector<ImportField> mapping;
    for (qsizetype i = 0; i < firstRow.size(); ++i) {
        if (header)
            mapping.append(vocabulary.field(firstRow[i]));
        else
            mapping.append(i < ExportColumnCount ? ImportField(i + 1) : ImportField::Ignore);
    }
    // A field named twice is taken from its first column.
    for (qsizetype i = 0; i < mapping.size(); ++i)
        if (mapping[i] != ImportField::Ignore && mapping.indexOf(mapping[i]) < i)
            mapping[i] = ImportField::Ignore;
    return mapping;
}

bool mappingNamesTapes(const QVector<ImportField> &mapping)
{
    // Either of the two is enough to tell one tape from another; a mapping with neither gives
    // false.
    return mapping.contains(ImportField::IndexNumber) || mapping.contains(ImportField::Label);
}

// Maps each Index# in the catalogue to its record number. Records count from 1, which leaves 0
// free to mean "not in the catalogue" in ImportPlanner::add(). After a failure out may hold part
// of the catalogue.
DbResult catalogueIndexNumbers(RecordStore &store, QHash<QString, int32_t> &out)
{
    out.clear();
    const int32_t total = store.recordCount(Total);
    constexpr int32_t Block = 4096;
    std::vector<int16_t> deleted(Block, 0);
    // Only the start of a record is read, up to the end of its Index#, which spares reading the
    // rest of every record.
    char head[TapeOffsets::indexNumber + IndexNumberWidth];
    for (int32_t first = 1; first <= total; first += Block) {
        const int32_t count = qMin(Block, total - first + 1);
        DbResult r = store.retrieveDeletedFlags(deleted.data(), first, count);
        if (!r.ok())
            return r;
        for (int32_t i = 0; i < count; ++i) {
            if (deleted[size_t(i)])
                continue;
            r = store.retrieveRecordPart(head, sizeof head, first + i);
            if (!r.ok())
                return r;
            const QString index = trimSpaces(fromCp1252(head + TapeOffsets::indexNumber, IndexNumberWidth));
            // When several records share an Index#, the lowest record number is kept, and that is
            // the one a line is matched with.
            if (!index.isEmpty() && !out.contains(index))
                out.insert(index, first + i);
        }
    }
    return {};
}

ImportPlan::Action ImportPlan::action(size_t i, const Choices &choices) const
{
    const PlannedTape &p = lines[i];
    // Lines with characters that cannot be stored are skipped whatever the choices say. The other
    // two kinds depend on the user's choice, and all of this comes before the question of
    // duplicates.
    if ((p.problem && !choices.problemLines) || p.unstorable || (p.substituted && !choices.substitute))
        return Action::Skip;
    // A tape is new when neither the catalogue nor an earlier line of the file has its Index#. The
    // second half is known only after ImportPlanner::finish().
    if (p.existing == 0 && p.earlier < 0)
        return Action::Add;
    switch (choices.duplicates) {
    case DuplicateChoice::AddAnyway: return Action::Add;
    case DuplicateChoice::Skip: return Action::Skip;
    case DuplicateChoice::Update: return Action::Update;
    }
    return Action::Skip;
}

uint64_t PlanTexts::append(const QByteArray &a, const QByteArray &b, const QByteArray &c, const QByteArray &d)
{
    const size_t n = size_t(a.size() + b.size() + c.size() + d.size());
    // The four texts of a tape stay together in one block, so tape() can read them in one go. If
    // they do not fit in what is left, a new block is started, and texts larger than a block get
    // one of their own size.
    if (m_blocks.empty() || m_used + n > BlockBytes) {
        m_blocks.push_back(std::make_unique<char[]>(qMax(BlockBytes, n)));
        m_used = 0;
    }
    char *out = m_blocks.back().get() + m_used;
    for (const QByteArray *t : {&a, &b, &c, &d}) {
        std::memcpy(out, t->constData(), size_t(t->size()));
        out += t->size();
    }
    // The offset holds the block and the place in it: 100 bytes into the third block is 2 *
    // BlockBytes + 100, which at() takes apart again. Blocks do not move when more are added, so
    // pointers from at() stay good.
    const uint64_t at = uint64_t(m_blocks.size() - 1) * BlockBytes + m_used;
    m_used += n;
    return at;
}

const char *PlanTexts::at(uint64_t offset) const
{
    return m_blocks[size_t(offset / BlockBytes)].get() + offset % BlockBytes;
}

TapeRecord ImportPlan::tape(size_t i) const
{
    const PlannedTape &p = lines[i];
    TapeRecord t;
    // Only the fields without text are copied here. The texts lie end to end with no terminator,
    // so they have to be read in the order in which append() received them, each with its stored
    // length.
    static_cast<TapeFields &>(t) = p.values;
    const char *text = texts.at(p.text);
    t.indexNumber = fromCp1252(text, p.indexBytes);
    text += p.indexBytes;
    t.label = fromCp1252(text, p.labelBytes);
    text += p.labelBytes;
    t.length = fromCp1252(text, p.lengthBytes);
    text += p.lengthBytes;
    t.comments = fromCp1252(text, p.commentsBytes);
    return t;
}

TapeRecord ImportPlan::result(size_t i, const TapeRecord &old) const
{
    const PlannedTape &p = lines[i];
    const TapeRecord read = tape(i);
    TapeRecord t = old;
    // A field's bit is set only when its column was mapped and its cell was read without a
    // problem; otherwise the old value stays. An empty cell in a text column does count as read,
    // and so clears the old text.
    const auto take = [&](ImportField f) { return (p.fields & bit(f)) != 0; };
    if (take(ImportField::IndexNumber))
        t.indexNumber = read.indexNumber;
    if (take(ImportField::Label))
        t.label = read.label;
    if (take(ImportField::Length))
        t.length = read.length;
    if (take(ImportField::Comments))
        t.comments = read.comments;
    if (take(ImportField::ReelSize))
        t.reelDiameter = read.reelDiameter;
    if (take(ImportField::Speed))
        t.speed = read.speed;
    if (take(ImportField::Time))
        t.runningTime = read.runningTime;
    if (take(ImportField::TrackFormat))
        t.trackFormat = read.trackFormat;
    if (take(ImportField::Sources))
        t.recordingSources = read.recordingSources;
    if (take(ImportField::Quality))
        t.audioQuality = read.audioQuality;
    if (take(ImportField::Condition))
        t.tapeCondition = read.tapeCondition;
    if (take(ImportField::Blank))
        t.blank = read.blank;
    // Tested on the merged record, after all fields are taken, so a tape marked blank in either
    // place loses these values.
    if (t.blank) {
        // A blank tape holds no recording, as the editor keeps it.
        t.recordingSources = 0;
        t.speed = -1;
        t.audioQuality = -1;
    }
    return t;
}

ImportPlanner::ImportPlanner(const Options &options, const ShippedLanguages &languages,
                             const QVector<ImportField> &mapping, bool ownExport, const QHash<QString, int32_t> &index)
    : m_read(options, languages, ownExport),
      m_mapping(mapping),
      m_index(index)
{
}

void ImportPlanner::problem(int line, int column, const QString &value, const QString &reason)
{
    // The count goes on after the list is full, because add() compares it before and after a line
    // to see whether that line had a problem.
    ++m_plan.problemCount;
    if (m_plan.problems.size() < ImportPlan::MaxProblems)
        m_plan.problems.append({line, column, value.left(80), reason});
}

void ImportPlanner::add(const DelimitedRecord &record)
{
    PlannedTape p;
    p.line = record.line;
    TapeRecord tape;
    const int before = m_plan.problemCount;
    if (record.unterminated)
        problem(record.line, 0, QString(), Texts::tr("a quoted field is not closed"));
    bool blank = false;
    // A short line leaves its last mapped fields without their bits, and cells beyond the mapping
    // are not looked at.
    for (qsizetype c = 0; c < record.fields.size() && c < m_mapping.size(); ++c) {
        const ImportField field = m_mapping[c];
        if (field == ImportField::Ignore)
            continue;
        const QString &cell = record.fields[c];
        const int column = int(c + 1);
        bool ok = true, reported = false;
        // The order matters: line breaks and substitutions can both lengthen the text, so the
        // width is checked on the final form. A failure here sets reported, so the general message
        // after the switch is not added to it.
        const auto text = [&](QString t, QString &into, int width, bool multiline) {
            if (multiline)
                t = crLfLines(t);
            if (firstOutsideCp1252(t)) {
                int unmapped = 0;
                const QString near = nearestStorable(t, &unmapped);
                if (unmapped) {
                    p.unstorable = true;
                    reported = true;
                    const char32_t bad = firstOutsideCp1252(near);
                    problem(record.line, column, cell,
                            Texts::tr("characters the catalogue cannot store (\"%1\", U+%2)")
                                .arg(QString::fromUcs4(&bad, 1),
                                     QString::number(uint(bad), 16).toUpper().rightJustified(4, QLatin1Char('0'))));
                    return false;
                }
                p.substituted = true;
                // Up to five different examples are kept for the whole file, and m_examples stops
                // the same text from being shown twice.
                if (m_plan.substitutionExamples.size() < 5 && !m_examples.contains(t)) {
                    m_examples.insert(t);
                    m_plan.substitutionExamples << t + QStringLiteral(" \u2192 ") + near;
                }
                t = near;
            }
            if (t.size() > width) {
                reported = true;
                problem(record.line, column, cell,
                        Texts::tr("too long for the field (%1 characters at most)").arg(width));
                return false;
            }
            into = t;
            return true;
        };
        switch (field) {
        case ImportField::Ignore: break;
        case ImportField::IndexNumber: ok = text(trimSpaces(cell), tape.indexNumber, IndexNumberWidth, false); break;
        case ImportField::Label: ok = text(trimSpaces(cell), tape.label, LabelWidth, false); break;
        case ImportField::Comments: ok = text(trimSpaces(cell), tape.comments, CommentsWidth, true); break;
        case ImportField::Length: {
            // "1800 ft" is the length 1800 as the editor writes it.
            QString t = trimSpaces(cell);
            // A unit is removed only when a number is left: "1800'" becomes "1800", while "about
            // 1800 ft" stays as it is.
            for (const char *unit : {" feet", "feet", " ft.", " ft", "ft", "'"}) {
                double v = 0;
                const QString bare = t.endsWith(QLatin1String(unit), Qt::CaseInsensitive)
                    ? t.chopped(qsizetype(qstrlen(unit))).trimmed()
                    : QString();
                if (!bare.isEmpty() && TapeValueReader::number(bare, v)) {
                    t = bare;
                    break;
                }
            }
            ok = text(t, tape.length, LengthWidth, false);
            break;
        }
        case ImportField::ReelSize: ok = m_read.reelSize(cell, tape.reelDiameter); break;
        case ImportField::Speed: ok = m_read.speed(cell, tape.speed); break;
        case ImportField::TrackFormat: ok = m_read.trackFormat(cell, tape.trackFormat); break;
        case ImportField::Quality: ok = m_read.grade(cell, tape.audioQuality); break;
        case ImportField::Condition: ok = m_read.grade(cell, tape.tapeCondition); break;
        case ImportField::Sources: ok = m_read.sources(cell, tape.recordingSources); break;
        case ImportField::Time: ok = m_read.minutes(cell, tape.runningTime); break;
        case ImportField::Blank: ok = m_read.blank(cell, blank); break;
        }
        // A problem cell leaves its field empty, and unchanged in an update.
        if (ok)
            p.fields |= bit(field);
        else if (!reported)
            problem(record.line, column, cell, Texts::tr("not a value of %1").arg(importFieldName(field)));
    }
    // Applied after all columns are read, so it makes no difference whether the Blank column comes
    // before or after the ones it clears.
    tape.blank = blank;
    if (blank) {
        tape.recordingSources = 0;
        tape.speed = -1;
        tape.audioQuality = -1;
    }
    // Text that cannot be stored was reported through problem() too, so such a line counts both as
    // a problem line and as an unstorable one.
    p.problem = m_plan.problemCount != before;
    if (p.problem)
        ++m_plan.problemLines;
    if (p.substituted)
        ++m_plan.substitutedLines;
    if (p.unstorable)
        ++m_plan.unstorableLines;
    p.values = tape;
    // Checked above: each text fits its field and the code page.
    const QByteArray index = toCp1252(tape.indexNumber), label = toCp1252(tape.label), length = toCp1252(tape.length),
                     comments = toCp1252(tape.comments);
    // Windows-1252 takes one byte for each character, so the widths checked above also bound these
    // sizes. A text field wider than 255 would need a larger type here.
    p.indexBytes = uint8_t(index.size());
    p.labelBytes = uint8_t(label.size());
    p.lengthBytes = uint8_t(length.size());
    p.commentsBytes = uint16_t(comments.size());
    p.text = m_plan.texts.append(index, label, length, comments);
    // Lines without an Index# are never treated as duplicates, neither of the catalogue nor of
    // each other.
    if (!index.isEmpty()) {
        p.existing = m_index.value(tape.indexNumber, 0);
        if (p.existing)
            ++m_plan.duplicatesInCatalogue;
        // Only the hash and the line's place are kept, not a copy of the text. The place is the
        // current size because the line is added just below.
        m_indexHashes.emplace_back(qHash(index), int(m_plan.lines.size()));
    }
    m_plan.lines.push_back(std::move(p));
}

// Has to run once after the last add(): it links each repeated Index# to the first line that has
// it. Before that no line has its earlier line set.
void ImportPlanner::finish()
{
    // Sorted by hash, then by place: the first of each Index# comes first.
    std::sort(m_indexHashes.begin(), m_indexHashes.end());
    const auto indexOf = [this](int i) {
        const PlannedTape &p = m_plan.lines[size_t(i)];
        return QByteArrayView(m_plan.texts.at(p.text), p.indexBytes);
    };
    for (size_t g = 0; g < m_indexHashes.size();) {
        size_t end = g + 1;
        while (end < m_indexHashes.size() && m_indexHashes[end].first == m_indexHashes[g].first)
            ++end;
        for (size_t k = g + 1; k < end; ++k) {
            const int line = m_indexHashes[k].second;
            for (size_t j = g; j < k; ++j) {
                const int first = m_indexHashes[j].second;
                if (m_plan.lines[size_t(first)].earlier < 0 && indexOf(first) == indexOf(line)) {
                    PlannedTape &p = m_plan.lines[size_t(line)];
                    p.earlier = first;
                    // A line whose Index# is in the catalogue was counted there by add() and is
                    // not counted a second time.
                    if (!p.existing)
                        ++m_plan.duplicatesInFile;
                    break;
                }
            }
        }
        g = end;
    }
    m_indexHashes.clear();
    m_indexHashes.shrink_to_fit();
}

DbResult undoImport(RecordStore &store, std::vector<int32_t> &records)
{
    ImportUndo undo;
    undo.added = records;
    const DbResult r = undoImport(store, undo);
    // The list is emptied only when the undo succeeded, so after a failure the caller still has
    // the record numbers.
    if (r.ok())
        records.clear();
    return r;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "searches/savedsearches.h"

#include "files/filelayer.h"
#include "files/safefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QSet>
#include <QStringDecoder>

#include <array>

namespace {

// Keeps named searches in a line-based UTF-8 text file and turns that text back into search forms.
// SavedSearchList::load() reads the file once through decodeSavedSearches(), which drops entries
// it cannot read whole and counts them. put(), rename() and remove() each build a changed copy of
// the list, pass it to write(), and take it over only when the write succeeded, so memory does not
// run ahead of the disk. What load() learnt about the file decides whether write() refuses, sets
// the old file aside first, or simply replaces it. Call load() before any change, or the change is
// built on an empty list.
const QByteArray kTitle = QByteArrayLiteral("Vondle saved searches 1");
const QByteArray kEntry = QByteArrayLiteral("[search]");

// The criteria's words on the "ticked" line, in the window's order.
enum Tick { Index, Label, Comments, Length, Time, Reel, Speed, Quality, Condition, Track, Sources, Blank, TickCount };
// Indexed by Tick, so both must keep the same order; a new criterion needs an enum value, a word
// here and a case in tickOf().
constexpr std::array<const char *, TickCount> kTickWords{"index", "label",   "comments",  "length", "time",    "reel",
                                                         "speed", "quality", "condition", "track",  "sources", "blank"};

// Points into the given form, so one loop can read or set all the ticks. Callers keep t below
// TickCount and use the pointer without a null check.
bool *tickOf(SearchForm &f, int t)
{
    switch (Tick(t)) {
    case Index: return &f.index;
    case Label: return &f.label;
    case Comments: return &f.comments;
    case Length: return &f.length;
    case Time: return &f.runningTime;
    case Reel: return &f.reelSize;
    case Speed: return &f.speed;
    case Quality: return &f.quality;
    case Condition: return &f.condition;
    case Track: return &f.trackFormat;
    case Sources: return &f.source;
    case Blank: return &f.blank;
    case TickCount: break;
    }
    return nullptr;
}

// Backslash, line feed and carriage return are written as \\, \n and \r, so every value is one line.
QByteArray escaped(const QString &text)
{
    QByteArray out;
    const QByteArray utf8 = text.toUtf8();
    out.reserve(utf8.size());
    // Going byte by byte works for UTF-8, as the bytes of a multi-byte character are all 0x80 or
    // above and cannot equal a backslash or line break.
    for (const char c : utf8) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

// Reverses escaped(). Fails on an unknown escape, a lone backslash at the end or malformed UTF-8;
// text may already be overwritten when the last of these is found.
bool unescaped(QByteArrayView value, QString &text)
{
    QByteArray raw;
    raw.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c != '\\') {
            raw += c;
            continue;
        }
        // Steps onto the character after the backslash, so in \\n the second backslash is used up
        // and the n stays a plain letter.
        if (++i >= value.size())
            return false;
        switch (value[i]) {
        case '\\': raw += '\\'; break;
        case 'n': raw += '\n'; break;
        case 'r': raw += '\r'; break;
        default: return false;
        }
    }
    // Stateless makes a character cut short at the end count as an error instead of being held
    // back for more input.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    text = utf8.decode(raw);
    return !utf8.hasError();
}

// Lists the set bits in rising order: mask 5 (bits 0 and 2) becomes "0 2", and mask 0 an empty
// value.
QByteArray boxList(uint16_t mask)
{
    QByteArray out;
    for (int i = 0; i < 16; ++i)
        if (mask & (1u << i)) {
            if (!out.isEmpty())
                out += ' ';
            out += QByteArray::number(i);
        }
    return out;
}

// Reverses boxList(): "0 2" gives 1 | 4 = 5. Order, repeats and extra spaces do not matter; an
// empty value gives 0.
bool readBoxList(QByteArrayView value, uint16_t &mask)
{
    mask = 0;
    for (const QByteArrayView word : QByteArray(value.toByteArray()).split(' ')) {
        if (word.isEmpty())
            continue;
        bool ok = false;
        const int i = word.toInt(&ok);
        // Bit 15 is the highest a uint16_t mask holds. The length test also refuses padded numbers
        // such as "007".
        if (!ok || i < 0 || i > 15 || word.size() > 2)
            return false;
        mask |= uint16_t(1u << i);
    }
    return true;
}

QByteArray modeText(bool exact, const QString &value)
{
    return (exact ? "exactly " : "approx ") + escaped(value);
}

bool readMode(QByteArrayView value, bool &exact, QString &text)
{
    // Only the first space separates, so the text may hold spaces: in "exactly 18 00" it is at 7
    // and the text is "18 00". Without a space the text is empty.
    const qsizetype space = value.indexOf(' ');
    const QByteArrayView word = space < 0 ? value : value.first(space);
    if (word == "exactly")
        exact = true;
    else if (word == "approx")
        exact = false;
    else
        return false;
    return unescaped(space < 0 ? QByteArrayView() : value.sliced(space + 1), text);
}

// The position is the value of SearchForm::sourceLogic, so the order must not change.
constexpr std::array<const char *, 3> kSourceLogic{"and", "or", "only"};

// One "key=value" line of an entry; false when it is not one the file may hold.
bool readLine(QByteArrayView key, QByteArrayView value, SavedSearch &s, bool &named)
{
    // The form may be partly changed when a line fails; the decoder then leaves the whole entry
    // out.
    SearchForm &f = s.form;
    if (key == "name") {
        QString name;
        // The name must already be in its kept form: "name= Jazz" fails because savedSearchName()
        // would drop the space. Over-long names fail too, as they come back empty.
        if (!unescaped(value, name) || savedSearchName(name) != name || name.isEmpty())
            return false;
        s.name = name;
        named = true;
        return true;
    }
    if (key == "ticked") {
        // The line states the full set of ticks, so a criterion it does not mention ends up
        // unticked.
        for (int t = 0; t < TickCount; ++t)
            *tickOf(f, t) = false;
        for (const QByteArrayView word : QByteArray(value.toByteArray()).split(' ')) {
            if (word.isEmpty())
                continue;
            int t = 0;
            while (t < TickCount && word != kTickWords[size_t(t)])
                ++t;
            // An unknown word fails the line; skipping it would give a search with one criterion
            // fewer than was saved.
            if (t == TickCount)
                return false;
            *tickOf(f, t) = true;
        }
        return true;
    }
    if (key == "index")
        return unescaped(value, f.indexPattern);
    if (key == "label")
        return unescaped(value, f.labelKeywords);
    if (key == "comments")
        return unescaped(value, f.commentsKeywords);
    if (key == "length")
        return readMode(value, f.lengthExact, f.lengthText);
    if (key == "time")
        return readMode(value, f.timeExact, f.timeText);
    if (key == "reel")
        return readBoxList(value, f.reelMask);
    if (key == "speed")
        return readBoxList(value, f.speedMask);
    if (key == "quality")
        return readBoxList(value, f.qualityMask);
    if (key == "condition")
        return readBoxList(value, f.conditionMask);
    if (key == "track")
        return readBoxList(value, f.trackMask);
    if (key == "sources")
        return readBoxList(value, f.sourceMask);
    if (key == "sourcelogic") {
        for (int i = 0; i < int(kSourceLogic.size()); ++i)
            if (value == kSourceLogic[size_t(i)]) {
                f.sourceLogic = i;
                return true;
            }
        return false;
    }
    if (key == "logic") {
        if (value != "and" && value != "or")
            return false;
        f.globalAnd = value == "and";
        return true;
    }
    // An unknown key spoils its entry as well.
    return false;
}

} // namespace

bool SearchForm::empty() const
{
    return !(index || label || comments || length || runningTime || reelSize || speed || quality || condition
             || trackFormat || source || blank);
}

QString savedSearchName(const QString &typed)
{
    const QString name = typed.trimmed();
    // Refused, not shortened. The size counts UTF-16 units, so a character outside the basic plane
    // counts as two.
    if (name.size() > SavedSearchNameLength)
        return {};
    // Trimming has removed tabs and line breaks at the ends; those inside the name are refused
    // here.
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control)
            return {};
    return name;
}

bool sameSearchName(const QString &a, const QString &b)
{
    // Case folding makes "Jazz" and " JAZZ" the same name.
    return a.trimmed().toCaseFolded() == b.trimmed().toCaseFolded();
}

QByteArray encodeSavedSearches(const QVector<SavedSearch> &searches)
{
    QByteArray out = kTitle + '\n';
    for (const SavedSearch &s : searches) {
        const SearchForm &f = s.form;
        QByteArray ticked;
        // tickOf() needs a form it can change, so the ticks are read from a copy.
        SearchForm copy = f;
        for (int t = 0; t < TickCount; ++t)
            if (*tickOf(copy, t)) {
                if (!ticked.isEmpty())
                    ticked += ' ';
                ticked += kTickWords[size_t(t)];
            }
        out += '\n' + kEntry + '\n';
        out += "name=" + escaped(s.name) + '\n';
        out += "ticked=" + ticked + '\n';
        // Values are written whether or not their criterion is ticked, so text in an unticked
        // field comes back too.
        out += "index=" + escaped(f.indexPattern) + '\n';
        out += "label=" + escaped(f.labelKeywords) + '\n';
        out += "comments=" + escaped(f.commentsKeywords) + '\n';
        out += "length=" + modeText(f.lengthExact, f.lengthText) + '\n';
        out += "time=" + modeText(f.timeExact, f.timeText) + '\n';
        out += "reel=" + boxList(f.reelMask) + '\n';
        out += "speed=" + boxList(f.speedMask) + '\n';
        out += "quality=" + boxList(f.qualityMask) + '\n';
        out += "condition=" + boxList(f.conditionMask) + '\n';
        out += "track=" + boxList(f.trackMask) + '\n';
        out += "sources=" + boxList(f.sourceMask) + '\n';
        // The bound keeps the array index valid: a sourceLogic of 5 is written as "only".
        out += QByteArray("sourcelogic=") + kSourceLogic[size_t(qBound(0, f.sourceLogic, 2))] + '\n';
        out += QByteArray("logic=") + (f.globalAnd ? "and" : "or") + '\n';
    }
    return out;
}

SavedSearchesRead decodeSavedSearches(const QByteArray &bytes)
{
    SavedSearchesRead read;
    const QList<QByteArray> lines = bytes.split('\n');
    // Returns a view into lines without the "\r" that Windows line endings leave, so such a file
    // reads the same.
    auto lineText = [&lines](qsizetype i) {
        QByteArrayView l = lines[i];
        return l.endsWith('\r') ? l.chopped(1) : l;
    };
    // Empty input lands here too, since splitting it gives one empty line; load() tells that case
    // apart.
    if (lines.isEmpty() || lineText(0) != kTitle) {
        read.ours = false;
        return read;
    }
    SavedSearch current;
    bool open = false, named = false;
    int spoiltAt = 0; // the entry's first line that could not be read (1-based), 0 for none
    qsizetype entryLine = 0;
    QByteArrayList seenKeys;
    QSet<QString> names; // case-folded
    auto bad = [&read](int line) {
        ++read.badEntries;
        if (read.firstBadLine == 0)
            read.firstBadLine = line;
    };
    // Ends the open entry. It is kept only with no spoilt line, a name, room in the list and a
    // name not used before; otherwise it counts as one bad entry.
    auto close = [&] {
        if (!open)
            return;
        open = false;
        // Matches sameSearchName() without trimming, because readLine() accepts only trimmed
        // names.
        const QString key = current.name.toCaseFolded();
        if (spoiltAt == 0 && named && read.searches.size() < MaxSavedSearches && !names.contains(key)) {
            names.insert(key);
            read.searches.append(current);
        } else {
            bad(spoiltAt ? spoiltAt : int(entryLine + 1));
        }
    };
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArrayView line = lineText(i);
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (line == kEntry) {
            close();
            // Starting afresh gives keys missing from the entry the SearchForm defaults, not the
            // previous entry's values.
            current = SavedSearch();
            open = true;
            named = false;
            spoiltAt = 0;
            seenKeys.clear();
            entryLine = i;
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        if (!open) {
            bad(int(i + 1)); // a stray line outside any entry
            continue;
        }
        const QByteArray key = eq > 0 ? line.first(eq).toByteArray() : QByteArray();
        // The order of the tests matters: sliced() is reached only with a "=" past the start, and
        // a repeated key is refused before it can overwrite the first value.
        if (eq <= 0 || seenKeys.contains(key) || !readLine(key, line.sliced(eq + 1), current, named)) {
            // Later bad lines do not move the mark, so an entry reports its first one.
            if (spoiltAt == 0)
                spoiltAt = int(i + 1);
        }
        seenKeys.append(key);
    }
    // No header follows the last entry, so it has to be closed here.
    close();
    return read;
}

SavedSearchList::SavedSearchList(const QString &filePath) : m_filePath(filePath) { }

void SavedSearchList::load()
{
    if (m_loaded)
        return;
    // Set before reading, so a failed read is not tried again by later calls.
    m_loaded = true;
    QByteArray bytes;
    const QString shown = QDir::toNativeSeparators(m_filePath);
    switch (readRegularFile(m_filePath, MaxSavedSearchesBytes, bytes)) {
    // No file simply means no searches yet: no problem is reported and changes may be written.
    case ReadResult::Missing: return;
    case ReadResult::Ok: break;
    case ReadResult::NotRegular:
        m_problem = QCoreApplication::translate("SavedSearches", "The saved searches file %1 is not a regular file.")
                        .arg(shown);
        // A refusal makes write() turn down every change for the life of this list.
        m_refusal = m_problem;
        return;
    case ReadResult::TooLarge:
        m_setAside = true;
        m_problem = QCoreApplication::translate(
                        "SavedSearches",
                        "The saved searches file %1 is larger than a saved searches file can be; it was not read. "
                        "It is left as it is until the saved searches are changed, and then kept as %2.")
                        .arg(shown, QDir::toNativeSeparators(damagedCopyName(m_filePath)));
        return;
    case ReadResult::Failed:
        m_problem
            = QCoreApplication::translate("SavedSearches", "The saved searches file %1 cannot be read.").arg(shown);
        // Never replaced by the few searches changed now: a read may fail for a while.
        m_refusal = m_problem;
        return;
    }
    const SavedSearchesRead read = decodeSavedSearches(bytes);
    m_searches = read.searches;
    // An empty file is not "ours" to the decoder but holds nothing to lose, so it is neither
    // reported nor set aside.
    if (!read.ours && !bytes.isEmpty()) {
        m_setAside = true;
        m_problem = QCoreApplication::translate(
                        "SavedSearches",
                        "The file %1 is not a saved searches file; no search was read from it. "
                        "It is left as it is until the saved searches are changed, and then kept as %2.")
                        .arg(shown, QDir::toNativeSeparators(damagedCopyName(m_filePath)));
    } else if (read.badEntries > 0) {
        m_setAside = true;
        m_problem = QCoreApplication::translate("SavedSearches",
                                                "The saved searches file %1 is damaged at line %2: %3 of its entries "
                                                "could not be read. The other searches are kept; the file is left "
                                                "as it is until the saved searches are changed, and then kept as %4.")
                        .arg(shown, QString::number(read.firstBadLine), QString::number(read.badEntries),
                             QDir::toNativeSeparators(damagedCopyName(m_filePath)));
    }
}

QString SavedSearchList::takeProblem()
{
    QString p;
    // Only the message goes; m_refusal and m_setAside still govern later writes.
    std::swap(p, m_problem);
    return p;
}

int SavedSearchList::indexOf(const QString &name) const
{
    for (int i = 0; i < m_searches.size(); ++i)
        if (sameSearchName(m_searches[i].name, name))
            return i;
    return -1;
}

// Writes the list it is given and leaves m_searches alone; the caller assigns it after success.
bool SavedSearchList::write(const QVector<SavedSearch> &searches, QString &error)
{
    if (!m_refusal.isEmpty()) {
        error = m_refusal;
        return false;
    }
    FileLayer files;
    // The file may have gone since load(), and then there is nothing to keep.
    if (m_setAside && files.exists(m_filePath)) {
        // What could not be read is kept beside it, under a name of its own.
        const SetAsideResult kept = moveDamagedAside(m_filePath);
        if (!kept.ok()) {
            error
                = QCoreApplication::translate("SavedSearches", "The saved searches file %1 could not be kept as %2: %3")
                      .arg(QDir::toNativeSeparators(m_filePath), QDir::toNativeSeparators(kept.copy),
                           fileErrorText(kept.error));
            return false;
        }
    }
    // The unread file has been moved by now, so a retry after a failed replace has nothing left to
    // set aside.
    m_setAside = false;
    const ReplaceResult r = replaceFileAtomically(m_filePath, encodeSavedSearches(searches));
    if (!r.ok()) {
        error = fileErrorText(r.error);
        return false;
    }
    return true;
}

bool SavedSearchList::put(const SavedSearch &search, QString &error)
{
    QVector<SavedSearch> next = m_searches;
    SavedSearch s = search;
    s.name = savedSearchName(s.name);
    if (s.name.isEmpty()) {
        error = QCoreApplication::translate("SavedSearches", "A saved search needs a name of at most %1 characters.")
                    .arg(SavedSearchNameLength);
        return false;
    }
    const int at = indexOf(s.name);
    // A replaced search keeps its place but takes the new spelling of the name. The limit applies
    // only to additions, so a full list can still be updated.
    if (at >= 0) {
        next[at] = s;
    } else if (next.size() >= MaxSavedSearches) {
        error = QCoreApplication::translate("SavedSearches", "No more than %1 searches can be saved.")
                    .arg(MaxSavedSearches);
        return false;
    } else {
        next.append(s);
    }
    if (!write(next, error))
        return false;
    m_searches = next;
    return true;
}

bool SavedSearchList::rename(int i, const QString &name, QString &error)
{
    // A bad index returns false without setting error.
    if (i < 0 || i >= m_searches.size())
        return false;
    const QString kept = savedSearchName(name);
    if (kept.isEmpty()) {
        error = QCoreApplication::translate("SavedSearches", "A saved search needs a name of at most %1 characters.")
                    .arg(SavedSearchNameLength);
        return false;
    }
    const int other = indexOf(kept);
    // A match with itself is allowed, so "jazz" can be renamed to "Jazz".
    if (other >= 0 && other != i) {
        error = QCoreApplication::translate("SavedSearches", "A search named \"%1\" is already saved.")
                    .arg(m_searches[other].name);
        return false;
    }
    QVector<SavedSearch> next = m_searches;
    next[i].name = kept;
    if (!write(next, error))
        return false;
    m_searches = next;
    return true;
}

bool SavedSearchList::remove(int i, QString &error)
{
    if (i < 0 || i >= m_searches.size())
        return false;
    QVector<SavedSearch> next = m_searches;
    // Later searches move down by one, so indexes a caller holds past i no longer fit.
    next.removeAt(i);
    if (!write(next, error))
        return false;
    m_searches = next;
    return true;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/labelfile.h"

#include "files/filelayer.h"
#include "files/safefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cerrno>
#include <cmath>
#include <cstring>

namespace {

// Turns the label settings into JSON text and back, and loads and saves that text as a file.
// Decoding passes each value through one Reader, which keeps the first fault, and the caller's
// settings are replaced only if there was none. A file that exists but cannot be read leaves the
// built-in settings in use and sets a flag, and the next save then keeps a copy of the damaged
// file before writing over it. So load() should come before save() on the same object.
constexpr int FormatVersion = 1;

// These words are what stands in the file, and each table is indexed by the value of its enum. The
// order has to follow the enum, and changing a word makes files that already contain it unreadable
// or drops their value.
const char *const KindWords[] = {"spine", "front", "hub"};
const char *const BoxWords[] = {"5", "7", "10.5"};
const char *const AlignWords[] = {"left", "centre", "right", "spread"};
const char *const FieldWords[]
    = {"index", "label", "reel", "length", "speed", "track", "time", "sources", "condition", "quality", "comments"};
// Catches a field added to the enum without a word here, but not words in the wrong order.
static_assert(std::size(FieldWords) == LabelFieldCount);

// Finds a word's place in its table, which is also its enum value, or gives -1. The match is
// exact, so "Left" is not "left". The table's length comes from its type.
template <size_t N> int wordIndex(const char *const (&words)[N], const QString &word)
{
    for (size_t i = 0; i < N; ++i)
        if (word == QLatin1String(words[i]))
            return int(i);
    return -1;
}

// Width first, then height, the order in which Reader::size() takes them apart.
QJsonArray sizeArray(QSizeF s)
{
    return {s.width(), s.height()};
}

// Reads values and remembers the first fault, so a decoder reads on without a
// check after every value and reports what was wrong.
class Reader {
public:
    // Empty as long as nothing was wrong; ok() has no other state to go by.
    QString error;

    bool ok() const { return error.isEmpty(); }
    void fail(const QString &what)
    {
        // Later faults are dropped, since they are often a result of the first one.
        if (error.isEmpty())
            error = what;
    }
    // Gives the number under key if it lies from low to high, both included. A missing key is no
    // fault and gives the fallback, which is not checked against the range; the version check in
    // decodeLabelSettings() makes use of that. A JSON null does count as present and is a fault.
    double number(const QJsonObject &o, const char *key, double low, double high, double fallback)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return fallback;
        const double d = v.toDouble(std::nan(""));
        // The test for a finite number is needed besides the range, because comparisons with NaN
        // are false and would let it through.
        if (!v.isDouble() || !std::isfinite(d) || d < low || d > high) {
            fail(QCoreApplication::translate("LabelFile", "The value of \"%1\" is not a number from %2 to %3.")
                     .arg(QLatin1String(key))
                     .arg(low)
                     .arg(high));
            return fallback;
        }
        return d;
    }
    // Uses number() for the range and then refuses fractions. For 2.5 the fault is recorded and 2
    // is returned, which does no harm because a decoding with a fault is thrown away. The limits
    // are ints, so the conversion cannot overflow.
    int integer(const QJsonObject &o, const char *key, int low, int high, int fallback)
    {
        const double d = number(o, key, low, high, fallback);
        if (d != std::floor(d))
            fail(QCoreApplication::translate("LabelFile", "The value of \"%1\" is not a whole number.")
                     .arg(QLatin1String(key)));
        return int(d);
    }
    bool flag(const QJsonObject &o, const char *key, bool fallback)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return fallback;
        if (!v.isBool())
            fail(QCoreApplication::translate("LabelFile", "The value of \"%1\" is not true or false.")
                     .arg(QLatin1String(key)));
        return v.toBool(fallback);
    }
    QString text(const QJsonObject &o, const char *key, int maxLength, const QString &fallback)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return fallback;
        // The length is counted in UTF-16 units, so a character outside the basic plane counts as
        // two. A text that is too long is refused and not cut.
        if (!v.isString() || v.toString().size() > maxLength) {
            fail(QCoreApplication::translate("LabelFile", "The value of \"%1\" is not a text of at most %2 characters.")
                     .arg(QLatin1String(key))
                     .arg(maxLength));
            return fallback;
        }
        return v.toString();
    }
    // Gives the index of a word in its table, ready to be cast to the enum. A value that is not a
    // string reads as an empty text, matches no word and so is a fault too.
    template <size_t N> int word(const QJsonObject &o, const char *key, const char *const (&words)[N], int fallback)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return fallback;
        const int i = wordIndex(words, v.toString());
        // Quotes at most 40 characters of the unknown word, so a huge value cannot fill the
        // message.
        if (i < 0)
            fail(QCoreApplication::translate("LabelFile", "The value of \"%1\" is not known: %2")
                     .arg(QLatin1String(key), v.toString().left(40)));
        return i < 0 ? fallback : i;
    }
    QSizeF size(const QJsonValue &v, QSizeF fallback)
    {
        const QJsonArray a = v.toArray();
        if (v.isUndefined())
            return fallback;
        if (!v.isArray() || a.size() != 2) {
            fail(QCoreApplication::translate("LabelFile", "A label size is not a pair of numbers."));
            return fallback;
        }
        // An entry that is not a number becomes -1 and fails the range test below, so it needs no
        // test of its own. Zero is refused as well, because a box label has to have an area.
        const double w = a.at(0).toDouble(-1), h = a.at(1).toDouble(-1);
        if (!(w > 0 && w <= MaximumLabelLength && h > 0 && h <= MaximumLabelLength)) {
            fail(QCoreApplication::translate("LabelFile", "A label size is out of range."));
            return fallback;
        }
        return {w, h};
    }
};

// The keys have to stay the same as in decodeStock(). A key spelled differently there would not be
// a fault, just a value that falls back to its default at each load.
QJsonObject encodeStock(const SheetStock &s)
{
    return {{QStringLiteral("name"), s.name},
            {QStringLiteral("paper"), s.paper == Paper::Letter ? QStringLiteral("Letter") : QStringLiteral("A4")},
            {QStringLiteral("columns"), s.columns},
            {QStringLiteral("rows"), s.rows},
            {QStringLiteral("labelWidth"), s.labelWidth},
            {QStringLiteral("labelHeight"), s.labelHeight},
            {QStringLiteral("marginLeft"), s.marginLeft},
            {QStringLiteral("marginTop"), s.marginTop},
            {QStringLiteral("gapX"), s.gapX},
            {QStringLiteral("gapY"), s.gapY}};
}

// Reads on after a fault and returns a sheet in any case, so the caller has to ask r.ok() before
// using it. Missing margins become PlainPaperMargin, while missing counts, sizes and gaps become
// 0.
SheetStock decodeStock(const QJsonObject &o, Reader &r)
{
    SheetStock s;
    s.name = r.text(o, "name", MaximumNameLength, QString());
    const QString paper = r.text(o, "paper", 10, QStringLiteral("A4"));
    // Checked by hand and not through a word table; a paper that is neither of the two is a fault,
    // and the A4 set below is then discarded with the rest.
    if (paper != QLatin1String("A4") && paper != QLatin1String("Letter"))
        r.fail(QCoreApplication::translate("LabelFile", "The paper \"%1\" is not A4 or Letter.").arg(paper));
    s.paper = paper == QLatin1String("Letter") ? Paper::Letter : Paper::A4;
    s.columns = r.integer(o, "columns", 0, MaximumColumns, 0);
    s.rows = r.integer(o, "rows", 0, MaximumRows, 0);
    s.labelWidth = r.number(o, "labelWidth", 0, MaximumLabelLength, 0);
    s.labelHeight = r.number(o, "labelHeight", 0, MaximumLabelLength, 0);
    s.marginLeft = r.number(o, "marginLeft", 0, MaximumLabelLength, PlainPaperMargin);
    s.marginTop = r.number(o, "marginTop", 0, MaximumLabelLength, PlainPaperMargin);
    s.gapX = r.number(o, "gapX", 0, MaximumLabelLength, 0);
    s.gapY = r.number(o, "gapY", 0, MaximumLabelLength, 0);
    // Catches a missing name, which text() passes as an empty string, and one made of spaces.
    // After a name that was too long this call changes nothing, as the first fault stands.
    if (s.name.trimmed().isEmpty())
        r.fail(QCoreApplication::translate("LabelFile", "A sheet has no name."));
    return s;
}

// Writes the enum values as words and the fields as an array, which keeps their order. The values
// index the word tables directly, so they have to be valid enumerators. Limits are not checked
// here but when the file is read.
QJsonObject encodeLayout(const LabelLayout &l)
{
    QJsonArray fields;
    for (const LayoutField &f : l.fields)
        fields.append(QJsonObject{{QStringLiteral("field"), QLatin1String(FieldWords[size_t(f.field)])},
                                  {QStringLiteral("font"), f.font.family},
                                  {QStringLiteral("size"), f.font.pointSize},
                                  {QStringLiteral("bold"), f.font.bold},
                                  {QStringLiteral("italic"), f.font.italic},
                                  {QStringLiteral("sameLine"), f.sameLine},
                                  {QStringLiteral("align"), QLatin1String(AlignWords[size_t(f.align)])}});
    return {{QStringLiteral("name"), l.name},
            {QStringLiteral("kind"), QLatin1String(KindWords[size_t(l.kind)])},
            {QStringLiteral("minimumSize"), l.minimumSize},
            {QStringLiteral("padding"), l.padding},
            {QStringLiteral("centreVertically"), l.centreVertically},
            {QStringLiteral("fields"), fields}};
}

// The counterpart of encodeLayout(), with a fallback for each value, so a file may leave out what
// it does not need to set. Only the name is required. A layout without a fields list has no
// fields.
LabelLayout decodeLayout(const QJsonObject &o, Reader &r)
{
    LabelLayout l;
    l.name = r.text(o, "name", MaximumNameLength, QString());
    if (l.name.trimmed().isEmpty())
        r.fail(QCoreApplication::translate("LabelFile", "A layout has no name."));
    // The fallback 0 is the first word of the table, so a layout without a kind is a "spine".
    l.kind = LabelKind(r.word(o, "kind", KindWords, 0));
    l.minimumSize = r.number(o, "minimumSize", MinimumPointSize, MaximumPointSize, 6);
    l.padding = r.number(o, "padding", 0, 50, 1.5);
    l.centreVertically = r.flag(o, "centreVertically", false);
    const QJsonArray fields = o.value(QLatin1String("fields")).toArray();
    if (fields.size() > MaximumLayoutFields)
        r.fail(QCoreApplication::translate("LabelFile", "A layout has more than %1 fields.").arg(MaximumLayoutFields));
    // The limit holds even after the fault above, so a file with a very long list does not cost
    // the time to decode it all.
    for (qsizetype i = 0; i < std::min<qsizetype>(fields.size(), MaximumLayoutFields); ++i) {
        const QJsonObject f = fields.at(i).toObject();
        LayoutField lf;
        lf.field = LabelField(r.word(f, "field", FieldWords, 0));
        // A field without a font gets the default label font and not an empty family name.
        lf.font.family = r.text(f, "font", MaximumNameLength, defaultLabelFontFamily());
        lf.font.pointSize = r.number(f, "size", MinimumPointSize, MaximumPointSize, 10);
        lf.font.bold = r.flag(f, "bold", false);
        lf.font.italic = r.flag(f, "italic", false);
        lf.sameLine = r.flag(f, "sameLine", false);
        lf.align = LabelAlign(r.word(f, "align", AlignWords, 0));
        l.fields.append(lf);
    }
    return l;
}

} // namespace

// Gives the index of the first layout with this name in any mix of case, or -1. The dialogs refuse
// names that differ in case alone, which keeps the match unique for names entered there.
int LabelSettings::findLayout(const QString &name) const
{
    for (qsizetype i = 0; i < layouts.size(); ++i)
        if (layouts[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

int LabelSettings::findStock(const QString &name) const
{
    for (qsizetype i = 0; i < stocks.size(); ++i)
        if (stocks[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

// Writes the box sizes by box and then by kind, so the width and height of a spine label are found
// under "boxes", "10.5", "spine". Both lists are written even when they are empty, and
// decodeLabelSettings() then reads them as empty and does not bring back the built-in ones.
QByteArray encodeLabelSettings(const LabelSettings &settings)
{
    QJsonObject boxes;
    for (int b = 0; b < BoxSizeCount; ++b) {
        QJsonObject kinds;
        for (int k = 0; k < LabelKindCount; ++k)
            kinds.insert(QLatin1String(KindWords[k]), sizeArray(settings.boxes.size(BoxSize(b), LabelKind(k))));
        boxes.insert(QLatin1String(BoxWords[b]), kinds);
    }
    QJsonArray stocks, layouts;
    for (const SheetStock &s : settings.stocks)
        stocks.append(encodeStock(s));
    for (const LabelLayout &l : settings.layouts)
        layouts.append(encodeLayout(l));
    const QJsonObject root{{QStringLiteral("version"), FormatVersion},
                           {QStringLiteral("boxes"), boxes},
                           {QStringLiteral("stocks"), stocks},
                           {QStringLiteral("layouts"), layouts}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// Decodes into a local copy and assigns it at the very end, so on failure settings is as it was
// and error tells the first fault. load() relies on this to keep the built-in settings after a bad
// file.
bool decodeLabelSettings(const QByteArray &bytes, LabelSettings &settings, QString &error)
{
    QJsonParseError parse{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parse);
    if (parse.error != QJsonParseError::NoError || !doc.isObject()) {
        error = parse.error != QJsonParseError::NoError
            ? QCoreApplication::translate("LabelFile", "It is not a valid JSON file (%1 at byte %2).")
                  .arg(parse.errorString())
                  .arg(parse.offset)
            : QCoreApplication::translate("LabelFile", "It holds no settings object.");
        return false;
    }
    const QJsonObject root = doc.object();
    Reader r;
    // A missing version gives 0, which lies outside the allowed range on purpose of the check
    // below: 0 is not FormatVersion, so the file is refused as format 0. Being read first, a wrong
    // version is reported ahead of any fault that follows from it.
    const int version = r.integer(root, "version", 1, 1000000, 0);
    if (r.ok() && version != FormatVersion)
        r.fail(
            QCoreApplication::translate("LabelFile", "It was written in format %1, which this version does not read.")
                .arg(version));

    // Starts from the built-in settings, so whatever the file does not mention keeps its default.
    LabelSettings s;
    const QJsonObject boxes = root.value(QLatin1String("boxes")).toObject();
    // Each size is looked up alone and falls back to the default already in s, so a file may give
    // the sizes of some boxes or kinds and leave out the rest.
    for (int b = 0; b < BoxSizeCount; ++b) {
        const QJsonObject kinds = boxes.value(QLatin1String(BoxWords[b])).toObject();
        for (int k = 0; k < LabelKindCount; ++k)
            s.boxes.setSize(BoxSize(b), LabelKind(k),
                            r.size(kinds.value(QLatin1String(KindWords[k])), s.boxes.size(BoxSize(b), LabelKind(k))));
    }
    // A list in the file replaces the built-in one as a whole and is not merged with it. Without
    // the key the built-in sheets stay. The layouts below follow the same rule.
    if (root.contains(QLatin1String("stocks"))) {
        const QJsonArray stocks = root.value(QLatin1String("stocks")).toArray();
        if (stocks.size() > MaximumStocks)
            r.fail(QCoreApplication::translate("LabelFile", "It has more than %1 sheets.").arg(MaximumStocks));
        s.stocks.clear();
        for (qsizetype i = 0; i < std::min<qsizetype>(stocks.size(), MaximumStocks); ++i)
            s.stocks.append(decodeStock(stocks.at(i).toObject(), r));
    }
    if (root.contains(QLatin1String("layouts"))) {
        const QJsonArray layouts = root.value(QLatin1String("layouts")).toArray();
        if (layouts.size() > MaximumLayouts)
            r.fail(QCoreApplication::translate("LabelFile", "It has more than %1 layouts.").arg(MaximumLayouts));
        s.layouts.clear();
        for (qsizetype i = 0; i < std::min<qsizetype>(layouts.size(), MaximumLayouts); ++i)
            s.layouts.append(decodeLayout(layouts.at(i).toObject(), r));
    }
    if (!r.ok()) {
        error = r.error;
        return false;
    }
    settings = s;
    return true;
}

// Leaves usable settings in every case: those from the file, or the built-in ones when it is
// missing or bad. A missing file is the normal first start and counts as success; false means that
// a file is there but could not be used, and error is then a complete message for the user.
bool LabelFile::load(LabelSettings &settings, QString &error)
{
    settings = LabelSettings();
    error.clear();
    m_damaged = false;
    QByteArray bytes;
    switch (readRegularFile(m_path, MaximumLabelFileBytes, bytes)) {
    case ReadResult::Ok: break;
    case ReadResult::Missing: return true;
    case ReadResult::NotRegular: error = QCoreApplication::translate("LabelFile", "It is not a regular file."); break;
    case ReadResult::TooLarge:
        error = QCoreApplication::translate("LabelFile", "It is larger than a label layouts file can be.");
        break;
    // errno is read here at once, as later calls may overwrite it.
    case ReadResult::Failed: error = QString::fromLocal8Bit(std::strerror(errno)); break;
    }
    if (error.isEmpty() && decodeLabelSettings(bytes, settings, error))
        return true;
    // Tells save() that the file on disk holds something that was not taken into the settings, so
    // it has to be kept before it is replaced.
    m_damaged = true;
    // The old error becomes the second part of the new text, which is put together in full before
    // it is assigned. Passing the three texts in one arg() call keeps a percent sign in the path
    // from being taken for a place to fill.
    error = QCoreApplication::translate(
                "LabelFile",
                "The label layouts file could not be read:\r\n%1\r\n%2\r\nThe built-in layouts are used; the file is "
                "kept as \"%3\" when the layouts are next saved.")
                .arg(m_path, error, damagedCopyName(m_path));
    return false;
}

// The order matters: check what is at the path, keep a damaged file, then replace it. Each step
// that fails ends the save with the file at the path not yet replaced, and gives a message for the
// user.
bool LabelFile::save(const LabelSettings &settings, QString &error)
{
    error.clear();
    // What is there and could not be read (not a regular file, too large) is
    // neither copied nor replaced.
    if (const ReadResult there = checkRegularFile(m_path, MaximumLabelFileBytes);
        there != ReadResult::Ok && there != ReadResult::Missing) {
        error = QCoreApplication::translate("LabelFile", "The label layouts could not be saved to \"%1\":\r\n%2")
                    .arg(m_path, readProblemText(m_path, there, errno));
        return false;
    }
    // The check above also lets a missing file pass, so this asks again: a damaged file that was
    // deleted since loading leaves nothing to keep.
    if (m_damaged && checkRegularFile(m_path, MaximumLabelFileBytes) == ReadResult::Ok) {
        const SetAsideResult kept = keepDamagedCopy(m_path);
        // Without the copy the save stops, because writing on would destroy the only version of
        // what the user had.
        if (!kept.ok()) {
            error = QCoreApplication::translate("LabelFile",
                                                "The damaged label layouts file could not be kept as \"%1\":\r\n%2")
                        .arg(kept.copy, QString::fromLocal8Bit(std::strerror(kept.error)));
            return false;
        }
    }
    // The text is encoded in full first and then put in place as one step, so a reader finds
    // either the old file or the new one, not a half-written mix.
    const ReplaceResult r = replaceFileAtomically(m_path, encodeLabelSettings(settings));
    if (!r.ok()) {
        error = QCoreApplication::translate("LabelFile", "The label layouts could not be saved to \"%1\":\r\n%2")
                    .arg(m_path, QString::fromLocal8Bit(std::strerror(r.error)));
        return false;
    }
    // Cleared only after the new file is in place. If the replacement fails, the flag stays set
    // and the next save keeps the damaged file again before it tries.
    m_damaged = false;
    return true;
}

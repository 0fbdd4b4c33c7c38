/*
 * Keeps a list of named table styles and one current style, and moves them to and from a binary
 * file. The file is a two-byte preset count, that many fixed-length records, and one more record
 * for the current style. LoadPresets replaces everything in memory, and SavePresets writes it all
 * out again. Storing, removing and selecting change memory alone, so SavePresets must follow for
 * them to last. Lookups share one name comparison, and a name that isn't found leads to the
 * default style.
 */
#include "export/htmlcolorpresets.h"

#include "catalogue/cp1252.h"
#include "platform/prompter.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <limits>

namespace {

// Counts bytes in the record, and also the characters that StorePreset keeps of a name.
constexpr int NameWidth = 32;
constexpr int CountBytes = 2;
// The count is a signed 16-bit value, so the list cannot grow past it.
constexpr int MaxPresets = std::numeric_limits<int16_t>::max();

namespace Off {
// Byte offsets within a record. Each of the seven arrays takes 10 x 4 = 40 bytes, so the last one
// ends at 284 + 40 = 324, which must equal StyleRecordLength.
constexpr int Name = 0, CellPadding = 32, Filler = 34, BorderColor = 36, TextColor = 40, HeaderAlignment = 44,
              HeaderVerticalAlignment = 84, RowAlignment = 124, RowVerticalAlignment = 164, HeaderBGColor = 204,
              Row1BGColor = 244, Row2BGColor = 284;
}

// Writes the low byte first whatever the byte order of the machine: 0x0102 is stored as 02 01.
void put16(char *p, uint16_t v)
{
    p[0] = char(v & 0xFF);
    p[1] = char(v >> 8);
}

void put32(char *p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = char((v >> (8 * i)) & 0xFF);
}

uint16_t get16(const char *p)
{
    // Read as unsigned, since a plain char may be signed: a byte of FF would then become -1 and
    // set all the higher bits of the result.
    const auto *u = reinterpret_cast<const unsigned char *>(p);
    return uint16_t(u[0] | (u[1] << 8));
}

uint32_t get32(const char *p)
{
    const auto *u = reinterpret_cast<const unsigned char *>(p);
    return uint32_t(u[0]) | (uint32_t(u[1]) << 8) | (uint32_t(u[2]) << 16) | (uint32_t(u[3]) << 24);
}

// Signed values pass through uint32_t and come back unchanged in getArray: -1 is stored as FF FF
// FF FF and read as -1.
template <typename T>
void putArray(char *p, const std::array<T, 10> &a)
{
    for (int i = 0; i < 10; ++i)
        put32(p + 4 * i, uint32_t(a[size_t(i)]));
}

template <typename T>
void getArray(const char *p, std::array<T, 10> &a)
{
    for (int i = 0; i < 10; ++i)
        a[size_t(i)] = T(get32(p + 4 * i));
}

bool isPad(char c)
{
    return c == ' ' || c == '\0';
}

// Names compare with the spaces at their ends ignored, letter case kept.
QString nameKey(const QString &name)
{
    // The end is trimmed first, so a name of spaces alone stops at b = e = 0 and gives an empty
    // key.
    qsizetype b = 0, e = name.size();
    while (e > b && name.at(e - 1) == QLatin1Char(' '))
        --e;
    while (b < e && name.at(b) == QLatin1Char(' '))
        ++b;
    return name.mid(b, e - b);
}

bool sameName(const QString &a, const QString &b)
{
    return nameKey(a) == nameKey(b);
}

} // namespace

HTMLColorPresets::HTMLColorPresets(const QString &filePath) : CurrentStyle(DefaultStyle()), m_filePath(filePath)
{
}

// Columns 0, 5, 6 and 9 get alignment 1 and the rest 0, in header and rows alike. The border
// colour 5592405 is 0x555555 and the backgrounds are 0xFFFFFF; their three colour bytes are equal,
// so byte order does not affect them.
HtmlTableStyle HTMLColorPresets::DefaultStyle()
{
    HtmlTableStyle s;
    s.Name = QStringLiteral("<Default>");
    s.CellPadding = 1;
    s.BorderColor = 5592405;
    s.TextColor = 0;
    for (size_t i = 0; i < 10; ++i) {
        const bool left = i == 0 || i == 5 || i == 6 || i == 9;
        s.HeaderAlignment[i] = left ? 1 : 0;
        s.HeaderVerticalAlignment[i] = 2;
        s.RowAlignment[i] = s.HeaderAlignment[i];
        s.RowVerticalAlignment[i] = 1;
        s.HeaderBGColor[i] = 16777215;
        s.Row1BGColor[i] = 16777215;
        s.Row2BGColor[i] = 16777215;
    }
    return s;
}

QByteArray HTMLColorPresets::EncodeStyle(const HtmlTableStyle &s)
{
    QByteArray out(StyleRecordLength, '\0');
    char *p = out.data();
    ToCp1252(s.Name, p + Off::Name, NameWidth, ' ');
    put16(p + Off::CellPadding, uint16_t(s.CellPadding));
    put16(p + Off::Filler, 0);
    put32(p + Off::BorderColor, s.BorderColor);
    put32(p + Off::TextColor, s.TextColor);
    putArray(p + Off::HeaderAlignment, s.HeaderAlignment);
    putArray(p + Off::HeaderVerticalAlignment, s.HeaderVerticalAlignment);
    putArray(p + Off::RowAlignment, s.RowAlignment);
    putArray(p + Off::RowVerticalAlignment, s.RowVerticalAlignment);
    putArray(p + Off::HeaderBGColor, s.HeaderBGColor);
    putArray(p + Off::Row1BGColor, s.Row1BGColor);
    putArray(p + Off::Row2BGColor, s.Row2BGColor);
    return out;
}

// Reads StyleRecordLength bytes from p without a length check, so the caller must have them all.
// The filler is skipped, and the cast to int16_t keeps a negative padding negative.
HtmlTableStyle HTMLColorPresets::DecodeStyle(const char *p)
{
    HtmlTableStyle s;
    // Other writers may pad the name with NUL bytes instead of spaces.
    int b = 0, e = NameWidth;
    while (e > b && isPad(p[Off::Name + e - 1]))
        --e;
    while (b < e && isPad(p[Off::Name + b]))
        ++b;
    s.Name = FromCp1252(p + Off::Name + b, e - b);
    s.CellPadding = int16_t(get16(p + Off::CellPadding));
    s.BorderColor = get32(p + Off::BorderColor);
    s.TextColor = get32(p + Off::TextColor);
    getArray(p + Off::HeaderAlignment, s.HeaderAlignment);
    getArray(p + Off::HeaderVerticalAlignment, s.HeaderVerticalAlignment);
    getArray(p + Off::RowAlignment, s.RowAlignment);
    getArray(p + Off::RowVerticalAlignment, s.RowVerticalAlignment);
    getArray(p + Off::HeaderBGColor, s.HeaderBGColor);
    getArray(p + Off::Row1BGColor, s.Row1BGColor);
    getArray(p + Off::Row2BGColor, s.Row2BGColor);
    return s;
}

void HTMLColorPresets::LoadPresets()
{
    // Reset before the file is touched, so each early return below leaves an empty list and the
    // default style.
    Presets.clear();
    CurrentStyle = DefaultStyle();

    QFile file(m_filePath);
    // Creating the file when missing needs write access; a read-only file still loads.
    if (!file.open(QIODevice::ReadWrite) && !file.open(QIODevice::ReadOnly))
        return;

    // The count alone bounds what is worth reading: never more than the file holds,
    // never more than a signed 16-bit count can name.
    const qint64 size = file.size();
    // A file that ReadWrite has just created has size 0 and ends here.
    if (size < CountBytes)
        return;
    char countBytes[CountBytes];
    if (file.read(countBytes, CountBytes) != CountBytes)
        return;
    // A negative count is taken as 0: bytes FF FF read as -1, and the first record is then the
    // current style.
    const int n = std::max(0, int(int16_t(get16(countBytes))));

    const qint64 available = (size - CountBytes) / StyleRecordLength;
    // The extra one is the current style. With a count of 5 in a 1000-byte file, 998 / 324 gives 3
    // whole records, so wanted is min(6, 3) = 3 and all three are presets.
    const qint64 wanted = std::min<qint64>(qint64(n) + 1, available);
    const QByteArray body = file.read(wanted * StyleRecordLength);
    const qint64 complete = body.size() / StyleRecordLength;

    const qint64 presetRecords = std::min<qint64>(n, complete);
    Presets.reserve(int(presetRecords));
    for (qint64 i = 0; i < presetRecords; ++i) {
        HtmlTableStyle s = DecodeStyle(body.constData() + i * StyleRecordLength);
        // A record without a name cannot be chosen or told apart; it is damage, not a style.
        if (!s.Name.isEmpty())
            Presets.append(s);
    }
    // Index n counts records in the file, not entries in Presets, so skipped nameless records do
    // not shift it. A file cut off before this record keeps the default style.
    if (complete > n) {
        HtmlTableStyle s = DecodeStyle(body.constData() + qint64(n) * StyleRecordLength);
        if (!s.Name.isEmpty())
            CurrentStyle = s;
    }
}

// QSaveFile writes to a temporary file and puts it in place of the old one at commit, so a failure
// before that leaves the old presets whole. Two presets make 2 + 3 x 324 = 974 bytes.
bool HTMLColorPresets::SavePresets()
{
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const int n = std::min<int>(int(Presets.size()), MaxPresets);
    QByteArray out;
    out.reserve(CountBytes + (n + 1) * StyleRecordLength);
    out.resize(CountBytes);
    put16(out.data(), uint16_t(n));
    for (int i = 0; i < n; ++i)
        out += EncodeStyle(Presets.at(i));
    out += EncodeStyle(CurrentStyle);
    if (file.write(out) != out.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// Capped like the count in SavePresets, so the cast cannot overflow.
int16_t HTMLColorPresets::PresetCount() const
{
    return int16_t(std::min<qsizetype>(Presets.size(), MaxPresets));
}

void HTMLColorPresets::StorePreset(const HtmlTableStyle &style)
{
    HtmlTableStyle s = style;
    // Cut before the comparison, so two names that differ only after character 32 count as the
    // same preset.
    s.Name = s.Name.left(NameWidth);
    for (HtmlTableStyle &p : Presets) {
        if (sameName(p.Name, s.Name)) {
            // Replaced in place, so the preset keeps its position in the list; the new spelling of
            // the name, with its outer spaces, is taken over.
            p = s;
            return;
        }
    }
    if (Presets.size() < MaxPresets)
        Presets.append(s);
}

// Removes each preset whose name matches, since a loaded file may hold duplicates. An empty list
// brings the message and false; a name without a match in a filled list leaves it unchanged and
// still returns true.
bool HTMLColorPresets::RemovePresets(const QString &name, Prompter &prompter, QWidget *parent)
{
    if (Presets.isEmpty()) {
        prompter.message(parent, QStringLiteral("Error in RemovePresets"),
                         QStringLiteral("9:Subscript out of range"), PromptIcon::Critical, PromptButtons::Ok);
        return false;
    }
    Presets.erase(std::remove_if(Presets.begin(), Presets.end(),
                                 [&](const HtmlTableStyle &p) { return sameName(p.Name, name); }),
                  Presets.end());
    return true;
}

// Returns a copy of the first match, so changing the result does not alter the list.
HtmlTableStyle HTMLColorPresets::FindPreset(const QString &name) const
{
    for (const HtmlTableStyle &p : Presets)
        if (sameName(p.Name, name))
            return p;
    return DefaultStyle();
}

// An unknown name resets CurrentStyle to the default instead of keeping the previous one.
void HTMLColorPresets::SelectPreset(const QString &name)
{
    CurrentStyle = FindPreset(name);
}

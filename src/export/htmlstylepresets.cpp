// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/htmlstylepresets.h"

#include "catalogue/paddedfield.h"

#include "catalogue/cp1252.h"
#include "files/filelayer.h"
#include "files/safefile.h"
#include "platformwidgets/prompter.h"

#include <QCoreApplication>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <limits>

namespace {

// Applies to the encoded field in bytes and to the name in storePreset in characters.
constexpr int NameWidth = 32;
constexpr int CountBytes = 2;
// The count is a signed 16-bit value, so the list cannot grow past it.
constexpr int MaxPresets = std::numeric_limits<int16_t>::max();

namespace Off {
// Offsets into one record: 44 bytes of single fields, filler included, then seven arrays of 40
// bytes, together 44 + 280 = 324. Moving one would make existing files unreadable, and the end
// must stay equal to StyleRecordLength.
constexpr int name = 0, cellPadding = 32, filler = 34, borderColor = 36, textColor = 40, headerAlignment = 44,
              headerVerticalAlignment = 84, rowAlignment = 124, rowVerticalAlignment = 164, headerBackgroundColor = 204,
              oddRowBackgroundColor = 244, evenRowBackgroundColor = 284;
}

// Elements lie four bytes apart, low byte first, so element 3 starts at p + 12. The Qt endian
// functions accept unaligned addresses, so p may point anywhere in a buffer.
template <typename T> void putArray(char *p, const std::array<T, 10> &a)
{
    for (int i = 0; i < 10; ++i)
        qToLittleEndian<uint32_t>(uint32_t(a[size_t(i)]), p + 4 * i);
}

template <typename T> void getArray(const char *p, std::array<T, 10> &a)
{
    // The cast to T restores the sign of the alignment values and leaves the colours unsigned.
    for (int i = 0; i < 10; ++i)
        a[size_t(i)] = T(qFromLittleEndian<uint32_t>(p + 4 * i));
}

// Names compare with the spaces at their ends ignored, letter case kept.
QString nameKey(const QString &name)
{
    // Only the space character is trimmed, so tabs still count; "  Blue " and "Blue" match, "blue"
    // does not.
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

// Starts with the default style and no presets; the file is first touched by loadPresets.
HtmlStylePresets::HtmlStylePresets(const QString &filePath) : currentStyle(defaultStyle()), m_filePath(filePath) { }

// Built afresh on each call, so callers may change their copy. It is the starting point of a load
// and the answer of findPreset when nothing matches.
HtmlTableStyle HtmlStylePresets::defaultStyle()
{
    HtmlTableStyle s;
    s.name = QStringLiteral("<Default>");
    s.cellPadding = 1;
    s.borderColor = 5592405;
    s.textColor = 0;
    for (size_t i = 0; i < 10; ++i) {
        const bool left = i == 0 || i == 5 || i == 6 || i == 9;
        s.headerAlignment[i] = left ? 1 : 0;
        s.headerVerticalAlignment[i] = 2;
        s.rowAlignment[i] = s.headerAlignment[i];
        s.rowVerticalAlignment[i] = 1;
        s.headerBackgroundColor[i] = 16777215;
        s.oddRowBackgroundColor[i] = 16777215;
        s.evenRowBackgroundColor[i] = 16777215;
    }
    return s;
}

// Fills one record of exactly StyleRecordLength bytes. Field order and widths must mirror
// decodeStyle, or styles would not survive a save and a load.
QByteArray HtmlStylePresets::encodeStyle(const HtmlTableStyle &s)
{
    QByteArray out(StyleRecordLength, '\0');
    char *p = out.data();
    toCp1252(s.name, p + Off::name, NameWidth, ' ');
    qToLittleEndian<uint16_t>(uint16_t(s.cellPadding), p + Off::cellPadding);
    qToLittleEndian<uint16_t>(0, p + Off::filler);
    // The colour takes four bytes: the default 5592405, or 0x555555, is stored as 55 55 55 00.
    qToLittleEndian<uint32_t>(s.borderColor, p + Off::borderColor);
    qToLittleEndian<uint32_t>(s.textColor, p + Off::textColor);
    putArray(p + Off::headerAlignment, s.headerAlignment);
    putArray(p + Off::headerVerticalAlignment, s.headerVerticalAlignment);
    putArray(p + Off::rowAlignment, s.rowAlignment);
    putArray(p + Off::rowVerticalAlignment, s.rowVerticalAlignment);
    putArray(p + Off::headerBackgroundColor, s.headerBackgroundColor);
    putArray(p + Off::oddRowBackgroundColor, s.oddRowBackgroundColor);
    putArray(p + Off::evenRowBackgroundColor, s.evenRowBackgroundColor);
    return out;
}

// The caller must supply a whole record, since no length is passed or checked. The filler bytes
// are ignored, so their content does not affect the style.
HtmlTableStyle HtmlStylePresets::decodeStyle(const char *p)
{
    HtmlTableStyle s;
    // Other writers may pad the name with NUL bytes instead of spaces.
    const QByteArrayView name = trimmedField(p + Off::name, NameWidth, FieldPadding::SpacesOrNul);
    s.name = fromCp1252(name.data(), int(name.size()));
    s.cellPadding = int16_t(qFromLittleEndian<uint16_t>(p + Off::cellPadding));
    s.borderColor = qFromLittleEndian<uint32_t>(p + Off::borderColor);
    s.textColor = qFromLittleEndian<uint32_t>(p + Off::textColor);
    getArray(p + Off::headerAlignment, s.headerAlignment);
    getArray(p + Off::headerVerticalAlignment, s.headerVerticalAlignment);
    getArray(p + Off::rowAlignment, s.rowAlignment);
    getArray(p + Off::rowVerticalAlignment, s.rowVerticalAlignment);
    getArray(p + Off::headerBackgroundColor, s.headerBackgroundColor);
    getArray(p + Off::oddRowBackgroundColor, s.oddRowBackgroundColor);
    getArray(p + Off::evenRowBackgroundColor, s.evenRowBackgroundColor);
    return s;
}

namespace {
// Never more than the largest count (a signed 16-bit number) of styles plus
// the current one can fill.
constexpr qint64 MaxFileBytes = CountBytes + qint64(INT16_MAX + 1) * StyleRecordLength;
} // namespace

void HtmlStylePresets::loadPresets()
{
    // Memory is reset first, so a missing, unreadable or too short file leaves no presets and the
    // default style, not remains of an earlier load.
    presets.clear();
    currentStyle = defaultStyle();

    // Only a regular file is read, and never more than MaxFileBytes.
    m_readProblem.clear();
    QByteArray bytes;
    // MaxFileBytes is 2 + 32768 x 324 = 10616834 bytes: 32767 presets, the current style and the
    // count.
    const ReadResult read = readRegularFile(m_filePath, MaxFileBytes, bytes);
    // A missing file is normal on first use and is no problem to report. Any other failure is kept
    // in m_readProblem, which makes savePresets refuse. errno is passed on straight after the
    // read, before another call can overwrite it.
    if (read != ReadResult::Ok && read != ReadResult::Missing)
        m_readProblem = readProblemText(m_filePath, read, errno);
    // The result of createEmptyFile is not needed: the defaults are already in place either way.
    if (read == ReadResult::Missing) {
        // Creating the file when missing needs write access; a read-only folder still loads.
        createEmptyFile(m_filePath);
        return;
    }
    if (read != ReadResult::Ok || bytes.size() < CountBytes)
        return;
    // The count is signed: 03 00 gives 3, while FF FF gives -1 and is raised to 0, so no preset is
    // read and the first record serves as the current style.
    const int n = std::max(0, int(int16_t(qFromLittleEndian<uint16_t>(bytes.constData()))));

    // Whole records after the count; a partial one at the end is dropped by the division. For 700
    // bytes and a count of 3, 698 / 324 gives 2, so two presets load and the current style stays
    // at its default.
    const qint64 available = (bytes.size() - CountBytes) / StyleRecordLength;
    const qint64 wanted = std::min<qint64>(qint64(n) + 1, available);
    const QByteArray body = bytes.mid(CountBytes, wanted * StyleRecordLength);
    const qint64 complete = body.size() / StyleRecordLength;

    // Leaves out the record of the current style when the file has it: four records with a count
    // of 3 give three presets.
    const qint64 presetRecords = std::min<qint64>(n, complete);
    presets.reserve(int(presetRecords));
    for (qint64 i = 0; i < presetRecords; ++i) {
        HtmlTableStyle s = decodeStyle(body.constData() + i * StyleRecordLength);
        // A record without a name cannot be chosen or told apart; it is damage, not a style.
        if (!s.name.isEmpty())
            presets.append(s);
    }
    // True when a record follows the n presets. Its place is found from n and not from
    // presets.size(), which is smaller when nameless records were skipped.
    if (complete > n) {
        HtmlTableStyle s = decodeStyle(body.constData() + qint64(n) * StyleRecordLength);
        if (!s.name.isEmpty())
            currentStyle = s;
    }
}

bool HtmlStylePresets::savePresets()
{
    // Presets that were never read are not replaced by the few held now.
    const ReadResult there = checkRegularFile(m_filePath, MaxFileBytes);
    // Refuses after a failed load until a later loadPresets succeeds or finds no file, and also
    // when the path has since become something that cannot be replaced as a regular file. A
    // missing file is fine, as the save creates it.
    if (!m_readProblem.isEmpty() || (there != ReadResult::Ok && there != ReadResult::Missing))
        return false;
    // At most 32767, so the count never sets the sign bit that loadPresets would read as negative.
    const int n = std::min<int>(int(presets.size()), MaxPresets);
    QByteArray out;
    out.reserve(CountBytes + (n + 1) * StyleRecordLength);
    out.resize(CountBytes);
    qToLittleEndian<uint16_t>(uint16_t(n), out.data());
    for (int i = 0; i < n; ++i)
        out += encodeStyle(presets.at(i));
    // Written even when there are no presets, so the smallest saved file is 2 + 324 = 326 bytes.
    // It must come last, since loadPresets looks for it right after the counted records.
    out += encodeStyle(currentStyle);
    return replaceFileAtomically(m_filePath, out).ok();
}

// Reports the number that savePresets would write, which is why both use the same cap.
int16_t HtmlStylePresets::presetCount() const
{
    return int16_t(std::min<qsizetype>(presets.size(), MaxPresets));
}

// Adds a style, or overwrites the first one with the same name, in memory only. A new name is not
// added once the list holds MaxPresets, but an existing one can still be replaced.
void HtmlStylePresets::storePreset(const HtmlTableStyle &style)
{
    HtmlTableStyle s = style;
    // Shortened before the search so that the name compared is the name stored.
    s.name = s.name.left(NameWidth);
    for (HtmlTableStyle &p : presets) {
        if (sameName(p.name, s.name)) {
            p = s;
            return;
        }
    }
    if (presets.size() < MaxPresets)
        presets.append(s);
}

// False means the list was empty and a message was shown. Otherwise all matches are erased and the
// result is true, whether or not there were any. currentStyle stays as it is, even if it came from
// a removed preset.
bool HtmlStylePresets::removePresets(const QString &name, Prompter &prompter, QWidget *parent)
{
    if (presets.isEmpty()) {
        prompter.message(parent, QCoreApplication::translate("HtmlStylePresets", "Error in RemovePresets"),
                         QCoreApplication::translate("HtmlStylePresets", "9:Subscript out of range"),
                         PromptIcon::Critical, PromptButtons::Ok);
        return false;
    }
    // remove_if moves the kept presets forward in their old order, and erase then cuts off the
    // leftover tail.
    presets.erase(
        std::remove_if(presets.begin(), presets.end(), [&](const HtmlTableStyle &p) { return sameName(p.name, name); }),
        presets.end());
    return true;
}

// With duplicate names the earliest entry wins, the same one that storePreset would replace.
HtmlTableStyle HtmlStylePresets::findPreset(const QString &name) const
{
    for (const HtmlTableStyle &p : presets)
        if (sameName(p.name, name))
            return p;
    return defaultStyle();
}

// Copies the preset, so a later change to the list does not reach currentStyle until it is
// selected again.
void HtmlStylePresets::selectPreset(const QString &name)
{
    currentStyle = findPreset(name);
}

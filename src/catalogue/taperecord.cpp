// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/taperecord.h"

#include "catalogue/cp1252.h"
#include "catalogue/numbers.h"
#include "catalogue/paddedfield.h"

#include <QCoreApplication>
#include <QtEndian>

#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// Decodes a space-padded field with its spaces trimmed at both ends, into
// the buffer out already holds (a scan decodes every record into one).
void field(const char *p, int width, QString &out)
{
    // The view points into p, so nothing is copied and n lies between 0 and width. Inside this
    // function the local name hides the function's own.
    const QByteArrayView field = trimmedField(p, width);
    const int n = int(field.size());
    const auto *src = reinterpret_cast<const unsigned char *>(field.data());
    // One pass widens the bytes into out's own buffer (reused, no allocation
    // once it is large enough); Windows-1252 matches Latin-1 except in
    // 0x80..0x9F, which the table fills in.
    out.resize(n);
    // The pointer is taken after the resize because resizing may move the buffer. data() also
    // detaches, so another QString that shared the old text stays unchanged.
    auto *d = reinterpret_cast<char16_t *>(out.data());
    int i = 0;
#ifdef __SSE2__
    // Masking a byte with 0xE0 leaves 0x80 exactly for 0x80..0x9F, the range where the two code
    // pages differ: 0x93 gives 0x80 and matches, while 0xA9 gives 0xA0 and does not.
    const __m128i zero = _mm_setzero_si128();
    const __m128i top3 = _mm_set1_epi8(char(0xE0));
    const __m128i c1 = _mm_set1_epi8(char(0x80));
    // Whole blocks of 16 only, so no load reads past the trimmed field. With n = 35 this handles
    // 32 bytes and leaves 3 to the loop below.
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(src + i));
        // Interleaving with zero bytes turns 0x41 into the UTF-16 unit 0x0041; the low eight bytes
        // go to d + i, the high eight to d + i + 8.
        _mm_storeu_si128(reinterpret_cast<__m128i *>(d + i), _mm_unpacklo_epi8(v, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(d + i + 8), _mm_unpackhi_epi8(v, zero));
        // One hit in the block is enough to decode all 16 characters again through the table,
        // overwriting the widened values.
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(v, top3), c1)))
            for (int j = i; j < i + 16; ++j)
                d[j] = cp1252ToUnicode(src[j]);
    }
#endif
    // Finishes what is left after the blocks, or does the whole field where SSE2 is not available.
    for (; i < n; ++i)
        d[i] = cp1252ToUnicode(src[i]);
}

} // namespace

QString trimSpaces(const QString &text)
{
    // Only the plain space is trimmed; tabs and other white space stay. The end goes first, so a
    // text of nothing but spaces finishes with b = e = 0 and gives an empty string.
    qsizetype b = 0, e = text.size();
    while (e > b && text.at(e - 1) == QLatin1Char(' '))
        --e;
    while (b < e && text.at(b) == QLatin1Char(' '))
        ++b;
    // Untrimmed text is returned as it is, which shares its data instead of making a new string.
    return (b == 0 && e == text.size()) ? text : text.mid(b, e - b);
}

void encodeTapeFields(const TapeFields &f, char *head)
{
    static_assert(sizeof(float) == 4);
    // Blank is written as -1, but decoding accepts any nonzero value, so a record holding 1 there
    // comes back as -1 once it is decoded and encoded again.
    qToLittleEndian<int16_t>(f.blank ? -1 : 0, head + TapeOffsets::blank);
    qToLittleEndian<int16_t>(f.reelDiameter, head + TapeOffsets::reelDiameter);
    qToLittleEndian<float>(f.runningTime, head + TapeOffsets::runningTime);
    qToLittleEndian<uint16_t>(f.recordingSources, head + TapeOffsets::recordingSources);
    qToLittleEndian<int16_t>(f.speed, head + TapeOffsets::speed);
    qToLittleEndian<int16_t>(f.trackFormat, head + TapeOffsets::trackFormat);
    qToLittleEndian<int16_t>(f.tapeCondition, head + TapeOffsets::tapeCondition);
    qToLittleEndian<int16_t>(f.audioQuality, head + TapeOffsets::audioQuality);
}

TapeFields decodeTapeFields(const char *head)
{
    // The codes are taken over without a range check. Unknown ones survive a decode and encode
    // unchanged and show as "---" in the text functions below.
    TapeFields f;
    // Any value but 0 counts as blank, as the statistics always counted it.
    f.blank = qFromLittleEndian<int16_t>(head + TapeOffsets::blank) != 0;
    f.reelDiameter = qFromLittleEndian<int16_t>(head + TapeOffsets::reelDiameter);
    f.runningTime = qFromLittleEndian<float>(head + TapeOffsets::runningTime);
    f.recordingSources = qFromLittleEndian<uint16_t>(head + TapeOffsets::recordingSources);
    f.speed = qFromLittleEndian<int16_t>(head + TapeOffsets::speed);
    f.trackFormat = qFromLittleEndian<int16_t>(head + TapeOffsets::trackFormat);
    f.tapeCondition = qFromLittleEndian<int16_t>(head + TapeOffsets::tapeCondition);
    f.audioQuality = qFromLittleEndian<int16_t>(head + TapeOffsets::audioQuality);
    return f;
}

void encodeTapeRecord(const TapeRecord &r, char *image)
{
    // Only the TapeFields part of the record is used here; the four texts follow, each at its
    // fixed offset and width. The caller's buffer must reach the end of the last field.
    encodeTapeFields(r, image);
    toCp1252(r.indexNumber, image + TapeOffsets::indexNumber, IndexNumberWidth, ' ');
    toCp1252(r.label, image + TapeOffsets::label, LabelWidth, ' ');
    toCp1252(r.length, image + TapeOffsets::length, LengthWidth, ' ');
    toCp1252(r.comments, image + TapeOffsets::comments, CommentsWidth, ' ');
}

QByteArray encodeTapeRecord(const TapeRecord &record)
{
    // Starting from spaces gives a defined value to any byte that no field writes.
    QByteArray image(TapeRecordLength, ' ');
    encodeTapeRecord(record, image.data());
    return image;
}

void decodeTapeRecordWithoutComments(const char *image, TapeRecord &r)
{
    // Assigns just the base part, so the QString members keep their buffers for field() to reuse.
    // r.comments is not touched: with a reused record it still holds the previous text.
    static_cast<TapeFields &>(r) = decodeTapeFields(image);
    field(image + TapeOffsets::indexNumber, IndexNumberWidth, r.indexNumber);
    field(image + TapeOffsets::label, LabelWidth, r.label);
    field(image + TapeOffsets::length, LengthWidth, r.length);
}

void decodeTapeRecord(const char *image, TapeRecord &r)
{
    decodeTapeRecordWithoutComments(image, r);
    field(image + TapeOffsets::comments, CommentsWidth, r.comments);
}

TapeRecord decodeTapeRecord(const QByteArray &image)
{
    TapeRecord r;
    // An image longer than a record is accepted and its extra bytes are ignored.
    if (image.size() >= TapeRecordLength) {
        decodeTapeRecord(image.constData(), r);
    } else {
        // A short image is completed in a copy, so the fixed offsets stay inside the buffer.
        // Numbers lying wholly in the missing part decode as 0, which is a real code: speed 0
        // reads as 1 7/8 ips, not as unknown.
        QByteArray padded = image;
        padded.append(QByteArray(TapeRecordLength - image.size(), '\0'));
        decodeTapeRecord(padded.constData(), r);
    }
    return r;
}

QString reelDiameterText(int code)
{
    // The leading space makes the one-digit sizes as wide as 10".
    switch (code) {
    case 0: return QStringLiteral("10\"");
    case 1: return QStringLiteral(" 7\"");
    case 2: return QStringLiteral(" 5\"");
    default: return QStringLiteral("---");
    }
}

QString speedText(int code)
{
    // Codes do not follow speed: 5 is the slowest and 4 has no entry. Compare speeds through
    // speedIps, whose cases must match these.
    switch (code) {
    case 0: return QStringLiteral("1 7/8 ips");
    case 1: return QStringLiteral("3 3/4 ips");
    case 2: return QStringLiteral("7 1/2 ips");
    case 3: return QStringLiteral("15 ips");
    case 5: return QStringLiteral("15/16 ips");
    default: return QStringLiteral("---");
    }
}

double speedIps(int code)
{
    switch (code) {
    case 0: return 1.875;
    case 1: return 3.75;
    case 2: return 7.5;
    case 3: return 15.0;
    case 5: return 0.9375;
    // Unknown codes give 0.0, so check the result before dividing by it.
    default: return 0.0;
    }
}

QString trackFormatText(int code, bool useCustom, const CustomTrackTexts *custom)
{
    if (useCustom) {
        // Custom texts also cover code 4, which has no built-in name. The range test comes before
        // the cast, since a negative code would turn into a huge index. Without a table, a code in
        // range gives an empty text, not "---".
        if (code >= 0 && code <= 5)
            return custom ? (*custom)[size_t(code)] : QString();
        return QStringLiteral("---");
    }
    switch (code) {
    case 0: return QCoreApplication::translate("TapeRecord", "Half Track Mono");
    case 1: return QCoreApplication::translate("TapeRecord", "Half Track Stereo");
    case 2: return QCoreApplication::translate("TapeRecord", "Quarter Track Mono");
    case 3: return QCoreApplication::translate("TapeRecord", "Quarter Track Stereo");
    case 5: return QCoreApplication::translate("TapeRecord", "Quarter Track Quad");
    default: return QStringLiteral("---");
    }
}

QString gradeText(int code, bool useCustom, const CustomGradeTexts *custom)
{
    if (useCustom) {
        // Same rules as for the custom track texts, but with codes 0 to 4.
        if (code >= 0 && code <= 4)
            return custom ? (*custom)[size_t(code)] : QString();
        return QStringLiteral("---");
    }
    switch (code) {
    case 0: return QCoreApplication::translate("TapeRecord", "Excellent");
    case 1: return QCoreApplication::translate("TapeRecord", "Good");
    case 2: return QCoreApplication::translate("TapeRecord", "Average");
    case 3: return QCoreApplication::translate("TapeRecord", "Poor");
    case 4: return QCoreApplication::translate("TapeRecord", "Bad");
    default: return QStringLiteral("---");
    }
}

QString sourceText(int n)
{
    // The position in this table is the bit number used by sourceBit, so reordering names would
    // change what stored records mean. The macro only marks the strings for translation; the
    // lookup happens on each call below.
    static const char *const names[SourceCount]
        = {QT_TRANSLATE_NOOP("TapeRecord", "Radio"),     QT_TRANSLATE_NOOP("TapeRecord", "Tape"),
           QT_TRANSLATE_NOOP("TapeRecord", "LP"),        QT_TRANSLATE_NOOP("TapeRecord", "CD"),
           QT_TRANSLATE_NOOP("TapeRecord", "Live"),      QT_TRANSLATE_NOOP("TapeRecord", "Original"),
           QT_TRANSLATE_NOOP("TapeRecord", "Comp: WAV"), QT_TRANSLATE_NOOP("TapeRecord", "Comp: MIDI"),
           QT_TRANSLATE_NOOP("TapeRecord", "???"),       QT_TRANSLATE_NOOP("TapeRecord", "Other"),
           QT_TRANSLATE_NOOP("TapeRecord", "Satellite"), QT_TRANSLATE_NOOP("TapeRecord", "Internet")};
    if (n < 0 || n >= SourceCount)
        return QString();
    return QCoreApplication::translate("TapeRecord", names[n]);
}

uint16_t sourceBit(int n)
{
    // Out of range gives an empty mask, which matches no source. In range, n = 3 gives 8.
    if (n < 0 || n >= SourceCount)
        return 0;
    return uint16_t(1u << n);
}

const QStringList &lengthPresets()
{
    // Built once, on the first call; callers share the one list by reference.
    static const QStringList presets
        = {QStringLiteral("300"),  QStringLiteral("450"),  QStringLiteral("600"),  QStringLiteral("900"),
           QStringLiteral("1200"), QStringLiteral("1700"), QStringLiteral("1800"), QStringLiteral("2400"),
           QStringLiteral("2500"), QStringLiteral("3600")};
    return presets;
}

QString sourceListText(uint16_t sources)
{
    QString out;
    // Names come out in bit order: sources = 5 has bits 0 and 2 set and gives "Radio, LP". Bits
    // from SourceCount up are ignored, so a value with only those set ends as "---".
    for (int n = 0; n < SourceCount; ++n) {
        if (sources & sourceBit(n)) {
            out += sourceText(n);
            out += QStringLiteral(", ");
        }
    }
    if (out.isEmpty())
        return QStringLiteral("---");
    // Each name was added with a two-character separator, so the last one is cut off here.
    out.chop(2);
    return out;
}

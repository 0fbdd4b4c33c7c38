// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/listedtape.h"

#include "catalogue/paddedfield.h"

#include "catalogue/cp1252.h"
#include "catalogue/listrows.h"
#include "catalogue/numbers.h"

#include <QChar>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// The leading number of a short field, as leadingNumber reads it; plain
// digits, the usual length, are read without making a text.
double fieldValue(QByteArrayView bytes)
{
    if (!bytes.isEmpty() && bytes.size() <= 9) {
        int64_t v = 0;
        qsizetype i = 0;
        for (; i < bytes.size() && bytes[i] >= '0' && bytes[i] <= '9'; ++i)
            v = v * 10 + (bytes[i] - '0');
        if (i == bytes.size())
            return double(v);
    }
    return leadingNumber(fromCp1252(bytes.data(), int(bytes.size())));
}

// Each byte's place in the order of case-folded characters: bytes that fold
// alike share a rank, so comparing ranks compares the folded texts.
struct FoldRanks {
    std::array<uint8_t, 256> rank{};

    FoldRanks()
    {
        std::array<char16_t, 256> folded{};
        for (int b = 0; b < 256; ++b)
            folded[size_t(b)] = QChar(cp1252ToUnicode(uint8_t(b))).toCaseFolded().unicode();
        std::array<char16_t, 256> sorted = folded;
        std::sort(sorted.begin(), sorted.end());
        const auto last = std::unique(sorted.begin(), sorted.end());
        for (int b = 0; b < 256; ++b)
            rank[size_t(b)] = uint8_t(std::lower_bound(sorted.begin(), last, folded[size_t(b)]) - sorted.begin());
    }
};

const FoldRanks &foldRanks()
{
    static const FoldRanks ranks;
    return ranks;
}

} // namespace

namespace {

int8_t codeByte(int16_t code)
{
    return code >= INT8_MIN && code <= INT8_MAX ? int8_t(code) : int8_t(-1);
}

} // namespace

void ListedTape::setFields(const TapeFields &f)
{
    runningTime = f.runningTime;
    recordingSources = f.recordingSources;
    reelDiameter = codeByte(f.reelDiameter);
    speed = codeByte(f.speed);
    trackFormat = codeByte(f.trackFormat);
    tapeCondition = codeByte(f.tapeCondition);
    audioQuality = codeByte(f.audioQuality);
    blank = f.blank;
}

TapeFields ListedTape::fields() const
{
    TapeFields f;
    f.runningTime = runningTime;
    f.recordingSources = recordingSources;
    f.reelDiameter = reelDiameter;
    f.speed = speed;
    f.trackFormat = trackFormat;
    f.tapeCondition = tapeCondition;
    f.audioQuality = audioQuality;
    f.blank = blank;
    return f;
}

ListedTape decodeListedTape(const char *head, int32_t recordNumber, RowForm form, char *texts)
{
    ListedTape t;
    t.setFields(decodeTapeFields(head));
    t.recordNumber = recordNumber;
    t.updatedForm = form == RowForm::Updated;

    const QByteArrayView index = trimmedField(head + TapeOffsets::indexNumber, IndexNumberWidth);
    const QByteArrayView typed = trimmedField(head + TapeOffsets::length, LengthWidth);
    // An added row shows its length as the number: the text is not kept.
    const QByteArrayView length = form == RowForm::Updated ? typed : QByteArrayView();
    const QByteArrayView label = trimmedField(head + TapeOffsets::label, LabelWidth);
    t.indexLength = uint8_t(index.size());
    t.lengthTextLength = uint8_t(length.size());
    t.labelLength = uint8_t(label.size());
    std::memcpy(texts, index.data(), size_t(index.size()));
    // An added row's length is a null view: memcpy may not be given its pointer.
    if (!length.isEmpty())
        std::memcpy(texts + index.size(), length.data(), size_t(length.size()));
    std::memcpy(texts + index.size() + length.size(), label.data(), size_t(label.size()));
    t.lengthFeet = roundToInt32(fieldValue(typed));
    return t;
}

void ListedTapeBatch::add(const char *head, int32_t recordNumber, RowForm form)
{
    const size_t at = texts.size();
    texts.resize(at + MaxListedTextBytes);
    ListedTape &t = tapes.emplace_back(decodeListedTape(head, recordNumber, form, texts.data() + at));
    t.textAt = uint32_t(at);
    texts.resize(at + size_t(t.textLength()));
}

uint32_t TextStore::add(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return 0;
    if (m_used + uint32_t(bytes.size()) > BlockBytes) {
        m_blocks.push_back(std::make_shared_for_overwrite<char[]>(BlockBytes));
        m_used = 0;
    }
    const uint32_t place = (uint32_t(m_blocks.size() - 1) << BlockBits) | m_used;
    std::memcpy(m_blocks.back().get() + m_used, bytes.data(), size_t(bytes.size()));
    m_used += uint32_t(bytes.size());
    return place;
}

int compareNatural(QByteArrayView a, QByteArrayView b)
{
    const FoldRanks &f = foldRanks();
    const auto *pa = reinterpret_cast<const uint8_t *>(a.data());
    const auto *pb = reinterpret_cast<const uint8_t *>(b.data());
    const qsizetype na = a.size(), nb = b.size();
    auto digit = [](uint8_t c) { return c >= '0' && c <= '9'; };
    qsizetype i = 0, j = 0;
    while (i < na && j < nb) {
        if (digit(pa[i]) && digit(pb[j])) {
            // Leading zeros carry no value; then the longer run is the larger.
            while (i < na && pa[i] == '0')
                ++i;
            while (j < nb && pb[j] == '0')
                ++j;
            qsizetype ei = i, ej = j;
            while (ei < na && digit(pa[ei]))
                ++ei;
            while (ej < nb && digit(pb[ej]))
                ++ej;
            if (ei - i != ej - j)
                return ei - i < ej - j ? -1 : 1;
            for (; i < ei; ++i, ++j)
                if (pa[i] != pb[j])
                    return pa[i] < pb[j] ? -1 : 1;
            continue;
        }
        const uint8_t ra = f.rank[pa[i]], rb = f.rank[pb[j]];
        if (ra != rb)
            return ra < rb ? -1 : 1;
        ++i;
        ++j;
    }
    const qsizetype la = na - i, lb = nb - j;
    return la == lb ? 0 : (la < lb ? -1 : 1);
}

int naturalSortKey(QByteArrayView text, uint8_t *out)
{
    // A character is its rank. A run of digits is the rank of "0" (no other
    // character ranks between "0" and "9", so it meets them as any digit
    // would), then the count of its digits after leading zeros, then those
    // digits: a longer run is a larger number.
    const FoldRanks &f = foldRanks();
    const auto *p = reinterpret_cast<const uint8_t *>(text.data());
    const qsizetype n = text.size();
    int k = 0;
    for (qsizetype i = 0; i < n;) {
        if (p[i] < '0' || p[i] > '9') {
            out[k++] = f.rank[p[i++]];
            continue;
        }
        while (i < n && p[i] == '0')
            ++i;
        qsizetype e = i;
        while (e < n && p[e] >= '0' && p[e] <= '9')
            ++e;
        out[k++] = f.rank['0'];
        out[k++] = uint8_t(e - i);
        for (; i < e; ++i)
            out[k++] = p[i];
    }
    return k;
}

QString listedText(const ListedTape &t, const char *texts, int column)
{
    static const QString none = QStringLiteral("---");
    const bool added = !t.updatedForm;
    const auto text = [](QByteArrayView bytes) { return fromCp1252(bytes.data(), int(bytes.size())); };
    switch (column) {
    case 0: return text(t.indexBytes(texts));
    case 1: return reelDiameterText(t.reelDiameter);
    case 2:
        if (added)
            return t.lengthFeet != 0 ? rightAlignedNumber(4, t.lengthFeet) : none;
        return t.lengthTextLength == 0 ? none : text(t.lengthBytes(texts));
    case 3: return speedText(t.speed);
    case 4: return listTimeText(t.runningTime, added ? 3 : 0);
    case 5: return text(t.labelBytes(texts));
    default: return {};
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a list keeps of one tape: the record number, the fixed fields of the
// record head decoded, and where its Index#, Length (only where the row shows
// it as typed) and Label, the file's bytes one after the other, sit in the
// list's text store. A row's texts
// are made from these when they are shown.
#include "catalogue/taperecord.h"

#include <QByteArrayView>

#include <cstdint>
#include <memory>
#include <vector>

// Bytes of a record before its comments: all a list needs of a tape.
constexpr int TapeHeadBytes = TapeOffsets::comments;

// How a row's Length and Time read: padded numbers (a search and the editor's
// add list them so) or the short forms (an update and the deleted-tapes list).
enum class RowForm : uint8_t { Added, Updated };

// One per row of a list of up to hundreds of thousands of tapes: kept small.
// The codes are kept in a byte each: a code outside a byte's range is none
// (-1), which every list, sort and count treats as it would the code itself
// (no text, no value, the "none" count).
struct ListedTape {
    float runningTime = 0.0f; // minutes
    uint16_t recordingSources = 0;
    int8_t reelDiameter = -1;
    int8_t speed = -1;
    int8_t trackFormat = -1;
    int8_t tapeCondition = -1;
    int8_t audioQuality = -1;
    bool blank = false;
    uint8_t labelLength = 0;
    uint8_t indexLength : 5 = 0;
    uint8_t updatedForm : 1 = 0; // RowForm::Updated
    uint8_t lengthTextLength : 4 = 0;
    int32_t recordNumber = 0;
    int32_t lengthFeet = 0; // leading number of the length, rounded; 0 when none
    uint32_t textAt = 0;    // where the texts start in the list's text store

    void setFields(const TapeFields &f);
    TapeFields fields() const;
    RowForm form() const { return updatedForm ? RowForm::Updated : RowForm::Added; }
    int textLength() const { return indexLength + lengthTextLength + labelLength; }
    // The texts, from where textAt points (Windows-1252, spaces trimmed).
    QByteArrayView indexBytes(const char *texts) const { return {texts, indexLength}; }
    QByteArrayView lengthBytes(const char *texts) const { return {texts + indexLength, lengthTextLength}; }
    QByteArrayView labelBytes(const char *texts) const
    {
        return {texts + indexLength + lengthTextLength, labelLength};
    }
    // True when the Length column shows "---".
    bool noLength() const { return updatedForm ? lengthTextLength == 0 : lengthFeet == 0; }
};

static_assert(sizeof(ListedTape) <= 28, "a listed tape grew");
static_assert(IndexNumberWidth < 32 && LengthWidth < 16 && LabelWidth < 256, "a text length outgrew its bits");

// A listed tape from a record head (at least TapeHeadBytes); texts gets its
// Index#, Length and Label one after the other (textLength() bytes).
ListedTape decodeListedTape(const char *head, int32_t recordNumber, RowForm form, char *texts);
constexpr int MaxListedTextBytes = IndexNumberWidth + LengthWidth + LabelWidth;

// Row texts in blocks that never move, so that a growing list copies none.
// Bytes once added never change: a reader on another thread may hold the
// blocks (shared) and read them while the store goes on or is replaced.
class TextStore {
public:
    static constexpr int BlockBits = 18;
    static constexpr uint32_t BlockBytes = 1u << BlockBits, Mask = BlockBytes - 1;

    // Where the bytes now are, for at().
    uint32_t add(QByteArrayView bytes);
    const char *at(uint32_t place) const
    {
        return m_blocks.empty() ? nullptr : m_blocks[place >> BlockBits].get() + (place & Mask);
    }
    void clear()
    {
        m_blocks.clear();
        m_used = BlockBytes;
    }
    size_t bytes() const { return m_blocks.size() * BlockBytes; }
    size_t blockCount() const { return m_blocks.size(); }
    std::shared_ptr<const char[]> block(size_t i) const { return m_blocks[i]; }

private:
    std::vector<std::shared_ptr<char[]>> m_blocks;
    uint32_t m_used = BlockBytes;
};

// Tapes decoded from record heads, with their texts in one buffer.
// A scan fills one per thread; the list takes them over whole.
struct ListedTapeBatch {
    std::vector<ListedTape> tapes;
    std::vector<char> texts;
    // When not empty: the tapes' places in their order sorted by orderColumn
    // (TapeListModel::sortBatch).
    std::vector<uint16_t> order;
    int8_t orderColumn = -1;
    bool orderAscending = true;

    // head: at least TapeHeadBytes of a record image.
    void add(const char *head, int32_t recordNumber, RowForm form);
    void clear()
    {
        tapes.clear();
        texts.clear();
        order.clear();
        orderColumn = -1;
    }
    const char *textsOf(const ListedTape &t) const { return texts.data() + t.textAt; }
};

// Case-insensitive natural order of two Windows-1252 texts: runs of digits
// compare by value ("R2" before "R10"), other characters by their case-folded
// character. Negative, zero or positive.
int compareNatural(QByteArrayView a, QByteArrayView b);
// The same order as plain bytes: keys compared with memcmp over their common
// length, then the shorter first, order as their texts by compareNatural.
// out has room for 2 * text.size() + 1 bytes (a lone digit takes three); returns the key's length.
int naturalSortKey(QByteArrayView text, uint8_t *out);

// The texts of a listed tape's six columns; texts as the tape's textAt finds them.
QString listedText(const ListedTape &tape, const char *texts, int column);

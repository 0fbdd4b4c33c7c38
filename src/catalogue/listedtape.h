// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a list keeps of one tape: the record number, the fixed fields of the
// record head decoded, and the Index#, Label and Length as the file's bytes.
// A row's texts are made from these when they are shown.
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
struct ListedTape : TapeFields {
    int32_t recordNumber = 0;
    int32_t lengthFeet = 0; // leading number of the length, rounded; 0 when none
    RowForm form = RowForm::Added;
    uint8_t indexLength = 0;
    uint8_t lengthTextLength = 0;
    uint8_t labelLength = 0;
    char index[IndexNumberWidth]; // Windows-1252, spaces trimmed
    char lengthText[LengthWidth]; // as typed, spaces trimmed
    uint32_t labelAt = 0;         // where the label's bytes start in the list's label store

    QByteArrayView indexBytes() const { return {index, indexLength}; }
    QByteArrayView lengthBytes() const { return {lengthText, lengthTextLength}; }
    // True when the Length column shows "---".
    bool noLength() const { return form == RowForm::Added ? lengthFeet == 0 : lengthTextLength == 0; }
};

static_assert(sizeof(ListedTape) <= 60, "a listed tape grew");

// A listed tape from a record head (at least TapeHeadBytes); label is set to
// the label's bytes within the head.
ListedTape decodeListedTape(const char *head, int32_t recordNumber, RowForm form, QByteArrayView &label);

// Label bytes in blocks that never move, so that a growing list copies none.
class LabelStore {
public:
    // Where the bytes now are, for at().
    uint32_t add(QByteArrayView bytes);
    QByteArrayView at(uint32_t place, uint8_t length) const
    {
        return length == 0 ? QByteArrayView()
                           : QByteArrayView(m_blocks[place >> BlockBits].get() + (place & Mask), length);
    }
    void clear()
    {
        m_blocks.clear();
        m_used = BlockBytes;
    }
    size_t bytes() const { return m_blocks.size() * BlockBytes; }

private:
    static constexpr int BlockBits = 18;
    static constexpr uint32_t BlockBytes = 1u << BlockBits, Mask = BlockBytes - 1;
    std::vector<std::unique_ptr<char[]>> m_blocks;
    uint32_t m_used = BlockBytes;
};

// Tapes decoded from record heads, with their labels' bytes in one buffer.
// A scan fills one per thread; the list takes them over whole.
struct ListedTapeBatch {
    std::vector<ListedTape> tapes;
    std::vector<char> labels;

    // head: at least TapeHeadBytes of a record image.
    void add(const char *head, int32_t recordNumber, RowForm form);
    void clear()
    {
        tapes.clear();
        labels.clear();
    }
    QByteArrayView labelBytes(const ListedTape &t) const { return {labels.data() + t.labelAt, t.labelLength}; }
};

// Case-insensitive natural order of two Windows-1252 texts: runs of digits
// compare by value ("R2" before "R10"), other characters by their case-folded
// character. Negative, zero or positive.
int compareNatural(QByteArrayView a, QByteArrayView b);
// The same order as plain bytes: keys compared with memcmp over their common
// length, then the shorter first, order as their texts by compareNatural.
// out has room for 2 * text.size() + 1 bytes (a lone digit takes three); returns the key's length.
int naturalSortKey(QByteArrayView text, uint8_t *out);

// The texts of a listed tape's six columns.
QString listedText(const ListedTape &tape, QByteArrayView label, int column);

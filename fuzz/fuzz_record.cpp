// SPDX-License-Identifier: GPL-3.0-or-later
// Record images as a damaged or foreign data file may hold them: decoded,
// encoded again, and shown as list rows, sorted by every column.
#include "fuzzsupport.h"

#include "catalogue/listedtape.h"
#include "catalogue/listrows.h"
#include "catalogue/tapelistmodel.h"
#include "catalogue/taperecord.h"

#include <cstring>
#include <vector>

VONDLE_FUZZ_CAPS("-timeout=1", "-rss_limit_mb=512", "-max_len=33448")

namespace {

constexpr int MaxImages = 4;

bool sameRecord(const TapeRecord &a, const TapeRecord &b)
{
    return a.blank == b.blank && a.reelDiameter == b.reelDiameter && a.indexNumber == b.indexNumber
        && a.label == b.label && a.length == b.length && std::memcmp(&a.runningTime, &b.runningTime, sizeof(float)) == 0
        && a.recordingSources == b.recordingSources && a.speed == b.speed && a.trackFormat == b.trackFormat
        && a.tapeCondition == b.tapeCondition && a.audioQuality == b.audioQuality && a.comments == b.comments;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Each 8,362 bytes are one image; a short last one is padded as the file pads.
    const int count = qBound(1, int((size + TapeRecordLength - 1) / TapeRecordLength), MaxImages);
    std::vector<QByteArray> images;
    for (int i = 0; i < count; ++i) {
        const size_t at = size_t(i) * TapeRecordLength;
        QByteArray image(TapeRecordLength, ' ');
        if (at < size)
            std::memcpy(image.data(), data + at, std::min<size_t>(TapeRecordLength, size - at));
        images.push_back(image);
    }

    static TapeListModel model(mainListHeaders());
    model.clear();
    model.setSorting(0, Qt::AscendingOrder, false);
    model.beginBulk();
    TapeRecord record, head;
    for (int i = 0; i < count; ++i) {
        const char *image = images[size_t(i)].constData();
        decodeTapeRecord(image, record);
        decodeTapeRecordWithoutComments(image, head);
        FUZZ_CHECK(head.indexNumber == record.indexNumber && head.label == record.label);
        // Saving a tape as read changes nothing the next read sees.
        FUZZ_CHECK(sameRecord(decodeTapeRecord(encodeTapeRecord(record)), record));
        FUZZ_CHECK(record.indexNumber.size() <= IndexNumberWidth && record.label.size() <= LabelWidth
                   && record.length.size() <= LengthWidth && record.comments.size() <= CommentsWidth);

        // A row made from the record (an add) and one made from the image (a
        // scan) show the same texts.
        const int32_t n = i + 1;
        for (RowForm form : {RowForm::Added, RowForm::Updated}) {
            char texts[MaxListedTextBytes];
            const ListedTape listed = decodeListedTape(image, n, form, texts);
            const TapeRow row = form == RowForm::Added ? addedRow(record, n) : updatedRow(record, n);
            for (int column = 0; column < 6; ++column)
                FUZZ_CHECK(listedText(listed, texts, column) == row.texts[size_t(column)]);
            std::vector<uint8_t> key(2 * size_t(listed.indexLength) + 1);
            const int keyLength = naturalSortKey(listed.indexBytes(texts), key.data());
            FUZZ_CHECK(keyLength >= 0 && keyLength <= 2 * listed.indexLength + 1);
            FUZZ_CHECK(compareNatural(listed.indexBytes(texts), listed.indexBytes(texts)) == 0);
        }
        model.appendBulk(image, n, i % 2 ? RowForm::Updated : RowForm::Added);
    }
    model.endBulk();
    // The same tapes added one by one into a sorted list.
    model.setSorting(1, Qt::AscendingOrder, true);
    for (int i = 0; i < count; ++i)
        model.addRow(decodeTapeRecord(images[size_t(i)]), count + i + 1, RowForm::Added);
    for (int column = 0; column < 6; ++column)
        for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            model.setSorting(column, order, true);
            FUZZ_CHECK(model.count() == 2 * count);
            for (int pos = 0; pos < model.count(); ++pos)
                for (int c = 0; c < 6; ++c)
                    model.text(pos, c);
        }
    return 0;
}

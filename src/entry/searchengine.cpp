#include "entry/searchengine.h"

#include "catalogue/cp1252.h"
#include "catalogue/dberrorbox.h"
#include "catalogue/listrows.h"
#include "catalogue/numbers.h"
#include "catalogue/tapelist.h"
#include "entry/frmprint_search.h"
#include "store/recordstore.h"

#include <QLabel>

#include <cstring>
#include <vector>

namespace {

int16_t get16(const char *p)
{
    const auto *u = reinterpret_cast<const unsigned char *>(p);
    return int16_t(uint16_t(u[0]) | (uint16_t(u[1]) << 8));
}

void decodeField(const char *field, int width, QString &out)
{
    const char *b = nullptr;
    qsizetype n = 0;
    TrimmedField(field, width, b, n);
    out = FromCp1252(b, int(n));
}

QString foundText(int32_t found)
{
    return GeneralNumber(found, LocaleDecimalSeparator()) + QStringLiteral(" tapes found");
}

} // namespace

void DecodeRowFields(const char *image, TapeRecord &r)
{
    r.Blank = get16(image + TapeOffsets::Blank);
    r.ReelDiameter = get16(image + TapeOffsets::ReelDiameter);
    decodeField(image + TapeOffsets::IndexNumber, IndexNumberWidth, r.IndexNumber);
    decodeField(image + TapeOffsets::Label, LabelWidth, r.Label);
    decodeField(image + TapeOffsets::Length, LengthWidth, r.Length);
    std::memcpy(&r.RunningTime, image + TapeOffsets::RunningTime, 4);
    r.RecordingSources = uint16_t(get16(image + TapeOffsets::RecordingSources));
    r.Speed = get16(image + TapeOffsets::Speed);
    r.TrackFormat = get16(image + TapeOffsets::TrackFormat);
    r.TapeCondition = get16(image + TapeOffsets::TapeCondition);
    r.AudioQuality = get16(image + TapeOffsets::AudioQuality);
    r.Comments.clear();
}

SearchOutcome FillListFromStore(RecordStore &store, Prompter &prompter, const SearchCriteria &criteria,
                                TapeList &list, frmPRINT_SEARCH &dialog)
{
    SearchOutcome out;
    const SearchMatcher matcher(criteria);
    const int32_t total = store.qDBRecordCount(Total);
    dialog.setMaxValue(total);

    // Hidden and unsorted while it fills; the hidden list keeps its place in the window.
    const bool hide = !list.isHidden();
    if (hide) {
        QSizePolicy policy = list.sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        list.setSizePolicy(policy);
        list.hide();
    }
    TapeListModel &model = *list.tapeModel();
    model.clear();
    model.setSorting(model.sortColumn(), model.sortOrder(), false);
    model.beginBulk();
    dialog.lblINFO->setText(foundText(0));
    dialog.processEvents(true);

    const int recordBytes = qMax<int>(store.recordLength(), TapeRecordLength);
    std::vector<char> image(size_t(recordBytes), '\0');
    TapeRecord record;
    bool infoStale = false;
    for (int32_t r = 1; r <= total; ++r) {
        dialog.setValue(r);
        int16_t deleted = 0, modified = 0;
        DbResult res = store.qDBRetriveRecordStatus(deleted, modified, r);
        if (!res.ok())
            res = DbRetry(prompter, &dialog, [&] { return store.qDBRetriveRecordStatus(deleted, modified, r); });
        if (!res.ok()) {
            out.Cancelled = true;
            break;
        }
        if (deleted == 0) {
            res = store.qDBRetriveRecord(image.data(), r);
            if (!res.ok())
                res = DbRetry(prompter, &dialog, [&] { return store.qDBRetriveRecord(image.data(), r); });
            if (!res.ok()) {
                out.Cancelled = true;
                break;
            }
            if (matcher.matchesImage(image.data())) {
                DecodeRowFields(image.data(), record);
                AddMainListRow(list, record, r);
                ++out.Found;
                infoStale = true;
            }
        }
        // The count is only painted when events run, so it is written just before.
        if (infoStale && dialog.eventsDue()) {
            dialog.lblINFO->setText(foundText(out.Found));
            infoStale = false;
        }
        dialog.processEvents();
        if (dialog.cancelFlag()) {
            out.Cancelled = true;
            break;
        }
    }
    if (infoStale)
        dialog.lblINFO->setText(foundText(out.Found));

    model.endBulk();
    if (hide)
        list.show();
    return out;
}

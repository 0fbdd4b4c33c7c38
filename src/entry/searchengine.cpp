#include "entry/searchengine.h"

#include "catalogue/cp1252.h"
#include "catalogue/dberrorbox.h"
#include "catalogue/listrows.h"
#include "catalogue/numbers.h"
#include "catalogue/tapelist.h"
#include "entry/frmprint_search.h"
#include "store/recordstore.h"

#include <QLabel>

#include <array>
#include <cstring>
#include <limits>
#include <vector>

namespace {

int16_t get16(const char *p)
{
    const auto *u = reinterpret_cast<const unsigned char *>(p);
    return int16_t(uint16_t(u[0]) | (uint16_t(u[1]) << 8));
}

const std::array<char16_t, 256> &cp1252Table()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t{};
        for (int b = 0; b < 256; ++b)
            t[size_t(b)] = Cp1252ToUnicode(static_cast<unsigned char>(b));
        return t;
    }();
    return table;
}

// Decodes a padded field into out, writing over out's own storage when
// nothing else shares it and it is large enough (a reused list row).
void decodeField(const char *field, int width, QString &out)
{
    const char *b = nullptr;
    qsizetype n = 0;
    TrimmedField(field, width, b, n);
    if (n == 0 || !out.isDetached() || out.capacity() < n) {
        out = FromCp1252(b, int(n));
        return;
    }
    out.resize(n);
    const auto &map = cp1252Table();
    char16_t *d = reinterpret_cast<char16_t *>(out.data());
    for (qsizetype i = 0; i < n; ++i)
        d[i] = map[static_cast<unsigned char>(b[i])];
}

int32_t roundedInt(double v)
{
    const double r = RoundHalfEven(v);
    if (!(r > double(std::numeric_limits<int32_t>::min())))
        return std::numeric_limits<int32_t>::min();
    if (!(r < double(std::numeric_limits<int32_t>::max())))
        return std::numeric_limits<int32_t>::max();
    return int32_t(r);
}

QString foundText(int32_t found)
{
    return GeneralNumber(found, LocaleDecimalSeparator()) + QStringLiteral(" tapes found");
}

} // namespace

const QString &RowBuilder::padded(std::vector<QString> &cache, int32_t value, int width, const QString &suffix,
                                  QString &scratch)
{
    if (value >= 0 && value < int32_t(cache.size())) {
        QString &s = cache[size_t(value)];
        if (s.isNull())
            s = RightJustifyNum(width, value) + suffix;
        return s;
    }
    scratch = RightJustifyNum(width, value) + suffix;
    return scratch;
}

TapeRow RowBuilder::build(const char *image, int32_t n)
{
    TapeRow row;
    buildInto(image, n, row);
    return row;
}

void RowBuilder::buildInto(const char *image, int32_t n, TapeRow &row)
{
    row.RecordNumber = n;
    decodeField(image + TapeOffsets::IndexNumber, IndexNumberWidth, row.Text[0]);
    row.Text[1] = ReelDiameterText(get16(image + TapeOffsets::ReelDiameter));

    char16_t buf[LengthWidth];
    const char *b = nullptr;
    qsizetype len = 0;
    TrimmedField(image + TapeOffsets::Length, LengthWidth, b, len);
    const int32_t length = roundedInt(FieldNumber(b, len, buf));
    QString scratch;
    row.Text[2] = length != 0 ? padded(m_lengths, length, 4, QString(), scratch) : QStringLiteral("---");

    row.Text[3] = SpeedText(get16(image + TapeOffsets::Speed));
    float time;
    std::memcpy(&time, image + TapeOffsets::RunningTime, 4);
    row.Text[4] = time != 0.0f ? padded(m_times, roundedInt(time), 3, QStringLiteral(" min"), scratch)
                               : QStringLiteral("---");
    decodeField(image + TapeOffsets::Label, LabelWidth, row.Text[5]);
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
    model.setSorting(model.sortColumn(), model.sortOrder(), false);
    model.beginBulk();
    // Cleared inside the fill, so that the new rows are written over the old.
    model.clear(true);
    dialog.lblINFO->setText(foundText(0));
    dialog.processEvents(true);

    // Records are read through the store's view, without a copy. A store with
    // shorter records than a tape's is read into a zero-padded image instead.
    const bool padded = store.recordLength() < TapeRecordLength;
    std::vector<char> shortImage(padded ? size_t(TapeRecordLength) : 0, '\0');
    auto read = [&](const char *&image, int32_t r) {
        if (!padded)
            return store.qDBRetriveRecordView(image, r);
        image = shortImage.data();
        return store.qDBRetriveRecord(shortImage.data(), r);
    };
    RowBuilder rows;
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
            // The view is used up before the next call on the store.
            const char *image = nullptr;
            res = read(image, r);
            if (!res.ok())
                res = DbRetry(prompter, &dialog, [&] { return read(image, r); });
            if (!res.ok()) {
                out.Cancelled = true;
                break;
            }
            if (matcher.matchesImage(image)) {
                // The row AddMainListRow makes, built straight from the image.
                rows.buildInto(image, r, model.addBulkRow());
                list.selectRow(model.count() - 1);
                ++out.Found;
                infoStale = true;
            }
        }
        // Events run every few milliseconds; the clock is only asked every few records.
        if ((r & 15) == 0 && dialog.eventsDue()) {
            // The count is only painted when events run, so it is written just before.
            if (infoStale) {
                dialog.lblINFO->setText(foundText(out.Found));
                infoStale = false;
            }
            dialog.processEvents(true);
        }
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

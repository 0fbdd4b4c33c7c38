#include "entry/searchengine.h"

#include "catalogue/cp1252.h"
#include "catalogue/dberrorbox.h"
#include "catalogue/listrows.h"
#include "catalogue/numbers.h"
#include "catalogue/tapelist.h"
#include "entry/searchlistingprinter.h"
#include "store/recordstore.h"

#include <QCoreApplication>
#include <QLabel>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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
            t[size_t(b)] = cp1252ToUnicode(static_cast<unsigned char>(b));
        return t;
    }();
    return table;
}

// Windows-1252 to UTF-16; bytes below 0x80 are the same in both, so blocks
// of them are widened sixteen at a time.
void decodeCp1252(const char *bytes, qsizetype n, char16_t *out)
{
    qsizetype i = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= n; i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + i));
        if (_mm_movemask_epi8(x) != 0)
            break;
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + i), _mm_unpacklo_epi8(x, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + i + 8), _mm_unpackhi_epi8(x, zero));
    }
#endif
    const auto &map = cp1252Table();
    for (; i < n; ++i)
        out[i] = map[static_cast<unsigned char>(bytes[i])];
}

// Decodes a padded field into out, writing over out's own storage when
// nothing else shares it and it is large enough (a reused list row). New
// storage is rounded up, so that a later, slightly longer text fits too.
void decodeField(const char *field, int width, QString &out)
{
    const char *b = nullptr;
    qsizetype n = 0;
    trimmedField(field, width, b, n);
    if (n == 0) {
        out = fromCp1252(b, 0);
        return;
    }
    if (!out.isDetached() || out.capacity() < n)
        out = QString(qMin<qsizetype>(width, (n + 15) & ~qsizetype(15)), Qt::Uninitialized);
    out.resize(n);
    decodeCp1252(b, n, reinterpret_cast<char16_t *>(out.data()));
}

QString foundText(int32_t found)
{
    return generalNumber(found, localeDecimalSeparator()) + QCoreApplication::translate("SearchEngine", " tapes found");
}

} // namespace

// The length and time texts of the usual values, made once for the whole
// program. They are raw-data strings over storage that is never freed, so
// rows copy them without touching a reference count.
struct RowBuilder::SharedTexts {
    static constexpr int LengthCount = 10000, LengthChars = 4;
    static constexpr int TimeCount = 1000, TimeChars = 7; // "nnn min"
    std::vector<char16_t> storage = std::vector<char16_t>(size_t(LengthCount * LengthChars + TimeCount * TimeChars));
    std::vector<QString> lengths, times;

    SharedTexts()
    {
        size_t at = 0;
        auto add = [&](std::vector<QString> &to, const QString &text, int width) {
            Q_ASSERT(text.size() == width);
            std::copy_n(reinterpret_cast<const char16_t *>(text.constData()), width, storage.data() + at);
            to.push_back(QString::fromRawData(reinterpret_cast<const QChar *>(storage.data() + at), width));
            at += size_t(width);
        };
        for (int v = 0; v < LengthCount; ++v)
            add(lengths, rightJustifyNum(LengthChars, v), LengthChars);
        for (int v = 0; v < TimeCount; ++v)
            add(times, rightJustifyNum(3, v) + QStringLiteral(" min"), TimeChars);
    }
};

RowBuilder::RowBuilder()
{
    static const SharedTexts *texts = new SharedTexts; // never freed: rows keep pointing into it
    m_texts = texts;
}

const QString &RowBuilder::lengthText(int32_t value, QString &scratch) const
{
    if (value >= 0 && value < SharedTexts::LengthCount)
        return m_texts->lengths[size_t(value)];
    scratch = rightJustifyNum(4, value);
    return scratch;
}

const QString &RowBuilder::timeText(int32_t value, QString &scratch) const
{
    if (value >= 0 && value < SharedTexts::TimeCount)
        return m_texts->times[size_t(value)];
    scratch = rightJustifyNum(3, value) + QStringLiteral(" min");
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
    row.recordNumber = n;
    decodeField(image + TapeOffsets::indexNumber, IndexNumberWidth, row.texts[0]);
    row.texts[1] = reelDiameterText(get16(image + TapeOffsets::reelDiameter));

    char16_t buf[LengthWidth];
    const char *b = nullptr;
    qsizetype len = 0;
    trimmedField(image + TapeOffsets::length, LengthWidth, b, len);
    const int32_t length = roundToInt32(fieldNumber(b, len, buf));
    static const QString none = QStringLiteral("---");
    QString scratch;
    row.texts[2] = length != 0 ? lengthText(length, scratch) : none;

    row.texts[3] = speedText(get16(image + TapeOffsets::speed));
    float time;
    std::memcpy(&time, image + TapeOffsets::runningTime, 4);
    row.texts[4] = time != 0.0f ? timeText(roundToInt32(time), scratch) : none;
    decodeField(image + TapeOffsets::label, LabelWidth, row.texts[5]);
}

SearchOutcome fillListFromStore(RecordStore &store, Prompter &prompter, const SearchCriteria &criteria,
                                TapeList &list, SearchListingPrinter &dialog)
{
    SearchOutcome out;
    const SearchMatcher matcher(criteria);
    const int32_t total = store.recordCount(Total);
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
    dialog.infoLabel->setText(foundText(0));
    dialog.processEvents(true);

    // Records are read through the store's view, without a copy. A store with
    // shorter records than a tape's is read into a zero-padded image instead.
    const bool padded = store.recordLength() < TapeRecordLength;
    std::vector<char> shortImage(padded ? size_t(TapeRecordLength) : 0, '\0');
    auto read = [&](const char *&image, int32_t r) {
        if (!padded)
            return store.retrieveRecordView(image, r);
        image = shortImage.data();
        return store.retrieveRecord(shortImage.data(), r);
    };
    RowBuilder rows;
    bool infoStale = false;
    for (int32_t r = 1; r <= total; ++r) {
        dialog.setValue(r);
        int16_t deleted = 0, modified = 0;
        DbResult res = store.retrieveStatus(deleted, modified, r);
        if (!res.ok())
            res = dbRetry(prompter, &dialog, [&] { return store.retrieveStatus(deleted, modified, r); });
        if (!res.ok()) {
            out.Cancelled = true;
            break;
        }
        if (deleted == 0) {
            // The view is used up before the next call on the store.
            const char *image = nullptr;
            res = read(image, r);
            if (!res.ok())
                res = dbRetry(prompter, &dialog, [&] { return read(image, r); });
            if (!res.ok()) {
                out.Cancelled = true;
                break;
            }
            if (matcher.matchesImage(image)) {
                // The row addMainListRow makes, built straight from the image.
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
                dialog.infoLabel->setText(foundText(out.Found));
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
        dialog.infoLabel->setText(foundText(out.Found));

    model.endBulk();
    if (hide)
        list.show();
    return out;
}

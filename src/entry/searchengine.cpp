// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/searchengine.h"

#include "catalogue/cp1252.h"
#include "catalogue/listrows.h"
#include "catalogue/numbers.h"
#include "cataloguewidgets/dberrorbox.h"
#include "cataloguewidgets/tapelist.h"
#include "entry/jobprogressdialog.h"
#include "parallel/orderedpool.h"
#include "store/recordstore.h"

#include <QCoreApplication>
#include <QLabel>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <vector>

namespace {

QString foundText(int32_t found)
{
    return generalNumber(found, localeDecimalSeparator()) + QCoreApplication::translate("SearchEngine", " tapes found");
}

// Records a worker reads in one go: its deleted flags in one read, then each
// record (or only its head). Smaller stores get smaller chunks, so that every
// worker has some and the first is taken over soon.
constexpr int32_t MaxChunkRecords = 2048;
// Consecutive records read at once: whole, or only their heads.
constexpr int32_t RunRecords = 32;
constexpr int32_t HeadRunRecords = 256;

int32_t chunkRecords(int32_t total)
{
    return qBound(256, total / 64, int(MaxChunkRecords));
}

// Threads that read at once. From the cache each thread more reads more; from
// the disk one reader front to back is fastest, as the system reads ahead of
// it in long runs, where readers at several places each with a read-ahead of
// their own keep the disk going back and forth.
int scanThreads(const RecordStore &store, int32_t total)
{
    RecordStore::ScanFiles files;
    store.openScanFiles(files);
    for (int i = 0; i <= 4; ++i)
        if (!files.inCache(qMax(1, int32_t(qint64(total) * i / 4))))
            return 1;
    return OrderedPool::defaultThreads();
}

struct Chunk {
    int32_t first = 0;
    int32_t end = 0;      // one past the last record read
    int32_t failedAt = 0; // the record whose read failed (end stops there), 0 when none
    ListedTapeBatch found, deleted;
};

// Reads and tests the store's records on worker threads, a chunk at a time;
// the window's thread takes the chunks over in record order. The workers only
// read (see RecordStore::ScanFiles): the fill runs inside the modal progress
// dialog, so nothing writes to the store meanwhile.
class ParallelScan {
public:
    // sortColumn: the list's rows of each chunk come sorted for that sort (-1: none).
    ParallelScan(const RecordStore &store, const SearchMatcher &matcher, bool wantDeleted, int32_t total,
                 int sortColumn, Qt::SortOrder sortOrder)
        : m_store(store),
          m_matcher(matcher),
          m_wantDeleted(wantDeleted),
          m_sortColumn(sortColumn),
          m_sortOrder(sortOrder),
          m_readBytes(matcher.readsComments() ? size_t(TapeRecordLength) : size_t(TapeHeadBytes)),
          m_chunks(makeChunks(total)),
          // Only a few chunks ahead of the one taken over: the rows found are never held twice over.
          m_pool(m_chunks.size(), scanThreads(store, total), 16, [this] { return makeWorker(); })
    {
    }

    size_t chunkCount() const { return m_chunks.size(); }

    // Chunk k once it is read; null when it is not ready within the wait.
    Chunk *take(size_t k, std::chrono::milliseconds wait)
    {
        return m_pool.waitFor(k, wait) ? m_chunks[k].get() : nullptr;
    }

    // The chunk's results are handed over; its memory goes with them, and a
    // further chunk may be read.
    void release(size_t k)
    {
        m_chunks[k]->found = ListedTapeBatch();
        m_chunks[k]->deleted = ListedTapeBatch();
        m_pool.release(k);
    }

private:
    static std::vector<std::unique_ptr<Chunk>> makeChunks(int32_t total)
    {
        std::vector<std::unique_ptr<Chunk>> chunks;
        const int32_t size = chunkRecords(total);
        for (int32_t first = 1; first <= total; first += qMin(size, total - first + 1)) {
            auto c = std::make_unique<Chunk>();
            c->first = first;
            c->end = first + qMin(size, total - first + 1);
            chunks.push_back(std::move(c));
            if (total - first + 1 <= size)
                break;
        }
        return chunks;
    }

    // Called on the window's thread (the pool makes its workers there): the
    // descriptors and the store's layout are taken here, and a worker reads
    // through them alone, never through the store.
    OrderedPool::Worker makeWorker()
    {
        auto image = std::make_shared<std::vector<char>>(size_t(TapeRecordLength), '\0');
        auto flags = std::make_shared<std::vector<int16_t>>(static_cast<size_t>(MaxChunkRecords));
        auto files = std::make_shared<RecordStore::ScanFiles>();
        m_store.openScanFiles(*files);
        auto run = std::make_shared<std::vector<char>>();
        return [this, image, flags, files, run](size_t k, const std::atomic<bool> &stopping) {
            Chunk &c = *m_chunks[k];
            const int32_t count = c.end - c.first;
            if (files->readDeletedFlags(flags->data(), c.first, count) != 0) {
                c.failedAt = c.end = c.first;
                return;
            }
            const auto wanted = [&](int32_t i) {
                const int16_t f = (*flags)[size_t(i)];
                return f == 0 || (f == -1 && m_wantDeleted);
            };
            const auto take = [&](const char *img, int32_t r, bool live) {
                if (live && m_matcher.matchesImage(img))
                    c.found.add(img, r, RowForm::Added);
                else if (!live)
                    c.deleted.add(img, r, RowForm::Updated);
            };
            const size_t length = size_t(files->recordLength());
            const bool inRuns = length >= size_t(TapeRecordLength);
            const bool headsOnly = m_readBytes < length;
            const int32_t runLength = headsOnly ? HeadRunRecords : RunRecords;
            for (int32_t i = 0; i < count && !stopping; ++i) {
                if (!wanted(i))
                    continue;
                // A run of records read in one go and tested where they lie:
                // a read each would cost more than the bytes between them.
                int32_t n = 1;
                while (inRuns && n < runLength && i + n < count)
                    ++n;
                while (n > 1 && !wanted(i + n - 1))
                    --n;
                const int32_t r = c.first + i;
                if (n > 1) {
                    // Heads alone are read one after another, without the bytes between them.
                    const size_t stride = headsOnly ? m_readBytes : length;
                    const size_t bytes = size_t(n - 1) * stride + m_readBytes;
                    if (run->size() < bytes)
                        run->resize(bytes);
                    const int read = headsOnly ? files->readHeads(run->data(), m_readBytes, r, n)
                                               : files->readRecords(run->data(), bytes, r, 0);
                    if (read == 0) {
                        for (int32_t j = 0; j < n; ++j)
                            if (wanted(i + j))
                                take(run->data() + size_t(j) * stride, r + j, (*flags)[size_t(i + j)] == 0);
                        i += n - 1;
                        continue;
                    }
                    // Failing the run, each record alone finds the one that fails.
                    n = 1;
                }
                const bool live = (*flags)[size_t(i)] == 0;
                // A deleted tape is listed from its head alone.
                const size_t bytes = live ? m_readBytes : size_t(TapeHeadBytes);
                if (files->readRecordPart(image->data(), bytes, r) != 0) {
                    c.failedAt = c.end = r;
                    break;
                }
                take(image->data(), r, live);
            }
            // The sort that follows the fill only merges the chunks' rows.
            if (m_sortColumn >= 0 && !stopping)
                TapeListModel::sortBatch(c.found, m_sortColumn, m_sortOrder);
        };
    }

    const RecordStore &m_store;
    const SearchMatcher &m_matcher;
    const bool m_wantDeleted;
    const int m_sortColumn;
    const Qt::SortOrder m_sortOrder;
    const size_t m_readBytes;
    std::vector<std::unique_ptr<Chunk>> m_chunks;
    OrderedPool m_pool; // last: its workers stop before the chunks go
};

// The first n tapes of a batch, the rest dropped.
void keepFirst(ListedTapeBatch &batch, size_t n)
{
    if (n == batch.tapes.size())
        return;
    batch.tapes.resize(n);
    std::erase_if(batch.order, [n](uint16_t place) { return place >= n; });
}

} // namespace

SearchOutcome fillListFromStore(RecordStore &store, Prompter &prompter, const SearchCriteria &criteria, TapeList &list,
                                JobProgressDialog &dialog, DeletedRowsSink *deletedRows)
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
    // With a sort expected to follow, the list is sorted so at the end of the
    // fill instead, the workers sorting the rows they find a chunk at a time.
    int sortColumn = -1;
    Qt::SortOrder sortOrder = Qt::AscendingOrder;
    if (!model.expectsSorting(sortColumn, sortOrder))
        sortColumn = -1;
    model.beginBulk();
    if (sortColumn >= 0)
        model.setSorting(sortColumn, sortOrder, true);
    model.clear();
    model.reserveBulk(size_t(qMax(0, store.recordCount(NonDeleted))));
    TapeListModel *deletedModel = deletedRows && deletedRows->list ? deletedRows->list->tapeModel() : nullptr;
    if (deletedModel) {
        deletedModel->beginBulk();
        deletedModel->clear();
    }
    dialog.infoLabel->setText(foundText(0));
    dialog.processEvents(true);

    bool infoStale = false;
    // Per record, as the records are taken over: the bar, the count, events
    // every few milliseconds (the clock only asked every few records) and Cancel.
    auto step = [&](int32_t r) {
        dialog.setValue(r);
        if ((r & 15) == 0 && dialog.eventsDue()) {
            // The count is only painted when events run, so it is written just before.
            if (infoStale) {
                dialog.infoLabel->setText(foundText(out.found));
                infoStale = false;
            }
            dialog.processEvents(true);
        }
        return !dialog.cancelFlag();
    };

    // The records are read on worker threads and taken over here in record
    // order, so rows, progress and Cancel are those of a plain walk. A failed
    // read ends the parallel part: the walk goes on from that record here,
    // where the database error box can offer Retry.
    int32_t resumeAt = 0; // record the walk below starts at, 0 when none is left
    int32_t lastFound = 0;
    {
        ParallelScan scan(store, matcher, deletedModel != nullptr, total, sortColumn, sortOrder);
        for (size_t k = 0; k < scan.chunkCount() && !out.cancelled && resumeAt == 0; ++k) {
            Chunk *c = nullptr;
            while (!(c = scan.take(k, std::chrono::milliseconds(2)))) {
                dialog.processEvents();
                if (dialog.cancelFlag()) {
                    out.cancelled = true;
                    break;
                }
            }
            if (!c)
                break;
            size_t found = 0, deleted = 0;
            for (int32_t r = c->first; r < c->end; ++r) {
                if (found < c->found.tapes.size() && c->found.tapes[found].recordNumber == r) {
                    ++found;
                    ++out.found;
                    infoStale = true;
                }
                if (deleted < c->deleted.tapes.size() && c->deleted.tapes[deleted].recordNumber == r)
                    ++deleted;
                if (!step(r)) {
                    out.cancelled = true;
                    break;
                }
            }
            keepFirst(c->found, found);
            keepFirst(c->deleted, deleted);
            if (found > 0)
                lastFound = c->found.tapes[found - 1].recordNumber;
            model.appendBulk(std::move(c->found));
            if (deletedModel)
                deletedModel->appendBulk(std::move(c->deleted));
            scan.release(k);
            if (c->failedAt != 0)
                resumeAt = c->failedAt;
        }
    }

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
    for (int32_t r = resumeAt; r != 0 && r <= total && !out.cancelled; ++r) {
        int16_t deleted = 0, modified = 0;
        DbResult res = store.retrieveStatus(deleted, modified, r);
        if (!res.ok())
            res = dbRetry(prompter, &dialog, [&] { return store.retrieveStatus(deleted, modified, r); });
        if (!res.ok()) {
            out.cancelled = true;
            break;
        }
        if (deleted == 0 || (deleted == -1 && deletedModel)) {
            // The view is used up before the next call on the store.
            const char *image = nullptr;
            res = read(image, r);
            if (!res.ok())
                res = dbRetry(prompter, &dialog, [&] { return read(image, r); });
            if (!res.ok()) {
                out.cancelled = true;
                break;
            }
            if (deleted == -1) {
                deletedModel->appendBulk(image, r, RowForm::Updated);
            } else if (matcher.matchesImage(image)) {
                // The row addMainListRow makes, built straight from the image.
                model.appendBulk(image, r, RowForm::Added);
                lastFound = r;
                ++out.found;
                infoStale = true;
            }
        }
        if (!step(r))
            out.cancelled = true;
    }
    if (infoStale)
        dialog.infoLabel->setText(foundText(out.found));

    // Each row added made itself the selected one: the last one is.
    if (sortColumn < 0) {
        if (out.found > 0)
            list.selectRow(model.count() - 1);
        model.endBulk();
    } else {
        // As a sort after the fill leaves it: the last tape found selected,
        // scrolled to from the end of the list. With a filter on (no rows
        // shown during a fill) none is.
        const bool select = out.found > 0 && !model.filtered();
        model.endBulk();
        if (select) {
            list.scrollToBottom();
            list.selectRow(model.findRecord(lastFound));
        }
    }
    if (deletedModel) {
        deletedModel->endBulk();
        if (deletedModel->count() > 0)
            deletedRows->list->selectRow(deletedModel->count() - 1);
        deletedRows->complete = !out.cancelled;
    }
    if (hide)
        list.show();
    return out;
}

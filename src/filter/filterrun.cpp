// SPDX-License-Identifier: GPL-3.0-or-later
#include "filterrun.h"

#include "catalogue/taperecord.h"

#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <limits>

void FoldedTexts::reserve(int32_t highestRecord)
{
    if (highestRecord > 0 && size_t(highestRecord) >= m_of.size())
        m_of.resize(size_t(highestRecord) + 1);
}

void FoldedTexts::fold(std::string &out, std::string_view index, std::string_view label)
{
    QuickFilter::foldInto(out, index.data(), index.size());
    // A word cannot run from the Index# on into the Label.
    out.push_back('\x01');
    QuickFilter::foldInto(out, label.data(), label.size());
}

void FoldedTexts::foldRecord(int32_t record, std::string &out) const
{
    out.clear();
    const Row r = m_of[size_t(record)];
    const size_t block = r.at >> TextStore::BlockBits;
    // Rows without texts point at no block.
    const char *at = block < m_blocks.size() ? m_blocks[block].get() + (r.at & TextStore::Mask) : nullptr;
    if (!at)
        return fold(out, {}, {});
    fold(out, std::string_view(at, r.indexLength), std::string_view(at + r.labelSkip, r.labelLength));
}

void FoldedTexts::takeBlocks(const TextStore &store)
{
    while (m_blocks.size() < store.blockCount())
        m_blocks.push_back(store.block(m_blocks.size()));
}

void FoldedTexts::keep(int32_t record, Row row)
{
    if (size_t(record) >= m_of.size())
        m_of.resize(size_t(record) + 1 + m_of.size() / 8); // mostly a few records past the guess
    row.held = 1;
    m_of[size_t(record)] = row;
}

void FoldedTexts::add(int32_t record, const ListedTape &tape, const TextStore &store)
{
    if (record <= 0)
        return;
    takeBlocks(store);
    keep(record,
         Row{tape.textAt, tape.indexLength, uint8_t(tape.indexLength + tape.lengthTextLength), tape.labelLength, 0});
}

void FoldedTexts::add(int32_t record, std::string_view index, std::string_view label)
{
    if (record <= 0)
        return;
    const size_t indexLength = std::min<size_t>(index.size(), 255), labelLength = std::min<size_t>(label.size(), 255);
    std::string both(index.substr(0, indexLength));
    both.append(label.substr(0, labelLength));
    const uint32_t at = m_own.add(QByteArrayView(both.data(), qsizetype(both.size())));
    takeBlocks(m_own);
    keep(record, Row{at, uint8_t(indexLength), uint8_t(indexLength), uint8_t(labelLength), 0});
}

// 0: not known yet, else the length + 1. Passes that overlap (a dropped one
// still finishing its chunk) may both write a record's length: the same one.
struct FilterRun::CommentLengths {
    explicit CommentLengths(size_t records) : of(new std::atomic<uint16_t>[records]()), size(records) { }
    std::unique_ptr<std::atomic<uint16_t>[]> of;
    size_t size;
};

// What the workers of one pass share. Each record's result byte is written
// by the one worker whose chunk holds it.
struct FilterRun::Pass {
    QuickFilter filter;
    std::shared_ptr<const FoldedTexts> texts;
    std::shared_ptr<CommentLengths> lengths;
    std::vector<uint8_t> wider; // a narrowing pass: the result of the text it narrows
    std::vector<uint8_t> result;
    std::vector<FilterRun::CommentReader> readers;
    int32_t chunks = 0;
    std::atomic<int32_t> nextChunk{0};
    std::atomic<bool> dropped{false};
    std::atomic<int> working{0};
    std::atomic<int> commentMatches{0};
    std::atomic<int> examined{0};
    std::atomic<qint64> commentBytes{0};
};

FilterRun::FilterRun(QObject *parent) : QObject(parent)
{
    m_pool.setMaxThreadCount(std::clamp(QThread::idealThreadCount(), 1, 8));
    m_slice.setSingleShot(true);
    m_slice.setInterval(0);
    connect(&m_slice, &QTimer::timeout, this, [this] { foldSlice(false); });
}

FilterRun::~FilterRun()
{
    cancel();
    m_pool.waitForDone();
}

void FilterRun::setTexts(FoldedTexts &&texts)
{
    m_texts = std::make_shared<const FoldedTexts>(std::move(texts));
    if (!m_lengths || m_lengths->size < size_t(m_texts->recordLimit()))
        m_lengths = std::make_shared<CommentLengths>(size_t(m_texts->recordLimit()));
}

void FilterRun::forgetTexts()
{
    m_texts.reset();
    m_lengths.reset();
    // Rows folded so far may have moved: start over.
    m_folding.reset();
    m_slice.stop();
    if (m_waiting)
        prepare();
}

void FilterRun::rowsMoved()
{
    if (!m_folding)
        return;
    m_folding.reset();
    m_slice.stop();
    prepare();
}

void FilterRun::prepare()
{
    if (m_texts || m_folding || !m_source)
        return;
    m_folding = std::make_unique<FoldedTexts>();
    m_foldedRows = 0;
    m_slice.start();
}

void FilterRun::foldSlice(bool toEnd)
{
    if (!m_folding)
        return;
    QElapsedTimer clock;
    clock.start();
    constexpr size_t Rows = 1024;
    if (m_foldedRows == 0)
        m_folding->reserve(int32_t(std::min<size_t>(m_source(0, 0, *m_folding), INT32_MAX)));
    for (;;) {
        const size_t rows = m_source(m_foldedRows, Rows, *m_folding);
        m_foldedRows += Rows;
        if (m_foldedRows >= rows)
            break;
        if (!toEnd && clock.elapsed() >= SliceMilliseconds) {
            m_slice.start();
            return;
        }
    }
    setTexts(std::move(*m_folding));
    m_folding.reset();
    if (m_waiting) {
        m_waiting = false;
        if (startPass())
            emit resultReady();
    }
}

void FilterRun::cancel()
{
    if (m_pass)
        m_pass->dropped = true;
    m_pass.reset();
}

void FilterRun::setText(const QString &text)
{
    cancel();
    m_filter = QuickFilter(text);
    m_waiting = false;
    if (m_filter.isEmpty()) {
        // A cleared filter holds nothing: at hundreds of thousands of rows
        // its folded texts and per-record flags are megabytes.
        m_folding.reset();
        m_slice.stop();
        // The comment lengths (two bytes a record) stay until the rows change:
        // the next filter then reads only the comments' bytes.
        m_texts.reset();
        m_resultTexts.reset();
        std::vector<uint8_t>().swap(m_result);
        m_resultFilter = QuickFilter();
        m_commentMatches = 0;
        m_examined = 0;
        m_commentBytes = 0;
        return;
    }
    if (!m_texts && m_source) {
        m_waiting = true;
        prepare();
        return;
    }
    startPass();
}

bool FilterRun::startPass()
{
    auto pass = std::make_shared<Pass>();
    pass->filter = m_filter;
    if (!m_texts)
        setTexts(FoldedTexts());
    pass->texts = m_texts;
    pass->lengths = m_lengths;
    const int32_t limit = pass->texts->recordLimit();
    // A text that narrows the last one looks only at what that let through,
    // when both saw the same texts.
    const bool narrows = !m_result.empty() && m_resultTexts == pass->texts && m_filter.narrows(m_resultFilter);
    if (narrows)
        pass->wider = m_result;
    pass->result.assign(size_t(limit), 0);
    if (m_filter.unmatchable()) {
        // No tape can hold the text: every row fails at once.
        for (int32_t r = 1; r < limit; ++r)
            if (pass->texts->holds(r))
                pass->result[size_t(r)] = 1;
        take(*pass);
        return true;
    }
    pass->chunks = (limit + ChunkRecords - 1) / ChunkRecords;
    const int workers = std::max(1, std::min(m_pool.maxThreadCount(), int(pass->chunks)));
    for (int i = 0; i < workers; ++i)
        pass->readers.push_back(m_readers ? m_readers() : CommentReader());
    m_pass = pass;
    pass->working = workers;
    for (int i = 0; i < workers; ++i)
        m_pool.start([this, pass, i] { work(pass, size_t(i)); });
    return false;
}

void FilterRun::work(const std::shared_ptr<Pass> &pass, size_t worker)
{
    const FoldedTexts &texts = *pass->texts;
    const QuickFilter &filter = pass->filter;
    const size_t words = size_t(filter.wordCount());
    const CommentReader &reader = pass->readers[worker];
    const bool narrowing = !pass->wider.empty();
    std::vector<char> found(words);
    // The records of a chunk still to be matched by their comments, and the
    // words their Index# and Label already hold.
    std::vector<int32_t> pending;
    std::vector<char> pendingFound;
    std::string buffer, folded, rowText;
    int examined = 0, commentMatches = 0;
    const CommentLengths &lengths = *pass->lengths;
    qint64 commentBytes = 0;
    const auto matchComments = [&](const char *text, size_t length, int32_t record, char *have) {
        folded.clear();
        QuickFilter::foldInto(folded, text, length);
        std::vector<char> &f = found;
        std::copy(have, have + words, f.begin());
        filter.markFound(folded, f);
        if (std::all_of(f.begin(), f.end(), [](char c) { return c != 0; })) {
            pass->result[size_t(record)] = 2;
            ++commentMatches;
        }
    };
    for (;;) {
        const int32_t chunk = pass->nextChunk.fetch_add(1);
        if (chunk >= pass->chunks || pass->dropped)
            break;
        const int32_t first = std::max<int32_t>(1, chunk * ChunkRecords);
        const int32_t end = std::min(texts.recordLimit(), (chunk + 1) * ChunkRecords);
        pending.clear();
        pendingFound.clear();
        for (int32_t r = first; r < end; ++r) {
            if (!texts.holds(r))
                continue;
            if (narrowing && pass->wider[size_t(r)] != 2) {
                pass->result[size_t(r)] = 1;
                continue;
            }
            ++examined;
            std::fill(found.begin(), found.end(), 0);
            texts.foldRecord(r, rowText);
            filter.markFound(rowText, found);
            if (std::all_of(found.begin(), found.end(), [](char c) { return c != 0; })) {
                pass->result[size_t(r)] = 2;
                continue;
            }
            pass->result[size_t(r)] = 1;
            if (reader) {
                pending.push_back(r);
                pendingFound.insert(pendingFound.end(), found.begin(), found.end());
            }
        }
        // A record whose comment length is known is read alone, only that
        // far; runs of consecutive others at once, whole fields (fewer reads,
        // and the few bytes between the fields cost less than a read each).
        for (size_t i = 0; i < pending.size() && !pass->dropped;) {
            const int32_t r = pending[i];
            const uint16_t known = lengths.of[size_t(r)].load(std::memory_order_relaxed);
            size_t stride = 0;
            if (known != 0) {
                const size_t length = known - 1u;
                if (length > 0 && reader(r, 1, length, buffer, stride)) {
                    commentBytes += qint64(length);
                    matchComments(buffer.data(), length, r, pendingFound.data() + i * words);
                }
                ++i;
                continue;
            }
            size_t n = 1;
            while (i + n < pending.size() && n < size_t(RunRecords) && pending[i + n] == r + int32_t(n)
                   && lengths.of[size_t(r) + n].load(std::memory_order_relaxed) == 0)
                ++n;
            const auto learn = [&](const char *field, size_t k) {
                const size_t length = paddedLength(field, CommentsWidth);
                lengths.of[size_t(pending[i + k])].store(uint16_t(length + 1), std::memory_order_relaxed);
                matchComments(field, length, pending[i + k], pendingFound.data() + (i + k) * words);
            };
            if (reader(r, int32_t(n), CommentsWidth, buffer, stride)) {
                commentBytes += qint64(n) * CommentsWidth;
                for (size_t k = 0; k < n; ++k)
                    learn(buffer.data() + k * stride, k);
            } else {
                // One unreadable record costs only itself.
                for (size_t k = 0; n > 1 && k < n; ++k)
                    if (reader(pending[i + k], 1, CommentsWidth, buffer, stride)) {
                        commentBytes += CommentsWidth;
                        learn(buffer.data(), k);
                    }
            }
            i += n;
        }
    }
    pass->examined += examined;
    pass->commentBytes += commentBytes;
    pass->commentMatches += commentMatches;
    if (pass->working.fetch_sub(1) == 1 && !pass->dropped)
        QMetaObject::invokeMethod(
            this, [this, pass] { deliver(pass); }, Qt::QueuedConnection);
}

void FilterRun::deliver(const std::shared_ptr<Pass> &pass)
{
    // A pass dropped by a later text, or already taken by finish().
    if (pass != m_pass)
        return;
    m_pass.reset();
    take(*pass);
    emit resultReady();
}

void FilterRun::take(Pass &pass)
{
    m_result = std::move(pass.result);
    m_resultFilter = pass.filter;
    m_resultTexts = pass.texts;
    m_commentMatches = pass.commentMatches;
    m_examined = pass.examined;
    m_commentBytes = pass.commentBytes;
}

void FilterRun::finish()
{
    if (m_waiting)
        foldSlice(true);
    if (!m_pass)
        return;
    const std::shared_ptr<Pass> pass = m_pass;
    // Dropped passes still running stop within a chunk.
    m_pool.waitForDone();
    deliver(pass);
}

bool FilterRun::accepts(int32_t record, std::string_view index, std::string_view label) const
{
    if (m_filter.isEmpty())
        return true;
    if (m_resultFilter.unmatchable())
        return false;
    if (record > 0 && size_t(record) < m_result.size() && m_result[size_t(record)] != 0)
        return m_result[size_t(record)] == 2;
    std::string folded;
    FoldedTexts::fold(folded, index, label);
    std::vector<char> found(size_t(m_resultFilter.wordCount()), 0);
    m_resultFilter.markFound(folded, found);
    return std::all_of(found.begin(), found.end(), [](char c) { return c != 0; });
}

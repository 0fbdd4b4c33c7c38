// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One run of the quick filter over a list. A keystroke's whole work (Index#,
// Label and comments) is done on worker threads, in record order so that the
// comments are read front to back; the list is then cut down in one step,
// asking accepts() of every row. A new keystroke drops the pass still running.
#include "catalogue/listedtape.h"
#include "filter/quickfilter.h"

#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The Index# and Label of every listed tape for the filter, by record: where
// they sit in the list's own text blocks (shared, so the workers can read
// them while the list goes on), folded as they are matched. A second, folded
// copy of the texts would be megabytes at hundreds of thousands of rows.
class FoldedTexts {
public:
    void reserve(int32_t highestRecord);
    // A row without a record number is not kept: the filter folds it when asked.
    // Either all rows from a list's text store, or all with texts of their own.
    void add(int32_t record, const ListedTape &tape, const TextStore &store);
    void add(int32_t record, std::string_view index, std::string_view label);
    // One past the highest record held.
    int32_t recordLimit() const { return int32_t(m_of.size()); }
    bool holds(int32_t record) const { return record > 0 && record < recordLimit() && m_of[size_t(record)].held; }
    // The record's Index#, 0x01, Label folded into out.
    void foldRecord(int32_t record, std::string &out) const;
    size_t bytes() const { return m_of.capacity() * sizeof(Row) + m_own.bytes(); }
    // Index#, 0x01, Label folded onto the end of out.
    static void fold(std::string &out, std::string_view index, std::string_view label);

private:
    struct Row {
        uint32_t at = 0; // a place in the blocks, as TextStore counts them
        uint8_t indexLength = 0;
        uint8_t labelSkip = 0; // from the Index# to the Label
        uint8_t labelLength = 0;
        uint8_t held = 0;
    };
    void keep(int32_t record, Row row);
    void takeBlocks(const TextStore &store);

    std::vector<Row> m_of; // by record number
    std::vector<std::shared_ptr<const char[]>> m_blocks;
    TextStore m_own; // texts given by themselves
};

class FilterRun : public QObject {
    Q_OBJECT
public:
    // Reads the comment fields of records first .. first + count - 1 into
    // buffer: record first + i's field starts at i * stride, whole but for the
    // last one's, of which only its first lastBytes are needed. False when
    // they cannot be read, which counts as no match.
    using CommentReader
        = std::function<bool(int32_t first, int32_t count, size_t lastBytes, std::string &buffer, size_t &stride)>;
    // Makes the reader of one worker thread, on the window's thread; an empty
    // reader reads nothing.
    using CommentReaders = std::function<CommentReader()>;

    explicit FilterRun(QObject *parent = nullptr);
    ~FilterRun() override;

    void setCommentReaders(CommentReaders make) { m_readers = std::move(make); }
    // The listed rows: adds rows from .. from + count - 1 (those there are) to
    // texts and returns how many rows there are.
    using RowSource = std::function<size_t(size_t from, size_t count, FoldedTexts &texts)>;
    // With a source, texts are folded from it when wanted, a slice at a time
    // from the event loop, so that a long list keeps the window responsive.
    void setRowSource(RowSource source) { m_source = std::move(source); }
    // Starts folding the rows' texts ahead of the first keystroke.
    void prepare();
    // Rows were removed or reordered: folding from the source starts over.
    void rowsMoved();
    // The rows to filter, from the next text on.
    void setTexts(FoldedTexts &&texts);
    bool hasTexts() const { return bool(m_texts); }
    // The rows' texts changed (a refill, an edit): the next text starts afresh.
    void forgetTexts();

    // Starts a pass for the text; an empty one filters nothing and lets go of
    // the texts and results. A text no tape can hold is complete at once
    // (no resultReady).
    void setText(const QString &text);
    const QuickFilter &filter() const { return m_filter; }
    bool active() const { return !m_filter.isEmpty(); }
    // No pass is running or waiting for texts: accepts() answers for the current text.
    bool complete() const { return !m_pass && !m_waiting; }
    // Waits for the running pass and takes its result (tests, the benchmark).
    void finish();

    // Whether the row passes the last finished pass. A row that pass did not
    // see (no record number, added since) is matched by its Index# and Label.
    bool accepts(int32_t record, std::string_view index, std::string_view label) const;
    // The last finished pass by record: 0 not seen, 1 failed, 2 passed;
    // accepts() gives the same answer for every record marked.
    std::span<const uint8_t> results() const { return m_result; }
    // Rows found through their comments by the last pass.
    int commentMatches() const { return m_commentMatches; }
    // Records the last pass looked at (a narrowing text looks only at what
    // the wider one let through).
    int examined() const { return m_examined; }
    // Comment bytes it read.
    qint64 commentBytes() const { return m_commentBytes; }

    // Records one worker takes at a time; a dropped pass stops within one.
    static constexpr int32_t ChunkRecords = 2048;
    // Consecutive records whose comments are read at once.
    static constexpr int32_t RunRecords = 8;
    // Time one slice of folding may take before the event loop runs: a
    // repaint of the list (up to 8 ms on a busy machine) may fall in the same
    // stretch, which should stay under a frame or two.
    static constexpr int SliceMilliseconds = 4;

signals:
    // A pass finished; the list should ask again.
    void resultReady();

private:
    struct Pass;
    void work(const std::shared_ptr<Pass> &pass, size_t worker);
    void deliver(const std::shared_ptr<Pass> &pass);
    void take(Pass &pass);
    void cancel();
    // Starts the pass for m_filter; true when it is complete at once.
    bool startPass();
    void foldSlice(bool toEnd);

    CommentReaders m_readers;
    RowSource m_source;
    std::unique_ptr<FoldedTexts> m_folding; // texts being folded from the source
    size_t m_foldedRows = 0;
    QTimer m_slice;
    bool m_waiting = false; // the text waits for the texts
    QThreadPool m_pool;
    std::shared_ptr<const FoldedTexts> m_texts;
    // Each record's comment length, learnt on its first read and kept until
    // the rows change: later passes read only those bytes, and nothing of an
    // empty field.
    struct CommentLengths;
    std::shared_ptr<CommentLengths> m_lengths;
    QuickFilter m_filter;
    std::shared_ptr<Pass> m_pass; // the running one
    // The last finished pass, by record: 0 not seen, 1 failed, 2 passed.
    std::vector<uint8_t> m_result;
    QuickFilter m_resultFilter;
    std::shared_ptr<const FoldedTexts> m_resultTexts; // what it filtered
    int m_commentMatches = 0;
    int m_examined = 0;
    qint64 m_commentBytes = 0;
};

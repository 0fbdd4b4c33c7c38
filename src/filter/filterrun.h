// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One run of the quick filter over a list. The list asks accepts() of every
// row; Index# and Label are matched there at once. Rows that need their
// comments for some word are noted on that first pass and read afterwards from
// the store a slice at a time from the event loop, so the window stays
// responsive while the matches grow; the list then asks again.
#include "filter/quickfilter.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class FilterRun : public QObject {
    Q_OBJECT
public:
    // The comments of a record (store bytes, padding allowed); false when they
    // cannot be read, which counts as no match.
    using CommentReader = std::function<bool(int32_t record, std::string_view &text)>;

    explicit FilterRun(QObject *parent = nullptr);

    void setCommentReader(CommentReader reader) { m_reader = std::move(reader); }
    // Starts a run for the text; an empty one filters nothing. The next pass
    // of accepts() over the rows notes which rows need their comments read.
    void setText(const QString &text);
    const QuickFilter &filter() const { return m_filter; }
    bool active() const { return !m_filter.isEmpty(); }

    // Whether the row passes: every word in its Index# or Label (code-page
    // bytes), or in its comments once they have been read.
    bool accepts(int32_t record, std::string_view index, std::string_view label);
    // The rows' texts changed (a refill, an edit): fold them afresh.
    void forgetTexts();
    // Folds a row's texts ahead of the first keystroke (rows about to be
    // filtered, with room for the given number of rows and records).
    void reserveTexts(size_t rows, int32_t highestRecord);
    void foldAhead(int32_t record, std::string_view index, std::string_view label);
    bool hasTexts() const { return !m_foldedTexts.empty(); }
    // Ends the first pass: the comments of the rows it noted are read from the
    // event loop from now on.
    void startComments();
    // Reads the rest of the comments now (tests, the benchmark).
    void finish();
    bool complete() const { return m_pendingAt >= m_pending.size(); }
    // Rows found through their comments so far.
    int commentMatches() const { return m_commentMatches; }
    // Time one slice of the comment pass may take before the event loop runs.
    static constexpr int SliceMilliseconds = 8;

signals:
    // More rows match through their comments: the list should ask again.
    void matchesGrew();
    void finished();

private:
    void runSlice(bool toEnd);
    std::string_view foldedText(int32_t record, std::string_view index, std::string_view label);
    bool commentMatched(int32_t record) const
    {
        return record >= 0 && size_t(record) < m_commentMatched.size() && m_commentMatched[size_t(record)];
    }

    void markPassed(int32_t record);

    CommentReader m_reader;
    QuickFilter m_filter;
    // A text that narrows the last one only looks again at the records that
    // passed it, once that run had read every comment it needed.
    std::vector<uint8_t> m_passed;     // by record number, this run
    std::vector<uint8_t> m_passedLast; // the run before, when this one narrows it
    bool m_narrowing = false;
    bool m_canNarrow = false; // not after the texts were forgotten
    bool m_collecting = false;
    // Index#, 0x01, Label of each record folded once and kept while the
    // texts stay, so a keystroke only searches.
    struct Folded {
        uint32_t at = 0;
        uint32_t length = 0; // 0: not folded yet (a folded text holds at least the 0x01)
    };
    std::vector<Folded> m_foldedOf; // by record number
    std::string m_foldedTexts;
    std::string m_folded;             // a row without a record number
    std::vector<char> m_found;        // its words found so far
    std::vector<int32_t> m_pending;   // records whose comments are still to be read
    std::vector<char> m_pendingFound; // per pending record, one flag per word its Index#/Label hold
    size_t m_pendingAt = 0;
    bool m_pendingInFileOrder = false;
    std::vector<uint8_t> m_commentMatched; // by record number
    int m_commentMatches = 0;
    std::string m_buffer;
    QTimer m_slice;
    QElapsedTimer m_sinceGrew;
    bool m_grewUnreported = false;
};

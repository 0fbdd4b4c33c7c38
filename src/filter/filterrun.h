#pragma once
// One run of the quick filter over the listed rows. Index# and Label are
// matched at once from a folded copy kept for the run's rows; rows that need
// the comments for some word are then read from the store a slice at a time
// from the event loop, so the window stays responsive while the matches grow.
#include "filter/quickfilter.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <string_view>
#include <vector>

// What the filter reads: the rows of the full list, by position.
class FilterSource {
public:
    virtual ~FilterSource() = default;
    virtual int rowCount() const = 0;
    // The row's Index# and Label in the store's code page, padding allowed.
    virtual void indexAndLabel(int row, std::string_view &index, std::string_view &label) const = 0;
    // The row's comments (store bytes); false when they cannot be read, which
    // counts as no match.
    virtual bool comments(int row, std::string_view &text) = 0;
};

class FilterRun : public QObject {
    Q_OBJECT
public:
    explicit FilterRun(QObject *parent = nullptr);

    // The rows changed: the folded copy is made afresh on the next run.
    void setSource(FilterSource *source);
    void invalidate();
    // Starts filtering for the text (an empty one lists every row). Matches
    // from Index# and Label are ready when this returns; comment matches
    // follow from the event loop unless searchComments is off.
    void setText(const QString &text);
    void setSearchComments(bool on) { m_searchComments = on; }
    // Runs the comment pass to its end now (tests, the benchmark).
    void finish();

    const QuickFilter &filter() const { return m_filter; }
    bool active() const { return !m_filter.isEmpty(); }
    // The matching rows in list order so far.
    const std::vector<int> &rows() const { return m_rows; }
    bool complete() const { return m_pending.empty(); }
    // Time one slice of the comment pass may take before the event loop runs.
    static constexpr int SliceMilliseconds = 8;

signals:
    // The matching rows changed (more found in comments, or a new text).
    void rowsChanged();
    void finished();

private:
    void ensureFolded();
    void runSlice(bool toEnd);

    FilterSource *m_source = nullptr;
    QuickFilter m_filter;
    bool m_searchComments = true;
    bool m_folded = false;
    std::string m_foldedText;           // Index#, 0x01, Label of every row, one after another
    std::vector<uint32_t> m_foldedStart; // row i spans [start[i], start[i+1])
    std::vector<int> m_rows;            // matched so far, ascending
    std::vector<int> m_pending;         // rows whose comments are still to be read, ascending
    std::vector<char> m_pendingFound; // per pending row, one flag per word it already holds
    size_t m_pendingAt = 0;
    std::string m_buffer;
    QTimer m_slice;
    QElapsedTimer m_sinceEmit;
};

#include "filterrun.h"

#include <algorithm>

FilterRun::FilterRun(QObject *parent) : QObject(parent)
{
    m_slice.setSingleShot(true);
    m_slice.setInterval(0);
    connect(&m_slice, &QTimer::timeout, this, [this] { runSlice(false); });
}

void FilterRun::setSource(FilterSource *source)
{
    m_source = source;
    invalidate();
}

void FilterRun::invalidate()
{
    m_folded = false;
    m_foldedText.clear();
    m_foldedText.shrink_to_fit();
    m_foldedStart.clear();
    m_foldedStart.shrink_to_fit();
    m_slice.stop();
    m_pending.clear();
    m_pendingFound.clear();
    m_pendingAt = 0;
    m_rows.clear();
    m_filter = QuickFilter();
}

void FilterRun::ensureFolded()
{
    if (m_folded || !m_source)
        return;
    const int n = m_source->rowCount();
    m_foldedStart.resize(size_t(n) + 1);
    m_foldedText.clear();
    m_foldedText.reserve(size_t(n) * 24);
    for (int i = 0; i < n; ++i) {
        std::string_view index, label;
        m_source->indexAndLabel(i, index, label);
        m_foldedStart[size_t(i)] = uint32_t(m_foldedText.size());
        QuickFilter::foldInto(m_foldedText, index.data(), paddedLength(index.data(), index.size()));
        m_foldedText.push_back('\x01');
        QuickFilter::foldInto(m_foldedText, label.data(), paddedLength(label.data(), label.size()));
    }
    m_foldedStart[size_t(n)] = uint32_t(m_foldedText.size());
    m_folded = true;
}

void FilterRun::setText(const QString &text)
{
    const QuickFilter next(text);
    // Narrowing a finished run looks only at the rows it kept.
    const bool narrowing = active() && complete() && next.narrows(m_filter);
    m_slice.stop();
    std::vector<int> candidates;
    if (narrowing)
        candidates.swap(m_rows);
    m_filter = next;
    m_rows.clear();
    m_pending.clear();
    m_pendingFound.clear();
    m_pendingAt = 0;
    if (!m_source || m_filter.isEmpty()) {
        emit rowsChanged();
        emit finished();
        return;
    }
    ensureFolded();
    const int n = m_source->rowCount();
    if (!narrowing) {
        candidates.resize(size_t(n));
        for (int i = 0; i < n; ++i)
            candidates[size_t(i)] = i;
    }
    if (m_filter.unmatchable())
        candidates.clear();

    const int words = m_filter.wordCount();
    std::vector<char> found(static_cast<size_t>(words));
    const std::string_view all(m_foldedText);
    for (int row : candidates) {
        if (row >= n)
            continue;
        const size_t from = m_foldedStart[size_t(row)];
        const std::string_view text = all.substr(from, m_foldedStart[size_t(row) + 1] - from);
        std::fill(found.begin(), found.end(), 0);
        m_filter.markFound(text, found);
        if (std::all_of(found.begin(), found.end(), [](char f) { return f != 0; })) {
            m_rows.push_back(row);
        } else if (m_searchComments) {
            m_pending.push_back(row);
            m_pendingFound.insert(m_pendingFound.end(), found.begin(), found.end());
        }
    }
    emit rowsChanged();
    if (m_pending.empty()) {
        emit finished();
        return;
    }
    m_sinceEmit.start();
    m_slice.start();
}

void FilterRun::finish()
{
    if (!m_pending.empty()) {
        m_slice.stop();
        runSlice(true);
    }
}

void FilterRun::runSlice(bool toEnd)
{
    QElapsedTimer clock;
    clock.start();
    std::vector<int> found;
    const size_t words = size_t(m_filter.wordCount());
    std::vector<char> have(words);
    while (m_pendingAt < m_pending.size()) {
        const int row = m_pending[m_pendingAt];
        const auto first = m_pendingFound.begin() + qsizetype(m_pendingAt * words);
        std::copy(first, first + qsizetype(words), have.begin());
        ++m_pendingAt;
        std::string_view raw;
        if (m_source->comments(row, raw)) {
            m_buffer.clear();
            QuickFilter::foldInto(m_buffer, raw.data(), paddedLength(raw.data(), raw.size()));
            m_filter.markFound(m_buffer, have);
            if (std::all_of(have.begin(), have.end(), [](char f) { return f != 0; }))
                found.push_back(row);
        }
        if (!toEnd && (m_pendingAt & 63) == 0 && clock.elapsed() >= SliceMilliseconds)
            break;
    }
    const bool done = m_pendingAt >= m_pending.size();
    if (!found.empty()) {
        const size_t middle = m_rows.size();
        m_rows.insert(m_rows.end(), found.begin(), found.end());
        std::inplace_merge(m_rows.begin(), m_rows.begin() + qsizetype(middle), m_rows.end());
    }
    if (done) {
        m_pending.clear();
        m_pendingFound.clear();
        m_pendingAt = 0;
    }
    // Showing the growing list costs a relayout: at most a few times a second.
    if ((!found.empty() && m_sinceEmit.elapsed() >= 150) || done) {
        m_sinceEmit.restart();
        emit rowsChanged();
    }
    if (done)
        emit finished();
    else
        m_slice.start();
}

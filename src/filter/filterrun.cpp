// SPDX-License-Identifier: GPL-3.0-or-later
#include "filterrun.h"

#include <algorithm>

FilterRun::FilterRun(QObject *parent) : QObject(parent)
{
    m_slice.setSingleShot(true);
    m_slice.setInterval(0);
    connect(&m_slice, &QTimer::timeout, this, [this] { runSlice(false); });
}

void FilterRun::setText(const QString &text)
{
    const QuickFilter next(text);
    if (next.isEmpty()) {
        // A cleared filter holds nothing: at hundreds of thousands of rows
        // its folded texts and per-record flags are megabytes.
        m_slice.stop();
        m_filter = next;
        m_collecting = false;
        forgetTexts();
        for (std::vector<uint8_t> *v : {&m_passed, &m_passedLast, &m_commentMatched})
            std::vector<uint8_t>().swap(*v);
        std::vector<int32_t>().swap(m_pending);
        std::vector<char>().swap(m_pendingFound);
        std::vector<char>().swap(m_found);
        std::string().swap(m_buffer);
        m_pendingAt = 0;
        m_pendingInFileOrder = false;
        m_commentMatches = 0;
        m_grewUnreported = false;
        return;
    }
    const bool narrows = m_canNarrow && !m_filter.isEmpty() && !next.isEmpty() && complete() && !m_collecting
        && next.narrows(m_filter);
    m_canNarrow = true;
    m_narrowing = narrows;
    if (narrows)
        m_passedLast.swap(m_passed);
    else
        m_passedLast.clear();
    m_passed.assign(m_passed.size(), 0);
    m_slice.stop();
    m_filter = next;
    m_collecting = true;
    m_found.assign(size_t(m_filter.wordCount()), 0);
    m_pending.clear();
    m_pendingFound.clear();
    m_pendingAt = 0;
    m_pendingInFileOrder = false;
    m_commentMatched.clear();
    m_commentMatches = 0;
    m_grewUnreported = false;
}

bool FilterRun::accepts(int32_t record, std::string_view index, std::string_view label)
{
    if (m_filter.isEmpty())
        return true;
    if (m_filter.unmatchable())
        return false;
    if (!m_collecting && commentMatched(record))
        return true;
    // Failing the wider text, a record fails this one too.
    if (m_narrowing && record > 0 && (size_t(record) >= m_passedLast.size() || !m_passedLast[size_t(record)]))
        return false;
    const std::string_view text = foldedText(record, index, label);
    std::fill(m_found.begin(), m_found.end(), 0);
    m_filter.markFound(text, m_found);
    if (std::all_of(m_found.begin(), m_found.end(), [](char f) { return f != 0; })) {
        markPassed(record);
        return true;
    }
    if (m_collecting && m_reader && record > 0) {
        m_pending.push_back(record);
        m_pendingFound.insert(m_pendingFound.end(), m_found.begin(), m_found.end());
    }
    return false;
}

std::string_view FilterRun::foldedText(int32_t record, std::string_view index, std::string_view label)
{
    if (record > 0 && size_t(record) < m_foldedOf.size() && m_foldedOf[size_t(record)].length != 0) {
        const Folded f = m_foldedOf[size_t(record)];
        return std::string_view(m_foldedTexts).substr(f.at, f.length);
    }
    std::string &out = record > 0 ? m_foldedTexts : m_folded;
    if (record <= 0)
        m_folded.clear();
    const size_t at = out.size();
    QuickFilter::foldInto(out, index.data(), index.size());
    // A word cannot run from the Index# on into the Label.
    out.push_back('\x01');
    QuickFilter::foldInto(out, label.data(), label.size());
    if (record > 0) {
        if (size_t(record) >= m_foldedOf.size())
            m_foldedOf.resize(size_t(record) + 1 + m_foldedOf.size() / 2);
        m_foldedOf[size_t(record)] = Folded{uint32_t(at), uint32_t(out.size() - at)};
    }
    return std::string_view(out).substr(at);
}

void FilterRun::reserveTexts(size_t rows, int32_t highestRecord)
{
    m_foldedTexts.reserve(rows * 40);
    if (highestRecord > 0 && size_t(highestRecord) >= m_foldedOf.size())
        m_foldedOf.resize(size_t(highestRecord) + 1);
}

void FilterRun::foldAhead(int32_t record, std::string_view index, std::string_view label)
{
    foldedText(record, index, label);
}

void FilterRun::markPassed(int32_t record)
{
    if (record <= 0)
        return;
    if (size_t(record) >= m_passed.size())
        m_passed.resize(size_t(record) + 1 + m_passed.size() / 2);
    m_passed[size_t(record)] = 1;
}

void FilterRun::forgetTexts()
{
    // What passed before may not pass with the new texts.
    m_passed.clear();
    m_passedLast.clear();
    m_narrowing = false;
    m_canNarrow = false;
    m_foldedOf.clear();
    m_foldedOf.shrink_to_fit();
    m_foldedTexts.clear();
    m_foldedTexts.shrink_to_fit();
}

void FilterRun::startComments()
{
    m_collecting = false;
    m_sinceGrew.start();
    if (!complete())
        m_slice.start();
    else if (active())
        emit finished();
}

void FilterRun::finish()
{
    m_collecting = false;
    if (!complete()) {
        m_slice.stop();
        runSlice(true);
    }
}

void FilterRun::runSlice(bool toEnd)
{
    QElapsedTimer clock;
    clock.start();
    const size_t words = size_t(m_filter.wordCount());
    if (m_pendingAt == 0 && !m_pendingInFileOrder) {
        // Records in the store's order: the comments are then read front to
        // back instead of jumping about the file as the list's order would.
        std::vector<uint32_t> order(m_pending.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = uint32_t(i);
        std::sort(order.begin(), order.end(), [this](uint32_t a, uint32_t b) { return m_pending[a] < m_pending[b]; });
        std::vector<int32_t> records(m_pending.size());
        std::vector<char> found(m_pendingFound.size());
        for (size_t i = 0; i < order.size(); ++i) {
            records[i] = m_pending[order[i]];
            std::copy_n(m_pendingFound.begin() + qsizetype(order[i] * words), words,
                        found.begin() + qsizetype(i * words));
        }
        m_pending.swap(records);
        m_pendingFound.swap(found);
        m_pendingInFileOrder = true;
    }
    std::vector<char> have(words);
    while (m_pendingAt < m_pending.size()) {
        const int32_t record = m_pending[m_pendingAt];
        const auto first = m_pendingFound.begin() + qsizetype(m_pendingAt * words);
        std::copy(first, first + qsizetype(words), have.begin());
        ++m_pendingAt;
        std::string_view raw;
        if (m_reader(record, raw)) {
            m_buffer.clear();
            QuickFilter::foldInto(m_buffer, raw.data(), paddedLength(raw.data(), raw.size()));
            m_filter.markFound(m_buffer, have);
            if (std::all_of(have.begin(), have.end(), [](char f) { return f != 0; })) {
                if (size_t(record) >= m_commentMatched.size())
                    m_commentMatched.resize(size_t(record) + 1 + m_commentMatched.size() / 2);
                m_commentMatched[size_t(record)] = 1;
                markPassed(record);
                ++m_commentMatches;
                m_grewUnreported = true;
            }
        }
        if (!toEnd && (m_pendingAt & 31) == 0 && clock.elapsed() >= SliceMilliseconds)
            break;
    }
    const bool done = complete();
    if (done) {
        m_pending.clear();
        m_pending.shrink_to_fit();
        m_pendingFound.clear();
        m_pendingFound.shrink_to_fit();
        m_pendingAt = 0;
    }
    // Showing the grown list costs a refilter: a few times a second at most.
    if (m_grewUnreported && (done || m_sinceGrew.elapsed() >= 250)) {
        m_grewUnreported = false;
        m_sinceGrew.restart();
        emit matchesGrew();
    }
    if (done)
        emit finished();
    else if (!toEnd)
        m_slice.start();
}

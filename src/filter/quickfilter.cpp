// SPDX-License-Identifier: GPL-3.0-or-later
#include "quickfilter.h"

#include "catalogue/cp1252.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cstring>

namespace {
// One character folded: decomposed, marks dropped, case folded.
QString foldedChar(QChar c)
{
    QString out;
    for (QChar d : QString(c).normalized(QString::NormalizationForm_KD)) {
        if (d.category() == QChar::Mark_NonSpacing || d.category() == QChar::Mark_Enclosing
            || d.category() == QChar::Mark_SpacingCombining)
            continue;
        out += d;
    }
    return out.toCaseFolded();
}

std::array<unsigned char, 256> buildFoldTable()
{
    std::array<unsigned char, 256> t{};
    for (int b = 0; b < 256; ++b) {
        t[size_t(b)] = static_cast<unsigned char>(b);
        const QChar u(cp1252ToUnicode(static_cast<unsigned char>(b)));
        const QString f = foldedChar(u);
        // Only a fold to one character of the code page is kept ("ß" and "æ"
        // stay themselves rather than becoming two letters).
        if (f.size() != 1)
            continue;
        const QByteArray back = toCp1252(f);
        if (back.size() == 1 && (back.at(0) != '?' || f.at(0) == QLatin1Char('?')))
            t[size_t(b)] = static_cast<unsigned char>(back.at(0));
    }
    return t;
}
} // namespace

const unsigned char *QuickFilter::foldTable()
{
    static const std::array<unsigned char, 256> table = buildFoldTable();
    return table.data();
}

namespace {
constexpr uint64_t EveryByte = 0x0101010101010101ull;
constexpr uint64_t HighBits = 0x8080808080808080ull;

// Eight ASCII bytes in lower case at once (the bytes are below 0x80).
uint64_t lowerAscii(uint64_t x)
{
    const uint64_t aboveZ = x + (0x7f - 'Z') * EveryByte; // high bit set where x > 'Z'
    const uint64_t fromA = x + (0x80 - 'A') * EveryByte;  // high bit set where x >= 'A'
    return x | (((fromA ^ aboveZ) & HighBits) >> 2);
}

// Whether the table folds ASCII as lowerAscii does, so the fast path gives
// the same bytes.
bool asciiFoldsToLower(const unsigned char *table)
{
    for (unsigned b = 0; b < 0x80; ++b)
        if (table[b] != (lowerAscii(b) & 0xff))
            return false;
    return true;
}
} // namespace

void QuickFilter::foldInto(std::string &out, const char *text, size_t length)
{
    const unsigned char *t = foldTable();
    static const bool fast = asciiFoldsToLower(t);
    const size_t at = out.size();
    out.resize(at + length);
    char *to = out.data() + at;
    size_t i = 0;
    // Comments are mostly ASCII: eight bytes at a time where they are.
    if (fast) {
        for (; i + 8 <= length; i += 8) {
            uint64_t x;
            std::memcpy(&x, text + i, 8);
            if ((x & HighBits) != 0) {
                for (size_t k = 0; k < 8; ++k)
                    to[i + k] = char(t[static_cast<unsigned char>(text[i + k])]);
                continue;
            }
            x = lowerAscii(x);
            std::memcpy(to + i, &x, 8);
        }
    }
    for (; i < length; ++i)
        to[i] = char(t[static_cast<unsigned char>(text[i])]);
}

void QuickFilter::setText(const QString &text)
{
    m_words.clear();
    m_unmatchable = false;
    const QStringList parts = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (const QString &p : parts) {
        std::string w;
        for (QChar c : p) {
            if (c.category() == QChar::Other_Control)
                continue;
            const QByteArray b = toCp1252(QString(c));
            if (b.size() != 1 || (b.at(0) == '?' && c != QLatin1Char('?'))) {
                // Not in the code page: fold first, it may become a letter that is.
                const QByteArray f = toCp1252(foldedChar(c));
                if (f.contains('?') && c != QLatin1Char('?'))
                    m_unmatchable = true;
                foldInto(w, f.constData(), size_t(f.size()));
            } else {
                foldInto(w, b.constData(), 1);
            }
        }
        if (!w.empty() && std::find(m_words.begin(), m_words.end(), w) == m_words.end())
            m_words.push_back(std::move(w));
    }
}

bool QuickFilter::narrows(const QuickFilter &previous) const
{
    // Nothing passed an unmatchable text, which says nothing of what passes
    // ours (a typed "??" is the word a text outside the code page folds to).
    if (previous.m_unmatchable)
        return m_unmatchable;
    for (const std::string &old : previous.m_words) {
        const bool inside = std::any_of(m_words.begin(), m_words.end(),
                                        [&old](const std::string &w) { return w.find(old) != std::string::npos; });
        if (!inside)
            return false;
    }
    return true;
}

void QuickFilter::markFound(std::string_view foldedText, std::vector<char> &found) const
{
    for (size_t i = 0; i < m_words.size(); ++i)
        if (!found[i] && foldedText.find(m_words[i]) != std::string_view::npos)
            found[i] = 1;
}

size_t paddedLength(const char *field, size_t width)
{
    size_t n = width;
    // Long fields are mostly padding: step over it 32 bytes at a time.
    constexpr uint64_t Spaces = 0x2020202020202020ull;
    while (n >= 32) {
        uint64_t w[4];
        std::memcpy(w, field + n - 32, 32);
        if (((w[0] ^ Spaces) | (w[1] ^ Spaces) | (w[2] ^ Spaces) | (w[3] ^ Spaces)) != 0)
            break;
        n -= 32;
    }
    static const char spaces[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    while (n >= 8 && std::memcmp(field + n - 8, spaces, 8) == 0)
        n -= 8;
    while (n > 0 && (field[n - 1] == ' ' || field[n - 1] == '\0'))
        --n;
    return n;
}

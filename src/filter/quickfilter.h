// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of the quick filter and their matching against catalogue texts.
// Texts are the store's single-byte code page; both sides are folded through
// one 256-entry table (lower case, accents dropped), so "Müller", "MULLER" and
// "muller" match each other.
#include <QString>

#include <string>
#include <string_view>
#include <vector>

class QuickFilter {
public:
    QuickFilter() = default;
    explicit QuickFilter(const QString &text) { setText(text); }

    // Splits the text into words at white space; repeated words count once.
    void setText(const QString &text);
    bool isEmpty() const { return m_words.empty(); }
    int wordCount() const { return int(m_words.size()); }
    const std::string &word(int i) const { return m_words[size_t(i)]; }
    // A word with a character the code page lacks: no tape can hold it.
    bool unmatchable() const { return m_unmatchable; }

    // True when every row this filter passes is passed by previous as well
    // (each of previous's words lies inside one of ours), so a refilter may
    // look only at what previous let through.
    bool narrows(const QuickFilter &previous) const;

    // The folded form of one byte of the code page.
    static unsigned char foldByte(unsigned char b) { return foldTable()[b]; }
    // Appends the folded bytes to out.
    static void foldInto(std::string &out, const char *text, size_t length);
    // Sets found[i] for each word i that the folded text holds.
    void markFound(std::string_view foldedText, std::vector<char> &found) const;

private:
    static const unsigned char *foldTable();

    std::vector<std::string> m_words;
    bool m_unmatchable = false;
};

// The length of a space-padded field without its trailing padding.
size_t paddedLength(const char *field, size_t width);

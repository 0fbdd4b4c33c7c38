// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Named searches: the search window's fields as the user left them, kept in a
// text file of their own ("SavedSearches.txt") beside the style presets.
#include <QByteArray>
#include <QString>
#include <QVector>

#include <cstdint>

// What the search window's fields hold. The window turns it into criteria the
// same way whether the user typed it or a saved search put it there.
struct SearchForm {
    bool index = false;
    QString indexPattern;
    bool label = false;
    QString labelKeywords;
    bool comments = false;
    QString commentsKeywords;
    bool length = false;
    bool lengthExact = true;
    QString lengthText = QStringLiteral("1800");
    bool runningTime = false;
    bool timeExact = false;
    QString timeText = QStringLiteral("90");
    // Bit i: the window's i-th box of that criterion is ticked.
    bool reelSize = false;
    uint16_t reelMask = 0;
    bool speed = false;
    uint16_t speedMask = 0;
    bool quality = false;
    uint16_t qualityMask = 0;
    bool condition = false;
    uint16_t conditionMask = 0;
    bool trackFormat = false;
    uint16_t trackMask = 0;
    bool source = false;
    uint16_t sourceMask = 0;
    int sourceLogic = 0; // 0 AND, 1 OR, 2 Only
    bool blank = false;
    bool globalAnd = true;

    bool operator==(const SearchForm &) const = default;
    // True when no criterion is ticked (such a search finds nothing to run).
    bool empty() const;
};

struct SavedSearch {
    QString name;
    SearchForm form;
    bool operator==(const SavedSearch &) const = default;
};

constexpr int SavedSearchNameLength = 64;
constexpr int MaxSavedSearches = 1000;
constexpr qint64 MaxSavedSearchesBytes = 1024 * 1024;

// The file's text for the searches, in their order.
QByteArray encodeSavedSearches(const QVector<SavedSearch> &searches);

struct SavedSearchesRead {
    QVector<SavedSearch> searches; // the entries that read whole
    bool ours = true;              // false: the first line is not the file's title
    int badEntries = 0;            // entries (or stray lines) left out
    int firstBadLine = 0;          // 1-based, 0 for none
};
// Never fails: what cannot be read is counted and left out.
SavedSearchesRead decodeSavedSearches(const QByteArray &bytes);

// The name as it is kept (spaces at its ends dropped), or empty when it cannot be one.
QString savedSearchName(const QString &typed);
bool sameSearchName(const QString &a, const QString &b);

// The searches of one file. Every change is written at once, atomically; a
// change that cannot be written is not made. A file that was not read whole is
// left as it is until the first change, which first sets it aside beside
// itself ("SavedSearches.txt.damaged", or "-2" and on), so nothing in it is lost.
class SavedSearchList {
public:
    explicit SavedSearchList(const QString &filePath);

    // Reads the file the first time it is called; later calls keep the list.
    void load();
    bool loaded() const { return m_loaded; }
    // Why the file was not read whole, for the user; empty when it was.
    QString problem() const { return m_problem; }
    // Clears the problem once it has been told.
    QString takeProblem();

    const QVector<SavedSearch> &searches() const { return m_searches; }
    int indexOf(const QString &name) const;

    // Adds the search, or replaces the one of the same name. False with the reason.
    bool put(const SavedSearch &search, QString &error);
    bool rename(int i, const QString &name, QString &error);
    bool remove(int i, QString &error);

    QString filePath() const { return m_filePath; }

private:
    bool write(const QVector<SavedSearch> &searches, QString &error);

    QString m_filePath;
    QVector<SavedSearch> m_searches;
    QString m_problem;
    bool m_loaded = false;
    bool m_setAside = false; // the file on disk holds more than was read: keep it before writing
    QString m_refusal;       // why no change is written: the file there could not be read at all
};

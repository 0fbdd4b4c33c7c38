// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Builds a realistic tape catalogue for the benchmarks.
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// What the generator wrote for one tape, for checking what a case lists.
struct GeneratedTape {
    uint32_t number = 0; // the index number is "R<number><suffix>"
    char suffix = 0;     // 0, or a letter
    bool deleted = false;
    bool commentsHit = false; // the comments hold "dropout" or "caf\u00e9", any case
    bool labelHit = false;    // the label holds "jazz" or "bach", any case
    bool scanHit = false;     // the comments hold "kasem", any case
    QString index() const;
};

struct GeneratedStore {
    bool ok = false;
    uint32_t seed = 0;
    QString error;     // the failing store message when !ok
    int32_t total = 0; // record slots written
    int32_t deleted = 0;
    std::vector<GeneratedTape> tapes; // by record number - 1
    int32_t live() const { return total - deleted; }
};

// Writes n tapes with ReelData.INF/.IDX/.DAT into folder (which must exist and
// hold no store yet) through the record store, then marks about
// deletedShare of them deleted. Index numbers are a shuffle of 1..n. The same
// seed gives the same files. With write off, only what would be written is
// worked out (for a store generated earlier with the same values).
GeneratedStore generateStore(const QString &folder, int32_t n, uint32_t seed, double deletedShare = 0.1,
                             bool write = true);

struct TapeRecord;
// Replays the generator of g: every tape it wrote, in record order, as the
// store should hold it (deleted ones included; g.tapes says which).
void replayTapes(const GeneratedStore &g, const std::function<void(int32_t record, const TapeRecord &tape)> &visit);

// The record image of generated tape i (used by cases that add records).
class TapeGenerator {
public:
    explicit TapeGenerator(uint32_t seed);
    // Fills image (TapeRecordLength bytes) with the next tape.
    void next(char *image);
    // A number in 0..bound-1 from the same stream (bound 0: any 32-bit value).
    uint32_t draw(uint32_t bound);
    // Tape i (1-based) gets the i-th of a shuffle of 1..n as its index number.
    void shuffleNumbers(int32_t n);

    // What next() wrote last.
    const TapeRecord &lastTape() const { return *m_last; }
    uint32_t lastNumber = 0;
    char lastSuffix = 0;
    bool lastCommentsHit = false, lastLabelHit = false, lastScanHit = false;

private:
    double unit();
    uint64_t m_state;
    int32_t m_count = 0;
    std::vector<uint32_t> m_numbers;
    std::shared_ptr<TapeRecord> m_last;
};

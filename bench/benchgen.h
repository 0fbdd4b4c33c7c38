#pragma once
// Builds a realistic tape catalogue for the benchmarks.
#include <QString>

#include <cstdint>

struct GeneratedStore {
    bool ok = false;
    QString error;      // the failing store message when !ok
    int32_t total = 0;  // record slots written
    int32_t deleted = 0;
};

// Writes n tapes with ReelData.INF/.IDX/.DAT into folder (which must exist and
// hold no store yet) through the record store, then marks about
// deletedShare of them deleted. The same seed gives the same files.
GeneratedStore generateStore(const QString &folder, int32_t n, uint32_t seed, double deletedShare = 0.1);

// The record image of generated tape i (used by cases that add records).
class TapeGenerator {
public:
    explicit TapeGenerator(uint32_t seed);
    // Fills image (TapeRecordLength bytes) with the next tape.
    void next(char *image);
    // A number in 0..bound-1 from the same stream (bound 0: any 32-bit value).
    uint32_t draw(uint32_t bound);

private:
    double unit();
    uint64_t m_state;
    int32_t m_count = 0;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every fuzz target shares: its default libFuzzer flags, a scratch folder
// of its own, and a check that aborts (so the fuzzer keeps the input).
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <initializer_list>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace fuzz {

// Once per process: the Qt application object, quiet Qt messages, and the
// target's caps put in front of the caller's flags, so that flags given on
// the command line win.
void setUp(int *argc, char ***argv, std::initializer_list<const char *> caps);

// A folder of this process alone, under TMPDIR; emptied by clearScratch().
QString scratch();
void clearScratch();
void writeFile(const QString &path, QByteArrayView bytes);
QByteArray readFile(const QString &path);

inline QByteArray bytesOf(const uint8_t *data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
}

// A broken promise of the code under test: printed and aborted.
[[noreturn]] void failed(const char *what, const char *file, int line);

} // namespace fuzz

#define FUZZ_CHECK(cond)                                                                                               \
    do {                                                                                                               \
        if (!(cond))                                                                                                   \
            fuzz::failed(#cond, __FILE__, __LINE__);                                                                   \
    } while (false)

// The caps of a target: time per input, memory, input length.
#define VONDLE_FUZZ_CAPS(...)                                                                                          \
    extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)                                                       \
    {                                                                                                                  \
        fuzz::setUp(argc, argv, {__VA_ARGS__});                                                                        \
        return 0;                                                                                                      \
    }

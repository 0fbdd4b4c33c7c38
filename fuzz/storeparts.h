// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The files of one store folder in one fuzz input: for each file in turn a
// 32-bit little-endian length (all ones: the file is absent), then its bytes.
// A length past the end of the input takes what is left.
#include <QByteArray>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace fuzz {

enum StorePart { Info, Index, Data, Journal, PurgeMarker, StorePartCount };

inline const char *storePartName(int part)
{
    static const char *names[] = {"ReelData.INF", "ReelData.IDX", "ReelData.DAT", "ReelData.JNL", "ReelData.PURGE"};
    return names[part];
}

struct StoreParts {
    std::array<std::optional<QByteArray>, StorePartCount> files;

    static StoreParts parse(const uint8_t *data, size_t size)
    {
        StoreParts parts;
        size_t at = 0;
        for (auto &file : parts.files) {
            if (size - at < 4)
                break;
            const uint32_t length = uint32_t(data[at]) | uint32_t(data[at + 1]) << 8 | uint32_t(data[at + 2]) << 16
                | uint32_t(data[at + 3]) << 24;
            at += 4;
            if (length == UINT32_MAX)
                continue;
            const size_t take = std::min<size_t>(length, size - at);
            file = QByteArray(reinterpret_cast<const char *>(data + at), qsizetype(take));
            at += take;
        }
        return parts;
    }

    QByteArray serialize() const
    {
        QByteArray out;
        for (const auto &file : files) {
            const uint32_t length = file ? uint32_t(file->size()) : UINT32_MAX;
            for (int i = 0; i < 4; ++i)
                out += char((length >> (8 * i)) & 0xFF);
            if (file)
                out += *file;
        }
        return out;
    }
};

// The last edit's journal as the store writes it: magic, record number,
// record length, the image, and a 64-bit FNV-1a sum of all that.
inline QByteArray journalFor(int32_t record, const QByteArray &image)
{
    QByteArray j("VJN1");
    for (uint32_t v : {uint32_t(record), uint32_t(image.size())})
        for (int i = 0; i < 4; ++i)
            j += char((v >> (8 * i)) & 0xFF);
    j += image;
    uint64_t h = 14695981039346656037ull;
    for (char c : j)
        h = (h ^ uint8_t(c)) * 1099511628211ull;
    for (int i = 0; i < 8; ++i)
        j += char((h >> (8 * i)) & 0xFF);
    return j;
}

} // namespace fuzz

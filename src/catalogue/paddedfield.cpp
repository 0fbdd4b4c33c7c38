// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/paddedfield.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define VONDLE_AVX2_TRIM 1
#endif

namespace {

#ifdef VONDLE_AVX2_TRIM
// The end of the text before trailing spaces, 128 bytes a step where the
// processor has AVX2 (a long field's padding is most of a record).
__attribute__((target("avx2"))) qsizetype skipSpacesAvx2(const char *field, qsizetype end)
{
    const __m256i space = _mm256_set1_epi8(' ');
    while (end >= 128) {
        const auto *p = reinterpret_cast<const __m256i *>(field + end - 128);
        const __m256i a = _mm256_cmpeq_epi8(_mm256_loadu_si256(p), space);
        const __m256i b = _mm256_cmpeq_epi8(_mm256_loadu_si256(p + 1), space);
        const __m256i c = _mm256_cmpeq_epi8(_mm256_loadu_si256(p + 2), space);
        const __m256i d = _mm256_cmpeq_epi8(_mm256_loadu_si256(p + 3), space);
        const __m256i all = _mm256_and_si256(_mm256_and_si256(a, b), _mm256_and_si256(c, d));
        if (_mm256_movemask_epi8(all) != -1)
            break;
        end -= 128;
    }
    return end;
}

// Asked while static objects are made, so the feature bits are set up first.
const bool hasAvx2 = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}();
#endif

// Most of a long field is padding, and every byte of it has to be looked
// at: 128 or 64 bytes per step, then 16; the last block byte by byte.
qsizetype skipTrailingSpaces(const char *field, qsizetype end)
{
#ifdef VONDLE_AVX2_TRIM
    if (hasAvx2)
        end = skipSpacesAvx2(field, end);
#endif
#ifdef __SSE2__
    const __m128i space = _mm_set1_epi8(' ');
    auto spaces16 = [&space](const char *p) {
        return _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p)), space);
    };
    while (end >= 64) {
        const char *p = field + end - 64;
        const __m128i all = _mm_and_si128(_mm_and_si128(spaces16(p), spaces16(p + 16)),
                                          _mm_and_si128(spaces16(p + 32), spaces16(p + 48)));
        if (_mm_movemask_epi8(all) != 0xFFFF)
            break;
        end -= 64;
    }
    while (end >= 16 && _mm_movemask_epi8(spaces16(field + end - 16)) == 0xFFFF)
        end -= 16;
#endif
    return end;
}

} // namespace

QByteArrayView trimmedField(const char *field, int width, FieldPadding padding)
{
    const bool nul = padding == FieldPadding::SpacesOrNul;
    const auto isPad = [nul](char c) { return c == ' ' || (nul && c == '\0'); };
    qsizetype end = nul ? width : skipTrailingSpaces(field, width);
    while (end > 0 && isPad(field[end - 1]))
        --end;
    qsizetype b = 0;
    while (b < end && isPad(field[b]))
        ++b;
    return {field + b, end - b};
}

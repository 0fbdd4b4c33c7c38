// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/heapsettings.h"

#include <cstdlib> // defines __GLIBC__ where it applies

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void keepLargeBlocksReturnable()
{
#if defined(__GLIBC__)
    // A fixed threshold also stops the dynamic one from being raised.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

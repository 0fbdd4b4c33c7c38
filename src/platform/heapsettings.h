// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the C library's allocator is set up for the program, before anything
// large is allocated.

// Large blocks are mapped on their own and given back to the system when
// freed. glibc otherwise raises its threshold to the size of each large block
// freed, so that a list filled again takes its buffers from the heap, where
// they stay resident once freed: each Load All left more memory in use.
void keepLargeBlocksReturnable();

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Building list rows from tapes, and the row keys that carry record numbers.
#include "catalogue/tapelistmodel.h"
#include "catalogue/taperecord.h"

// Column headers of the two lists.
QStringList mainListHeaders();
QStringList deletedListHeaders();

QString rightAlignedNumber(int32_t width, int32_t value);
// A running time's text in the lists: the nonzero minutes rounded to whole,
// right-justified to width, then " min"; past seven digits the general
// number's exponent form. Exactly 0 gives "---".
QString listTimeText(float minutes, int32_t width);
// A list item's key: the record number and a letter, so that a key is never
// taken for a row position (record 12 has the key 12q).
QString listItemKey(int32_t recordNumber);
// The record number of an item key (12q gives 12; no digits give 0).
int32_t recordNumberOfItemKey(const QString &key);

// The row as the search engine and the editor's add show it (padded numbers).
TapeRow addedRow(const TapeRecord &record, int32_t n);
// The row as an update and the deleted-tapes list show it (short forms).
TapeRow updatedRow(const TapeRecord &record, int32_t n);

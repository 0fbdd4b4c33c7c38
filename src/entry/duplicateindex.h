// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Warning about a second tape with the same Index#: collectors number their
// tapes, and a number typed twice is nearly always a slip. Nothing is refused.
#include <QString>

#include <cstdint>

struct AppContext;
class RecordStore;
class TapeList;
class QWidget;

// The record number of a live tape other than except whose Index# equals
// index (spaces at either end and letter case ignored), or 0. The main list
// answers when it holds every live tape; otherwise the store is read.
int32_t liveTapeWithIndex(RecordStore &store, const TapeList *mainList, const QString &index, int32_t except);

// "A tape with Index# R1002 already exists. Add it anyway?" (Save for an edit).
QString duplicateIndexQuestion(const QString &index, bool adding);

// Asks when another live tape has the index; true to go ahead. A save that
// keeps the tape's own Index# asks nothing.
bool confirmDuplicateIndex(AppContext &ctx, QWidget *parent, const TapeList *mainList, const QString &index,
                           int32_t except, bool adding);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the user is told when the catalogue's files are damaged, and the
// open that repairs them only once the user agrees.
#include "store/recordstore.h"

#include <QString>

class Prompter;
class QWidget;

// The box text for what open found (file names, how many tapes).
QString storeDamageText(const RecordStore &store);
// Opens the store; on damage tells what was found and repairs (keeping the
// files as found) only when the user answers OK.
DbResult openStoreAfterDamageCheck(RecordStore &store, Prompter &prompter, QWidget *parent);

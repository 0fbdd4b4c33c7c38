// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Purge mode: the program was started only to purge the catalogue.
#include <QStringList>

#include <functional>

class Prompter;
class PictureStore;
class RecordStore;
class QWidget;

// The whole argument text is the purge switch, in any letter case.
bool isPurgeSwitch(const QStringList &arguments);
// Asks, purges with Retry/Cancel and reports the outcome. Returns true when the
// store was purged, or the purge is kept for the next open to finish. With backUp the question says a backup comes first, and a
// backup that fails (false, the reason in its text) stops the purge.
// With pictures, the tapes' pictures follow their renumbered tapes and those of
// the purged tapes go.
bool runPurgeMode(RecordStore &store, Prompter &prompter, QWidget *parent,
                  const std::function<bool(QString &pathOrError)> &backUp = {}, PictureStore *pictures = nullptr);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the single-instance socket lives: a folder no other user can enter,
// so no one else can listen under our name first or take the name away.
#include <QString>

// A folder (not a link) owned by this user that no one else may enter.
bool isPrivateFolder(const QString &path);

// The runtime folder when it is private; else a 0700 folder of this user's
// own under it or in the temporary folder. A place another user made first
// is passed over for one made with mkdtemp, which the next start finds again
// by its name and owner. Empty, with why, when no private folder can be had.
QString privateInstanceFolder(QString &why);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fixed-width field of a file without its padding at either end.
#include <QByteArrayView>
#include <QtGlobal>

// A record's text fields are padded with spaces: a NUL there is text. The
// style presets' names may come padded with NULs from other writers too.
enum class FieldPadding { Spaces, SpacesOrNul };

// The field's bytes without the padding at its ends.
QByteArrayView trimmedField(const char *field, int width, FieldPadding padding = FieldPadding::Spaces);

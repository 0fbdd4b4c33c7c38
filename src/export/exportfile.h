// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The export's output file: written in place (what a failure leaves stays),
// each write checked with the platform's errno, through the one file layer.
#include "files/streamfile.h"

using ExportFile = StreamFile;

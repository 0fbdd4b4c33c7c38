// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Installs the accessible interfaces of the program's own controls (colour
// swatches, sample cells, the print preview's page); once is enough.
void installAccessibility();

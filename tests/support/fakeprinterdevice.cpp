// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fakeprinterdevice.h"

// Keeps the last font set, which changes no measurement, and picks out one page's drawn texts in
// the order they were drawn.
void FakePrinterDevice::setFont(const QString &name, int pointSize, bool bold, bool italic)
{
    fontName = name;
    fontSize = pointSize;
    fontBold = bold;
    fontItalic = italic;
}

QVector<FakePrinterDevice::Drawn> FakePrinterDevice::onPage(int p) const
{
    QVector<Drawn> out;
    for (const Drawn &d : drawn)
        if (d.page == p)
            out.append(d);
    return out;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The label settings (box label sizes, sheet stocks, named layouts) and their
// file "LabelLayouts.json" beside the presets.
#include "labels/labelgeometry.h"
#include "labels/labellayout.h"

#include <QByteArray>
#include <QString>
#include <QVector>

struct LabelSettings {
    BoxLabelSizes boxes = BoxLabelSizes::defaults();
    QVector<SheetStock> stocks = defaultStocks();
    QVector<LabelLayout> layouts = defaultLayouts();

    // Index of the layout or stock of that name (case ignored), or -1.
    int findLayout(const QString &name) const;
    int findStock(const QString &name) const;
    bool operator==(const LabelSettings &) const = default;
};

constexpr int MaximumLayouts = 200, MaximumStocks = 100, MaximumNameLength = 64;
// A bigger file is not ours.
constexpr qint64 MaximumLabelFileBytes = 4 * 1024 * 1024;

QByteArray encodeLabelSettings(const LabelSettings &settings);
// Fills settings from the bytes; on a fault returns false with a description
// and leaves settings as they were.
bool decodeLabelSettings(const QByteArray &bytes, LabelSettings &settings, QString &error);

class LabelFile {
public:
    explicit LabelFile(const QString &path) : m_path(path) { }

    // A missing file gives the built-in settings. A file that cannot be read
    // gives them too, with the reason in error, and is kept: the next save
    // first copies it to "<name>.damaged" (or "-2" and on, when taken).
    bool load(LabelSettings &settings, QString &error);
    // Replaces the file whole; false with the reason when it could not.
    bool save(const LabelSettings &settings, QString &error);

    QString path() const { return m_path; }

private:
    QString m_path;
    bool m_damaged = false;
};

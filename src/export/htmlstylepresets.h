// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The HTML table style of the styled export, the named presets, and their
// file "HTMLPresets.dat".
#include <QByteArray>
#include <QString>
#include <QVector>

#include <array>
#include <cstdint>

class Prompter;
class QWidget;

struct HtmlTableStyle {
    QString name; // at most 32 characters
    int16_t cellPadding = 1;
    uint32_t borderColor = 5592405;
    uint32_t textColor = 0;
    std::array<int32_t, 10> headerAlignment{};
    std::array<int32_t, 10> headerVerticalAlignment{};
    std::array<int32_t, 10> rowAlignment{};
    std::array<int32_t, 10> rowVerticalAlignment{};
    std::array<uint32_t, 10> headerBackgroundColor{};
    std::array<uint32_t, 10> oddRowBackgroundColor{};
    std::array<uint32_t, 10> evenRowBackgroundColor{};

    bool operator==(const HtmlTableStyle &) const = default;
};

constexpr int StyleRecordLength = 324;

class HtmlStylePresets {
public:
    explicit HtmlStylePresets(const QString &filePath);

    HtmlTableStyle currentStyle;
    QVector<HtmlTableStyle> presets;

    static HtmlTableStyle defaultStyle();
    static QByteArray encodeStyle(const HtmlTableStyle &style);
    static HtmlTableStyle decodeStyle(const char *record); // StyleRecordLength bytes

    void loadPresets();
    // Why the last load read nothing (not a regular file, too large,
    // unreadable); empty when it read the file or there was none.
    QString readProblem() const { return m_readProblem; }
    // Returns false when the file could not be written (the old file then
    // stays whole), and without writing when what is there could not be read.
    bool savePresets();
    int16_t presetCount() const;
    void storePreset(const HtmlTableStyle &style);
    // Shows "Error in RemovePresets" and returns false when the removal fails.
    bool removePresets(const QString &name, Prompter &prompter, QWidget *parent);
    HtmlTableStyle findPreset(const QString &name) const;
    void selectPreset(const QString &name);

    QString filePath() const { return m_filePath; }

private:
    QString m_filePath;
    QString m_readProblem;
};

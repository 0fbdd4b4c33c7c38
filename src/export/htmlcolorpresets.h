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
    QString Name;                 // at most 32 characters
    int16_t CellPadding = 1;
    uint32_t BorderColor = 5592405;
    uint32_t TextColor = 0;
    std::array<int32_t, 10> HeaderAlignment{};
    std::array<int32_t, 10> HeaderVerticalAlignment{};
    std::array<int32_t, 10> RowAlignment{};
    std::array<int32_t, 10> RowVerticalAlignment{};
    std::array<uint32_t, 10> HeaderBGColor{};
    std::array<uint32_t, 10> Row1BGColor{};
    std::array<uint32_t, 10> Row2BGColor{};

    bool operator==(const HtmlTableStyle &) const = default;
};

constexpr int StyleRecordLength = 324;

class HTMLColorPresets {
public:
    explicit HTMLColorPresets(const QString &filePath);

    HtmlTableStyle CurrentStyle;
    QVector<HtmlTableStyle> Presets;

    static HtmlTableStyle DefaultStyle();
    static QByteArray EncodeStyle(const HtmlTableStyle &style);
    static HtmlTableStyle DecodeStyle(const char *record); // StyleRecordLength bytes

    void LoadPresets();
    // Returns false when the file could not be written (the old file then stays whole).
    bool SavePresets();
    int16_t PresetCount() const;
    void StorePreset(const HtmlTableStyle &style);
    // Shows "Error in RemovePresets" and returns false when the removal fails.
    bool RemovePresets(const QString &name, Prompter &prompter, QWidget *parent);
    HtmlTableStyle FindPreset(const QString &name) const;
    void SelectPreset(const QString &name);

    QString filePath() const { return m_filePath; }

private:
    QString m_filePath;
};

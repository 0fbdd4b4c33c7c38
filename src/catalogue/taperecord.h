#pragma once
// One tape: the 8362-byte record image, the value tables and their texts.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

constexpr int16_t TapeRecordLength = 8362;
constexpr int IndexNumberWidth = 16;
constexpr int LabelWidth = 128;
constexpr int LengthWidth = 8;
constexpr int CommentsWidth = 8192;
constexpr int SourceCount = 12;

struct TapeRecord {
    int16_t Blank = 0;          // -1 blank tape, 0 recorded
    int16_t ReelDiameter = -1;  // reel size code
    QString IndexNumber;
    QString Label;
    QString Length;             // feet, as typed
    float RunningTime = 0.0f;   // minutes
    uint16_t RecordingSources = 0;
    int16_t Speed = -1;
    int16_t TrackFormat = -1;
    int16_t TapeCondition = -1;
    int16_t AudioQuality = -1;
    QString Comments;

    bool operator==(const TapeRecord &) const = default;
};

// Byte offsets within the image.
namespace TapeOffsets {
constexpr int Blank = 0, ReelDiameter = 2, IndexNumber = 4, Label = 20, Length = 148, RunningTime = 156,
              RecordingSources = 160, Speed = 162, TrackFormat = 164, TapeCondition = 166, AudioQuality = 168,
              Comments = 170;
}

QByteArray EncodeTapeRecord(const TapeRecord &record);
void EncodeTapeRecord(const TapeRecord &record, char *image); // image holds TapeRecordLength bytes
TapeRecord DecodeTapeRecord(const QByteArray &image);
void DecodeTapeRecord(const char *image, TapeRecord &record); // reuses the record's buffers
// Every field but the comments, for readers that never show them (reports, lists).
void DecodeTapeRecordWithoutComments(const char *image, TapeRecord &record);
// Removes leading and trailing spaces (only the space character, as the file pads with it).
QString TrimSpaces(const QString &text);

QString ReelDiameterText(int code);
QString SpeedText(int code);
double SpeedIps(int code);
using CustomGradeTexts = std::array<QString, 5>;
using CustomTrackTexts = std::array<QString, 6>;
QString TrackFormatText(int code, bool useCustom = false, const CustomTrackTexts *custom = nullptr);
QString GradeText(int code, bool useCustom = false, const CustomGradeTexts *custom = nullptr);
QString SourceText(int n);
uint16_t SourceBit(int n);
// The ten length presets, in order ("300" … "3600").
const QStringList &LengthPresets();
// Names of the set source bits joined by ", "; "---" when none is set.
QString SourceListText(uint16_t sources);

// The add/edit window's inputs, as plain values.
struct EditorInputs {
    bool Blank = false;
    QString IndexNumber, Label, Length, RunningTime, Comments;
    std::array<bool, SourceCount> Sources{};
    int ReelSize = 1;     // option chosen, -1 none
    int Speed = 1;
    int TrackFormat = 3;
    int Condition = 1;
    int Quality = 1;
};

TapeRecord RecordFromEditor(const EditorInputs &in);

// SPDX-License-Identifier: GPL-3.0-or-later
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

// The numbers and flags of a record's head: what a tape, a listed tape and the
// statistics share. Ordered so that a listed tape stays as small as it was.
struct TapeFields {
    float runningTime = 0.0f; // minutes
    uint16_t recordingSources = 0;
    int16_t reelDiameter = -1; // reel size code
    int16_t speed = -1;
    int16_t trackFormat = -1;
    int16_t tapeCondition = -1;
    int16_t audioQuality = -1;
    bool blank = false; // stored as -1, a recorded tape as 0

    bool operator==(const TapeFields &) const = default;
};

struct TapeRecord : TapeFields {
    QString indexNumber;
    QString label;
    QString length; // feet, as typed
    QString comments;

    bool operator==(const TapeRecord &) const = default;
};

// Byte offsets within the image.
namespace TapeOffsets {
constexpr int blank = 0, reelDiameter = 2, indexNumber = 4, label = 20, length = 148, runningTime = 156,
              recordingSources = 160, speed = 162, trackFormat = 164, tapeCondition = 166, audioQuality = 168,
              comments = 170;
}

// The fixed fields of a record head (at least TapeOffsets::comments bytes).
TapeFields decodeTapeFields(const char *head);
void encodeTapeFields(const TapeFields &fields, char *head);

QByteArray encodeTapeRecord(const TapeRecord &record);
void encodeTapeRecord(const TapeRecord &record, char *image); // image holds TapeRecordLength bytes
TapeRecord decodeTapeRecord(const QByteArray &image);
void decodeTapeRecord(const char *image, TapeRecord &record); // reuses the record's buffers
// Every field but the comments, for readers that never show them (reports, lists).
void decodeTapeRecordWithoutComments(const char *image, TapeRecord &record);
// Removes leading and trailing spaces (only the space character, as the file pads with it).
QString trimSpaces(const QString &text);

QString reelDiameterText(int code);
QString speedText(int code);
double speedIps(int code);
using CustomGradeTexts = std::array<QString, 5>;
using CustomTrackTexts = std::array<QString, 6>;
QString trackFormatText(int code, bool useCustom = false, const CustomTrackTexts *custom = nullptr);
QString gradeText(int code, bool useCustom = false, const CustomGradeTexts *custom = nullptr);
QString sourceText(int n);
uint16_t sourceBit(int n);
// The ten length presets, in order ("300" … "3600").
const QStringList &lengthPresets();
// Names of the set source bits joined by ", "; "---" when none is set.
QString sourceListText(uint16_t sources);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program-wide preference values and their place in the settings store.
#include "catalogue/taperecord.h"

#include <QString>
#include <QVector>

class Settings;
class AppFolder;

struct ToolEntry {
    QString name;
    QString path;
};

struct Options {
    int32_t toolCount = 0;
    QVector<ToolEntry> tools; // tool i (1-based) is Tools[i - 1]
    bool loadAllRecordsOnStartup = true;
    bool autoSortOnIndexAfterSearchOperation = true;
    bool autoFillComments = false;
    QString autoFillText;
    bool useCustomGrades = false;
    CustomGradeTexts customGrades;
    bool useCustomTrackFormats = false;
    CustomTrackTexts customTrackFormats;
    bool useCustomTimeFormat = false;
    bool useCustomColorHtml = false;
    QString currentHtmlColorScheme = QStringLiteral("<Default>");

    Options();

    QString gradeText(int code) const { return ::gradeText(code, useCustomGrades, &customGrades); }
    QString trackFormatText(int code) const { return ::trackFormatText(code, useCustomTrackFormats, &customTrackFormats); }
};

// Section and key names.
namespace SettingsKeys {
inline const QString Settings = QStringLiteral("Settings");
inline const QString tools = QStringLiteral("Tools");
inline const QString reportView = QStringLiteral("Report View");
inline const QString exportReport = QStringLiteral("Export Report");
} // namespace SettingsKeys

// A prefix followed by the index printed with the pattern "#": nothing for 0.
QString numberedKey(const QString &prefix, int index);
// "&" + the letter 64 + i + " -  " + name (i is 1-based).
QString toolMenuCaption(int i, const QString &name);

void loadTools(Options &options, const Settings &settings);
void saveTools(const Options &options, Settings &settings);
void loadReportViewSettings(Options &options, const Settings &settings);
void loadGeneralSettings(Options &options, const Settings &settings, const AppFolder &folder);
// The three General-tab flags, set from the dialog's boxes and written.
void saveGeneralSettings(Options &options, Settings &settings, bool loadAll, bool autoSort, bool autoFill);
// The four Report-tab flags, set from the dialog's boxes and written.
void saveReportViewSettings(Options &options, Settings &settings, bool custQual, bool custTrack, bool custTime,
                            bool customColorHtml);
// Writes one custom description right away (the Customize dialogs' OK).
void saveCustomGrades(const Options &options, Settings &settings);
void saveCustomTrackFormats(const Options &options, Settings &settings);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program-wide preference values, loaded from and saved to the settings
// store through its table (settingstable.h).
#include "catalogue/taperecord.h"
#include "platformwidgets/colorscheme.h"
#include "prefs/settingstable.h"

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
    bool loadAllRecordsOnStartup = Setting::LoadAllRecordsOnStartup.fallback;
    bool autoSortOnIndexAfterSearchOperation = Setting::AutoSortAfterSearch.fallback;
    bool autoFillComments = Setting::AutoFillComments.fallback;
    QString autoFillText;
    // Why the auto-fill file was not read at the last load; empty when it was.
    QString autoFillReadProblem;
    ColorScheme colorScheme = ColorScheme::System;
    bool useCustomGrades = Setting::UseCustomGrades.fallback;
    CustomGradeTexts customGrades;
    bool useCustomTrackFormats = Setting::UseCustomTrackFormats.fallback;
    CustomTrackTexts customTrackFormats;
    bool useCustomTimeFormat = Setting::UseCustomTimeFormat.fallback;
    bool useCustomColorHtml = Setting::UseCustomColorHtml.fallback;
    QString currentHtmlColorScheme = Setting::HtmlColorScheme.fallback;
    // The backup when closing: 0 never, 1 daily, 2 weekly, and how many are kept (1 to 99).
    int backupOnClose = Setting::AutoBackupOnClose.fallback;
    int backupsKept = Setting::AutoBackupsKept.fallback;

    Options();

    QString gradeText(int code) const { return ::gradeText(code, useCustomGrades, &customGrades); }
    QString trackFormatText(int code) const { return ::trackFormatText(code, useCustomTrackFormats, &customTrackFormats); }
};

// "&" + the letter 64 + i + " -  " + name (i is 1-based).
QString toolMenuCaption(int i, const QString &name);

void loadTools(Options &options, const Settings &settings);
void saveTools(const Options &options, Settings &settings);
void loadReportViewSettings(Options &options, const Settings &settings);
void loadGeneralSettings(Options &options, const Settings &settings, const AppFolder &folder);
// The three General-tab flags, set from the dialog's boxes and written.
void saveGeneralSettings(Options &options, Settings &settings, bool loadAll, bool autoSort, bool autoFill);
// The backup when closing, set from the dialog and written (values out of range are not taken).
void saveBackupSettings(Options &options, Settings &settings, int onClose, int kept);
// The four Report-tab flags, set from the dialog's boxes and written.
void saveReportViewSettings(Options &options, Settings &settings, bool custQual, bool custTrack, bool custTime,
                            bool customColorHtml);
void saveColorScheme(Options &options, Settings &settings, ColorScheme scheme);
// Writes one custom description right away (the Customize dialogs' OK).
void saveCustomGrades(const Options &options, Settings &settings);
void saveCustomTrackFormats(const Options &options, Settings &settings);

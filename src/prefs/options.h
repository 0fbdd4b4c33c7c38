#pragma once
// The program-wide preference values and their place in the settings store.
#include "catalogue/taperecord.h"

#include <QString>
#include <QVector>

class Settings;
class AppFolder;

struct ToolEntry {
    QString Name;
    QString Path;
};

struct Options {
    int32_t ToolCount = 0;
    QVector<ToolEntry> Tools; // tool i (1-based) is Tools[i - 1]
    bool LoadAllRecordsOnStartup = true;
    bool AutoSortOnIndexAfterSearchOperation = true;
    bool AutoFillComments = false;
    QString AutoFillText;
    bool UseCustQualDesc = false;
    CustomGradeTexts CustQualDesc;
    bool UseCustTrackDesc = false;
    CustomTrackTexts CustTrackDesc;
    bool UseCustTimeFormat = false;
    bool UseCustomColorHTML = false;
    QString CurrentHTMLColorScheme = QStringLiteral("<Default>");

    Options();

    QString gradeText(int code) const { return GradeText(code, UseCustQualDesc, &CustQualDesc); }
    QString trackFormatText(int code) const { return TrackFormatText(code, UseCustTrackDesc, &CustTrackDesc); }
};

// Section and key names.
namespace SettingsKeys {
inline const QString Settings = QStringLiteral("Settings");
inline const QString Tools = QStringLiteral("Tools");
inline const QString ReportView = QStringLiteral("Report View");
inline const QString ExportReport = QStringLiteral("Export Report");
}

// A prefix followed by the index printed with the pattern "#": nothing for 0.
QString NumberedKey(const QString &prefix, int index);
// "&" + the letter 64 + i + " -  " + name (i is 1-based).
QString ToolMenuCaption(int i, const QString &name);

void LoadTools(Options &options, const Settings &settings);
void SaveTools(const Options &options, Settings &settings);
void LoadReportViewSettings(Options &options, const Settings &settings);
void LoadGeneralSettings(Options &options, const Settings &settings, const AppFolder &folder);
// The three General-tab flags, set from the dialog's boxes and written.
void SaveGeneralSettings(Options &options, Settings &settings, bool loadAll, bool autoSort, bool autoFill);
// The four Report-tab flags, set from the dialog's boxes and written.
void SaveReportViewSettings(Options &options, Settings &settings, bool custQual, bool custTrack, bool custTime,
                            bool customColorHtml);
// Writes one custom description right away (the Customize dialogs' OK).
void SaveCustQualDesc(const Options &options, Settings &settings);
void SaveCustTrackDesc(const Options &options, Settings &settings);

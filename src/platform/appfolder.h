// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the program keeps its own files: the data folder, "HTMLPresets.dat"
// and "AutoFillText.txt".
#include <QString>

class AppFolder {
public:
    explicit AppFolder(const QString &dir);
    // Beside the executable when that folder is writable (a portable install),
    // else the per-user data folder.
    static AppFolder detect();
    // The same choice for a program living in programDir. A program installed
    // into a system tree (its desktop launcher in ../share/applications) always
    // uses the per-user data folder, even when root could write beside it.
    static AppFolder detect(const QString &programDir);

    QString dir() const { return m_dir; }
    QString dataDir() const { return m_dir + QStringLiteral("/data"); }
    QString presetsPath() const { return m_dir + QStringLiteral("/HTMLPresets.dat"); }
    QString autoFillPath() const { return m_dir + QStringLiteral("/AutoFillText.txt"); }
    QString picturesDir() const { return m_dir + QStringLiteral("/pictures"); }
    QString labelLayoutsPath() const { return m_dir + QStringLiteral("/LabelLayouts.json"); }
    QString savedSearchesPath() const { return m_dir + QStringLiteral("/SavedSearches.txt"); }

private:
    QString m_dir;
};

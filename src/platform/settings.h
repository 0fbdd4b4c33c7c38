// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The per-user settings store: application "Vondle", sections and keys, text values.
#include <QString>

#include <functional>
#include <memory>

class QSettings;
class QTemporaryFile;

class Settings {
public:
    // The user's own store.
    Settings();
    // A store kept in the given INI file (tests).
    explicit Settings(const QString &iniFile);
    ~Settings();

    QString read(const QString &section, const QString &key, const QString &defaultValue) const;
    void write(const QString &section, const QString &key, const QString &value);
    void removeSection(const QString &section);
    bool contains(const QString &section, const QString &key) const;
    // Number of keys stored in a section.
    int keyCount(const QString &section) const;
    // Writes what changed. The file is replaced whole only by a copy that
    // reads back as what is held; any failure leaves the old file whole and
    // gives false.
    bool sync();
    // Called with the file's name when a save fails, once until one succeeds
    // (the program tells the user; the values stay held and go out later).
    void setSaveFailedHandler(std::function<void(const QString &file)> handler) { m_saveFailed = std::move(handler); }
    // What the user is told then: the values go out with the next change, or,
    // for a file that could not be read (never replaced), not at all.
    QString saveFailedText() const;

    // Booleans as True/False or a number (non-zero is true); anything else gives the default.
    bool readBool(const QString &section, const QString &key, bool defaultValue) const;
    void writeBool(const QString &section, const QString &key, bool value);
    // Plain decimal; a value that does not convert gives the default.
    int readInt(const QString &section, const QString &key, int defaultValue) const;
    void writeInt(const QString &section, const QString &key, int value);

    QString fileName() const;
    // The file the store is kept in (fileName() names the private copy
    // QSettings works on); backups and restores take this one.
    QString filePath() const { return m_path; }
    // Why the file was not read when the store was opened (not a regular
    // file, too large, unreadable), empty when it was or there was none. Such
    // a file is never replaced: every save then fails.
    QString readProblem() const { return m_readProblem; }
    // Reads the file again, dropping what is held (after a restore put a new
    // file there). False, with readProblem() saying why, when it cannot be read.
    bool reload();
    // Removes the scratch files that saves of this file cut short by a crash
    // left beside it (never the copy in use now); only while no other copy
    // of the program can be saving it.
    void removeStaleScratch() const;

private:
    void openShadow(const QString &file);
    bool save();
    void rebuildShadow();

    // QSettings works on a private copy (a write it cannot see failing
    // would otherwise cut the user's file); sync checks it and moves it in.
    std::unique_ptr<QTemporaryFile> m_shadow;
    std::unique_ptr<QSettings> m_settings;
    QString m_path;
    QString m_readProblem;
    QByteArray m_written;
    std::function<void(const QString &)> m_saveFailed;
    bool m_failureTold = false;
};

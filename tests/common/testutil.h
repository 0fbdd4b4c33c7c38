// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers shared by the test executables.
#include "catalogue/taperecord.h"

#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include <functional>

// A recorded tape with the given index number and label (7" reel, 1800 ft,
// 3 3/4 ips, 45 min); other fields can be changed on the result.
TapeRecord testTape(const QString &indexNumber, const QString &label = QString());

// Makes "<programDir>/data/ReelData.*" holding the tapes as records 1, 2, …;
// the record numbers listed in deleted are then marked deleted. With purged set
// the store is purged afterwards (clearing the "modified" marks; deleted
// records are then gone and the survivors renumbered). Returns an empty text,
// or the message of the store call that failed.
QString buildTestStore(const QString &programDir, const QList<TapeRecord> &tapes, const QList<int32_t> &deleted = {},
                       bool purged = false);

// The bytes of a file, or "<missing>" when it cannot be read.
QByteArray readTestFile(const QString &path);
// Writes a file of the test's own, failing the test when it cannot.
void writeTestFile(const QString &path, const QByteArray &bytes);

// What a run of the program gave; exitCode -1 when it did not end in time
// or ended on a signal.
struct ProgramRun {
    int exitCode = -1;
    QString out, err;
};
// Runs program with the folder home as its home, settings, data and runtime
// folder (so its single-instance guard is the test's own), with no display,
// in the C.UTF-8 locale; extra entries are added to that environment.
ProgramRun runProgram(const QString &program, const QString &home, const QStringList &arguments,
                      const QProcessEnvironment &extra = {}, int timeoutMs = 60000);

// The program's own user may still write to a folder whose write bits are off.
bool runningAsRoot();

// Runs fn in a forked child as an unprivileged user (nobody, 65534) when the
// suite runs as root, as itself otherwise, and returns what fn returned, or
// "<child failed>". Folders the child must reach need modes that let it in.
QByteArray runUnprivileged(const std::function<QByteArray()> &fn);

// Runs fn in a forked child and returns what it returned, or "<hung>" when it
// has not finished within the given seconds (the child is then killed), or
// "<child failed>". A guard for calls that could block for ever, with no
// claim on how fast they are.
QByteArray runWithWatchdog(const std::function<QByteArray()> &fn, int seconds);

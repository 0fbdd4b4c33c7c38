// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzzsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace fuzz {
namespace {

// Null until setUp() has run. scratch() and clearScratch() use it unchecked, so neither may be
// called earlier.
std::unique_ptr<QTemporaryDir> g_scratch;

void quiet(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Warnings about damaged input are expected by the thousand; only fatal ones matter.
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        std::abort();
    }
}

} // namespace

void setUp(int *argc, char ***argv, std::initializer_list<const char *> caps)
{
    // Static because *argv is left pointing into this vector after the function returns. The same
    // goes for dict, whose bytes args holds by pointer.
    static std::vector<char *> args;
    args.push_back((*argv)[0]);
    for (const char *cap : caps)
        args.push_back(const_cast<char *>(cap));
#ifdef VONDLE_FUZZ_DICT
    static QByteArray dict = QByteArray("-dict=") + VONDLE_FUZZ_DICT;
    args.push_back(dict.data());
#endif
    for (int i = 1; i < *argc; ++i)
        args.push_back((*argv)[i]);
    // The closing null is not counted in argc: without a dictionary, the program name, three caps
    // and no other flags make five entries and an argc of 4.
    args.push_back(nullptr);
    *argc = int(args.size() - 1);
    *argv = args.data();

    qInstallMessageHandler(quiet);
    static int appArgc = 1;
    // Qt gets an argument list of its own with the program name alone, so the fuzzer's flags do
    // not reach it. It is static since QCoreApplication goes on referring to it.
    static char *appArgv[] = {args[0], nullptr};
    static QCoreApplication app(appArgc, appArgv);
    g_scratch = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/vondle-fuzz-XXXXXX"));
    if (!g_scratch->isValid()) {
        std::fprintf(stderr, "no scratch folder under %s\n", qPrintable(QDir::tempPath()));
        std::exit(2);
    }
}

QString scratch()
{
    return g_scratch->path();
}

void clearScratch()
{
    QDir dir(g_scratch->path());
    for (const QString &name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QString path = dir.filePath(name);
        // isDir() follows links, so a link to a folder is told apart here: only the link is
        // removed, not what it points to.
        if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    }
}

void writeFile(const QString &path, QByteArrayView bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes.data(), bytes.size()) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(2);
    }
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // A missing file and an empty one both give an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void failed(const char *what, const char *file, int line)
{
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, what);
    std::abort();
}

} // namespace fuzz

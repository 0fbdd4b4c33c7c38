// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/storedamage.h"

#include "files/safefile.h"
#include "platformwidgets/prompter.h"

#include <QCoreApplication>
#include <QDir>

#include <utility>

// The names the repair's copies take; an earlier damaged copy keeps its own.
static QString copiesLine(const RecordStore &store)
{
    const StoreDamage &d = store.damage();
    QStringList copies;
    // Stays true as long as every copy would simply be its path plus ".damaged". One name that
    // differs is enough to switch the text from the general sentence to a list of the full copy
    // paths.
    bool plain = true;
    for (const auto &[path, missing] :
         {std::pair{store.infoPath(), d.infoMissing}, std::pair{store.indexPath(), d.indexMissing},
          std::pair{store.dataPath(), d.dataMissing}}) {
        // A missing file has nothing to copy, so it neither appears in the list nor affects the
        // choice of sentence.
        if (missing)
            continue;
        const QString copy = damagedCopyName(path);
        plain = plain && copy == path + QStringLiteral(".damaged");
        copies << QDir::toNativeSeparators(copy);
    }
    if (plain)
        return QCoreApplication::translate(
            "StoreDamage",
            "Before the repair each file is copied, as found, beside it (its name ending in \".damaged\").");
    return QCoreApplication::translate("StoreDamage", "Before the repair each file is copied, as found, to: %1")
        .arg(copies.join(QStringLiteral(", ")));
}

// Builds the box text in three parts: what was found in each file, what the repair would do about
// it, and the question. It only reads the damage record of the store, so open() must have filled
// that in first.
QString storeDamageText(const RecordStore &store)
{
    const StoreDamage &d = store.damage();
    auto line = [](const QString &path, const QString &what) { return path + QStringLiteral(": ") + what; };
    QStringList lines;
    lines << QCoreApplication::translate("StoreDamage",
                                         "The catalogue's files are damaged. Nothing has been changed yet.")
          << QString();
    // The order of the tests matters: missing comes first, then a negative count, which stands for
    // counts that could not be read. Only a count of 0 or more is shown as a number.
    if (d.infoMissing)
        lines << line(store.infoPath(), QCoreApplication::translate("StoreDamage", "missing"));
    else if (d.counted < 0)
        lines << line(store.infoPath(), QCoreApplication::translate("StoreDamage", "the tape counts cannot be read"));
    else
        lines << line(store.infoPath(), QCoreApplication::translate("StoreDamage", "tapes counted: %1").arg(d.counted));
    // The entry count and the cut tail are separate facts: an index that ends in the middle of an
    // entry shows its count followed by the note about the part.
    if (d.indexMissing)
        lines << line(store.indexPath(), QCoreApplication::translate("StoreDamage", "missing"));
    else
        lines << line(
            store.indexPath(),
            QCoreApplication::translate("StoreDamage", "index entries: %1").arg(d.indexEntries)
                + (d.indexCut ? QCoreApplication::translate("StoreDamage", ", then part of an entry") : QString()));
    if (d.dataMissing)
        lines << line(store.dataPath(), QCoreApplication::translate("StoreDamage", "missing"));
    else
        lines << line(
            store.dataPath(),
            QCoreApplication::translate("StoreDamage", "tapes: %1").arg(d.dataRecords)
                + (d.dataCut ? QCoreApplication::translate("StoreDamage", ", then part of a tape") : QString()));
    if (d.deletedMismatch())
        lines << QCoreApplication::translate("StoreDamage",
                                             "Tapes counted as deleted: %1, but marked deleted in the index: %2, "
                                             "which the repair counts")
                     .arg(d.deletedCounted)
                     .arg(d.deletedMarked);
    if (d.strangeFlags > 0)
        lines << QCoreApplication::translate("StoreDamage",
                                             "Index entries with flags no version writes, which the repair reads as "
                                             "deleted where the flag is not 0: %1")
                     .arg(d.strangeFlags);
    // The empty line divides the findings from the repair's effects. Each effect below is listed
    // only when its number is above 0.
    lines << QString();
    if (d.restored() > 0)
        lines << QCoreApplication::translate("StoreDamage",
                                             "Tapes without an index entry, which the repair brings back: %1")
                     .arg(d.restored());
    if (d.dropped() > 0)
        lines << QCoreApplication::translate("StoreDamage",
                                             "Index entries without tape data, which the repair removes: %1")
                     .arg(d.dropped());
    if (d.missing() > 0)
        lines << QCoreApplication::translate("StoreDamage",
                                             "Tapes counted but in neither file, which cannot be recovered: %1")
                     .arg(d.missing());
    // The total comes from the tapes found in the data file, not from the counted number. This
    // agrees with the lines above: tapes without an entry are brought back, and entries without
    // tape data are removed.
    lines << QCoreApplication::translate("StoreDamage", "Tapes in the repaired catalogue: %1").arg(d.dataRecords)
          << QString() << copiesLine(store)
          << QCoreApplication::translate("StoreDamage",
                                         "Choose OK to repair now, or Cancel to leave the files as they are.");
    return lines.join(QStringLiteral("\r\n"));
}

// The store's files are repaired only on the path through the box. The caller gets a single
// result, from the first open, or from the repair when one was agreed to.
DbResult openStoreAfterDamageCheck(RecordStore &store, Prompter &prompter, QWidget *parent)
{
    const DbResult r = store.open();
    // Success and every error other than damage go straight back to the caller without a question.
    if (r.number != DbErrDamaged)
        return r;
    const PromptAnswer a = prompter.message(parent, QCoreApplication::translate("StoreDamage", "Damaged Catalogue"),
                                            storeDamageText(store), PromptIcon::Warning, PromptButtons::OkCancel);
    // Any answer but OK returns the damage result of the first open, so the caller still sees a
    // failure and must not use the store as open.
    if (a != PromptAnswer::Ok)
        return r;
    // The repair can fail too; its own result then replaces the damage result.
    return store.repairAndOpen();
}

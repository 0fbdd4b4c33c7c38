// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/duplicateindex.h"

#include "catalogue/cp1252.h"
#include "catalogue/taperecord.h"
#include "cataloguewidgets/tapelist.h"
#include "platformwidgets/prompter.h"
#include "prefs/appcontext.h"
#include "store/recordstore.h"

#include <QCoreApplication>

#include <vector>

namespace {
bool sameIndex(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}
} // namespace

int32_t liveTapeWithIndex(RecordStore &store, const TapeList *mainList, const QString &index, int32_t except)
{
    const QString wanted = trimSpaces(index);
    if (wanted.isEmpty())
        return 0;
    // The main list shows live tapes only; holding them all, it is the answer.
    if (mainList && mainList->count() == store.recordCount(NonDeleted)) {
        const TapeListModel &model = *mainList->tapeModel();
        const qsizetype length = toCp1252(wanted).size();
        for (int i = 0; i < model.count(); ++i) {
            const ListedTape &t = model.listedTape(i);
            // Most rows differ in length already; only those that do not are decoded.
            if (t.indexLength != length || t.recordNumber == except)
                continue;
            const QByteArrayView bytes = model.indexBytes(i);
            if (sameIndex(fromCp1252(bytes.data(), int(bytes.size())), wanted))
                return t.recordNumber;
        }
        return 0;
    }
    // Otherwise the store is asked: flags in blocks, and only each record's head.
    const int32_t total = store.recordCount(Total);
    constexpr int32_t Block = 4096;
    std::vector<int16_t> deleted(static_cast<size_t>(Block));
    char head[TapeOffsets::indexNumber + IndexNumberWidth];
    for (int32_t first = 1; first <= total; first += Block) {
        const int32_t count = qMin(Block, total - first + 1);
        if (!store.retrieveDeletedFlags(deleted.data(), first, count).ok())
            return 0;
        for (int32_t k = 0; k < count; ++k) {
            const int32_t n = first + k;
            if (n == except || deleted[size_t(k)] == -1)
                continue;
            if (!store.retrieveRecordPart(head, sizeof head, n).ok())
                continue;
            const QString text = trimSpaces(fromCp1252(head + TapeOffsets::indexNumber, IndexNumberWidth));
            if (sameIndex(text, wanted))
                return n;
        }
    }
    return 0;
}

QString duplicateIndexQuestion(const QString &index, bool adding)
{
    return adding ? QCoreApplication::translate("TapeEditor", "A tape with Index# %1 already exists. Add it anyway?")
                        .arg(trimSpaces(index))
                  : QCoreApplication::translate("TapeEditor", "A tape with Index# %1 already exists. Save it anyway?")
                        .arg(trimSpaces(index));
}

bool confirmDuplicateIndex(AppContext &ctx, QWidget *parent, const TapeList *mainList, const QString &index,
                           int32_t except, bool adding)
{
    // A tape saved with the number it already had was asked about when it got it.
    const char *image = nullptr;
    if (!adding && except > 0 && ctx.store.retrieveRecordView(image, except).ok()
        && sameIndex(trimSpaces(fromCp1252(image + TapeOffsets::indexNumber, IndexNumberWidth)), trimSpaces(index)))
        return true;
    if (liveTapeWithIndex(ctx.store, mainList, index, except) == 0)
        return true;
    return ctx.prompter.message(parent, QString(), duplicateIndexQuestion(index, adding), PromptIcon::Question,
                                PromptButtons::YesNo)
        == PromptAnswer::Yes;
}

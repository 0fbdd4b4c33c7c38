// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/bulkedit.h"

// Tests whether a value is there, not what it is: speed 0, an empty source mask or blank set to
// false still count as a change.
bool BulkEdit::empty() const
{
    return !speed && !reelDiameter && !trackFormat && !tapeCondition && !audioQuality && !recordingSources && !blank
        && appendedComment.isEmpty();
}

bool BulkEdit::applyTo(TapeRecord &record) const
{
    if (speed)
        record.speed = *speed;
    if (reelDiameter)
        record.reelDiameter = *reelDiameter;
    if (trackFormat)
        record.trackFormat = *trackFormat;
    if (tapeCondition)
        record.tapeCondition = *tapeCondition;
    if (audioQuality)
        record.audioQuality = *audioQuality;
    if (recordingSources)
        record.recordingSources = *recordingSources;
    if (blank)
        record.blank = *blank;
    if (appendedComment.isEmpty())
        return true;
    // The field is counted with each line break as CR LF, as it is stored.
    QString text = record.comments.isEmpty() ? appendedComment : QStringLiteral("\r\n") + appendedComment;
    const qsizetype room = CommentsWidth - record.comments.size();
    const bool fits = text.size() <= room;
    if (!fits) {
        // room is negative when the comments are already over the limit, hence the 0. With room 1,
        // "\r\nab" is cut to "\r" and then to nothing.
        text.truncate(qMax<qsizetype>(0, room));
        // Half a line break would not read back as one.
        if (text.endsWith(QLatin1Char('\r')))
            text.chop(1);
    }
    record.comments += text;
    return fits;
}

// Has to be taken before applyTo(), while the old values still stand.
BulkEditBefore BulkEditBefore::of(const TapeRecord &record)
{
    return {static_cast<const TapeFields &>(record), record.comments.size()};
}

// Puts back the TapeFields part, then cuts off whatever was added after the old end.
void BulkEditBefore::restore(TapeRecord &record) const
{
    static_cast<TapeFields &>(record) = fields;
    record.comments.truncate(commentsLength);
}

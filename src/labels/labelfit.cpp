// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/labelfit.h"

#include <algorithm>
#include <cmath>

namespace {

// A sum of widths may come out a hair over the width it was measured against.
constexpr double Slack = 1e-9;

// A text exactly as wide as the line fits. Shrinking, wrapping and cutting share this test, so
// they agree at the limit.
bool fits(const QString &text, const LabelFont &font, double width, const TextMeasure &measure)
{
    return measure.width(text, font) <= width + Slack;
}

// The ellipsis is added even when length covers the whole text.
QString withEllipsis(const QString &text, qsizetype length)
{
    // Never split a surrogate pair.
    if (length > 0 && length < text.size() && text.at(length - 1).isHighSurrogate())
        --length;
    // Spaces before the cut go, so "Side one" cut to 5 characters gives "Side…" without a space
    // before the ellipsis.
    qsizetype end = length;
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end) + Ellipsis;
}

// An infinite size would never step down, and the shrinking loops would not end.
double startSize(const LabelFont &font)
{
    return std::isfinite(font.pointSize) && font.pointSize > 0 ? font.pointSize : 1.0;
}

} // namespace

QString cutToWidth(const QString &text, const LabelFont &font, double width, const TextMeasure &measure)
{
    // Once the bare ellipsis fits, a cut to 0 characters is a valid result, which is where the
    // search starts.
    if (!fits(QString(Ellipsis), font, width, measure))
        return {};
    qsizetype lo = 0, hi = text.size();
    // Binary search: a cut to lo fits, cuts longer than hi are ruled out. mid rounds up, since
    // with lo 3 and hi 4 rounding down would give 3 again and again.
    while (lo < hi) {
        const qsizetype mid = (lo + hi + 1) / 2;
        if (fits(withEllipsis(text, mid), font, width, measure))
            lo = mid;
        else
            hi = mid - 1;
    }
    return withEllipsis(text, lo);
}

FittedText fitLine(const QString &text, const LabelFont &font, double width, double minimumSize,
                   const TextMeasure &measure)
{
    FittedText r;
    double size = startSize(font);
    // A font already below the minimum keeps its size; it is not enlarged.
    const double smallest = std::min(minimumSize, size);
    r.pointSize = size;
    if (text.isEmpty())
        return r;
    // The last step is clamped: from 10 with a minimum of 7.2 the sizes run 10, 9.5 and so on to
    // 7.5, then 7.2.
    while (!fits(text, font.withSize(size), width, measure) && size > smallest)
        size = std::max(smallest, size - FitStep);
    r.pointSize = size;
    // The loop also ends at the smallest size with the text still too wide, hence the second test.
    if (fits(text, font.withSize(size), width, measure)) {
        r.text = text;
        return r;
    }
    r.text = cutToWidth(text, font.withSize(size), width, measure);
    r.cut = true;
    return r;
}

QStringList wrapText(const QString &text, const LabelFont &font, double width, const TextMeasure &measure, int maxLines)
{
    QStringList lines;
    // A negative maxLines never counts as full.
    auto full = [&] { return maxLines >= 0 && lines.size() > maxLines; };
    QString paragraph;
    auto flush = [&] {
        QString line;
        for (const QString &word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (full())
                return;
            const QString joined = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (fits(joined, font, width, measure)) {
                line = joined;
                continue;
            }
            // The pending line is closed before the word is tried on a line of its own.
            if (!line.isEmpty())
                lines.append(line);
            line.clear();
            if (fits(word, font, width, measure))
                line = word;
            else
                lines.append(cutToWidth(word, font, width, measure));
        }
        // A paragraph without words adds an empty line, which keeps blank lines inside the text.
        if (!full())
            lines.append(line);
    };
    for (qsizetype i = 0; i < text.size() && !full(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0x0C)) {
            // CR LF is one break, not two.
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            flush();
            paragraph.clear();
        } else {
            paragraph += c.isSpace() ? QLatin1Char(' ') : c;
        }
    }
    if (!full())
        flush();
    // Blank lines at the end would only take up height.
    while (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

FittedBlock fitBlock(const QString &text, const LabelFont &font, double width, double height, double minimumSize,
                     const TextMeasure &measure)
{
    FittedBlock r;
    double size = startSize(font);
    const double smallest = std::min(minimumSize, size);
    for (;;) {
        const LabelFont f = font.withSize(size);
        const double lh = measure.lineHeight(f);
        // Whole lines only: 20 mm at 4 mm a line is 5. The small addition keeps a quotient a hair
        // under 5 from becoming 4.
        const int room = lh > 0 ? int(std::floor(height / lh + 1e-9)) : 0;
        r.pointSize = size;
        // Wrapped anew at each size, as smaller letters break the lines elsewhere.
        r.lines = wrapText(text, f, width, measure, std::max(room, 0));
        if (r.lines.size() <= room)
            return r;
        if (size <= smallest) {
            r.cut = true;
            r.lines = r.lines.mid(0, std::max(room, 0));
            // The last line kept gets the ellipsis even if it fits, because text after it was
            // dropped.
            if (!r.lines.isEmpty())
                r.lines.last() = cutToWidth(r.lines.constLast(), f, width, measure);
            return r;
        }
        size = std::max(smallest, size - FitStep);
    }
}

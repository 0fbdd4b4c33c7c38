// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewing/pagelayout.h"

#include <QCoreApplication>
#include <cmath>

// Turns a text into positioned drawing calls on a PrinterDevice, page by page. Two functions
// derive the limits from the device's printable area, one measuring from the paper's corner and
// the other from the printable area's corner. layOutPages hands the chosen rules to a Layout
// object that lives for one run. The run sets the font and measures it first, because line height
// and tab width depend on it, then alternates between a word and the control characters behind it.
// Pen position and page number are shared state: a line break that reaches the bottom limit starts
// a page, and that puts the pen back at the top left.
PageLayoutRules previewLayoutRules(const PrinterDevice &device, double marginLeft, double marginTop, double marginRight,
                                   double marginBottom)
{
    const UnprintableMargins strip = unprintableMargins(device);
    const QPointF off = device.printableOffset();
    const QSizeF area = device.printableSize();
    PageLayoutRules r;
    r.left = marginLeft;
    r.top = marginTop;
    // The margin counts from the paper's edge but the sum starts at the printable edge, so the
    // unprintable strip comes off first: a margin of 720 with a strip of 240 ends text 480 inside
    // the printable area.
    r.rightLimit = off.x() + area.width() - (marginRight - strip.right);
    r.bottomLimit = off.y() + area.height() - (marginBottom - strip.bottom);
    r.breakAtBottomLimit = true;
    r.lineHeightText = QStringLiteral("QWERTY ");
    r.labelRight = off.x() + area.width();
    r.labelRightGap = 720;
    r.labelBottom = off.y() + area.height();
    return r;
}

// Here the origin is the corner of the printable area, so each strip is subtracted from its
// margin: with a left strip of 360 the pen starts at 1080, which is 1440 from the paper's edge.
PageLayoutRules printJobLayoutRules(const PrinterDevice &device)
{
    const UnprintableMargins strip = unprintableMargins(device);
    const QSizeF area = device.printableSize();
    const double leftMargin = 1440.0 - strip.left;
    const double rightMargin = 720.0 - strip.right;
    const double topMargin = 1440.0 - strip.top;
    const double bottomMargin = 1440.0 - strip.bottom;
    PageLayoutRules r;
    r.left = leftMargin;
    r.top = topMargin;
    r.rightLimit = area.width() - rightMargin;
    r.bottomLimit = area.height() - bottomMargin;
    r.breakAtBottomLimit = false;
    r.lineHeightText = QStringLiteral("0");
    r.labelRight = area.width();
    r.labelRightGap = rightMargin;
    r.labelBottom = area.height();
    return r;
}

namespace {

// Holds references to the device, rules and hooks, so they must outlive it. Page number and result
// are not reset by run, so an object serves one run.
class Layout {
public:
    Layout(PrinterDevice &device, const PageLayoutRules &rules, const PageLayoutHooks &hooks)
        : m_dev(device),
          m_rules(rules),
          m_hooks(hooks)
    {
    }

    PageLayoutResult run(const QString &text)
    {
        m_dev.setFont(m_rules.font.name, m_rules.font.size, m_rules.font.bold, m_rules.font.italic);
        m_lineHeight = m_dev.textHeight(m_rules.lineHeightText);
        m_zeroWidth = m_dev.textWidth(QStringLiteral("0"));
        m_spaceWidth = m_dev.textWidth(QStringLiteral(" "));
        // The device's first page is already open, so this only labels it and places the pen.
        startPage(false);

        const qsizetype n = text.size();
        qsizetype i = 0;
        QString word;
        while (i < n) {
            // For text that starts with a blank the word is still empty here, and the hook is
            // called all the same. Cancelling keeps what was drawn and the page count so far.
            if (m_hooks.beforeWord && !m_hooks.beforeWord(int(i + 1))) {
                m_result.cancelled = true;
                break;
            }
            const qsizetype start = i;
            while (i < n && text[i].unicode() > 32)
                ++i;
            word = text.mid(start, i - start);
            const double w = word.isEmpty() ? 0.0 : m_dev.textWidth(word);
            if (w > m_rules.rightLimit - m_rules.left) {
                drawBroken(word); // no line holds it: it would run off the paper
            } else {
                // Only words are checked against the right limit. Blanks may carry the pen past
                // it, and the next word then wraps.
                if (m_x + w > m_rules.rightLimit)
                    newLine();
                if (!word.isEmpty()) {
                    m_dev.drawText(m_x, m_y, word);
                    m_x += w;
                }
            }
            while (i < n && text[i].unicode() <= 32) {
                switch (text[i].unicode()) {
                case 32:
                    m_dev.drawText(m_x, m_y, QStringLiteral(" "));
                    m_x += m_spaceWidth;
                    break;
                case 10: newLine(); break;
                case 9: tab(); break;
                case 12: startPage(true); break;
                // Ignoring the carriage return makes a CR LF pair count as one line break.
                default: // carriage return and other control characters
                    break;
                }
                ++i;
            }
        }
        return m_result;
    }

private:
    void startPage(bool isNew)
    {
        if (isNew) {
            m_dev.newPage();
            ++m_page;
        }
        const QString label = QCoreApplication::translate("PageLayout", "Page ") + QString::number(m_page + 1);
        const double lw = m_dev.textWidth(label);
        const double lh = m_dev.textHeight(label);
        m_dev.drawText(m_rules.labelRight - (lw + m_rules.labelRightGap), m_rules.labelBottom - lh, label);
        m_result.pages = m_page + 1;
        if (m_hooks.pageStarted)
            m_hooks.pageStarted(m_page, label);
        m_x = m_rules.left;
        m_y = m_rules.top;
    }

    // A word wider than a whole line fills the line to its end and goes on
    // on the next; at least one character a line, so it always ends.
    void drawBroken(QString word)
    {
        while (!word.isEmpty()) {
            // Binary search for the longest prefix that fits. If 3 of 5 letters fit, mid is 3 (lo
            // becomes 3), then 4 (hi becomes 3). Rounding mid up is what lets the loop end when hi
            // is lo + 1.
            qsizetype lo = 0, hi = word.size();
            while (lo < hi) {
                const qsizetype mid = (lo + hi + 1) / 2;
                if (m_x + m_dev.textWidth(word.left(mid)) <= m_rules.rightLimit)
                    lo = mid;
                else
                    hi = mid - 1;
            }
            // Never cut between the two halves of a surrogate pair.
            if (lo > 0 && lo < word.size() && word.at(lo - 1).isHighSurrogate())
                --lo;
            // Nothing fits in the rest of this line, so try again with a full one. With the pen
            // already at the left edge the next step forces a character out instead.
            if (lo == 0 && m_x > m_rules.left) {
                newLine();
                continue;
            }
            if (lo == 0)
                lo = word.at(0).isHighSurrogate() && word.size() > 1 ? 2 : 1;
            const QString piece = word.left(lo);
            m_dev.drawText(m_x, m_y, piece);
            m_x += m_dev.textWidth(piece);
            word.remove(0, lo);
            if (!word.isEmpty())
                newLine();
        }
    }

    void newLine()
    {
        m_x = m_rules.left;
        m_y += m_lineHeight;
        // With y exactly on the limit the preview starts a new page, while the print job still
        // sets that line.
        const bool full = m_rules.breakAtBottomLimit ? m_y >= m_rules.bottomLimit : m_y > m_rules.bottomLimit;
        if (full)
            startPage(true);
    }

    void tab()
    {
        if (m_zeroWidth <= 0)
            return;
        // Stops lie every ten widths of "0" from the left edge, and a tab always moves on: column
        // 7 goes to 10, column 10 to 20. The right limit is left to the next word.
        const double col = std::nearbyint((m_x - m_rules.left) / m_zeroWidth);
        const double next = col - std::fmod(col, 10.0) + 10.0;
        m_x = next * m_zeroWidth + m_rules.left;
    }

    PrinterDevice &m_dev;
    const PageLayoutRules &m_rules;
    const PageLayoutHooks &m_hooks;
    PageLayoutResult m_result;
    int m_page = 0;
    double m_x = 0, m_y = 0;
    double m_lineHeight = 0, m_zeroWidth = 0, m_spaceWidth = 0;
};

} // namespace

PageLayoutResult layOutPages(PrinterDevice &device, const QString &text, const PageLayoutRules &rules,
                             const PageLayoutHooks &hooks)
{
    return Layout(device, rules, hooks).run(text);
}

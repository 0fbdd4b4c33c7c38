// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/colorlabel.h"

#include "platformwidgets/colors.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

// Draws one bordered, filled cell with a single-line caption and turns mouse input into clicked
// and doubleClicked. Positions are worked out in twips: captionRect converts the current size and
// the font's measurements, runs captionOffset once per axis and rounds back to pixels for
// paintEvent. The setters store a value and ask for a repaint, so nothing is laid out in advance.
// saveState and loadState share their keys and defaults, and the constructor uses loadState to set
// the first values. m_pressed and m_afterDoubleClick carry the mouse state from one event to the
// next.
int captionOffset(int extentTwips, int captionTwips, int paddingTwips, int code)
{
    // Integer halving drops the remainder (toward zero, also for a caption
    // wider than the cell).
    const int centred = (extentTwips - captionTwips) / 2;
    const bool fits = extentTwips - 2 * paddingTwips >= captionTwips;
    // With an extent of 1500, a caption of 600 and a padding of 60, code 0 gives 450, code 1 gives
    // 60 and code 2 gives 840. A caption of 1400 exceeds the 1380 left between the paddings, so
    // codes 1 and 2 both give 50.
    switch (code) {
    case 0: return centred;
    case 1: return fits ? paddingTwips : centred;
    case 2: return fits ? extentTwips - captionTwips - paddingTwips : centred;
    default: return 0;
    }
}

namespace {

QFont defaultCaptionFont()
{
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(8.25);
    return f;
}

// 37 twips give 2 pixels and 38 give 3; an exact half cannot occur because 15 is odd.
int twipsToPixels(int twips)
{
    return qRound(double(twips) / TwipsPerPixel);
}

} // namespace

ColorLabel::ColorLabel(const QString &name, QWidget *parent) : QWidget(parent)
{
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    // Qt does not clear the background first with this attribute, so paintEvent has to cover the
    // whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(defaultCaptionFont());
    // An empty map gives every property its default. This has to follow setObjectName and setFont,
    // because the default caption and label font are read from them.
    loadState({});
}

uint32_t ColorLabel::defaultBackgroundColor() const
{
    return colorToRef(palette().color(QPalette::Active, QPalette::Base));
}

uint32_t ColorLabel::defaultTextColor() const
{
    return colorToRef(palette().color(QPalette::Active, QPalette::Text));
}

// The widget's own font() is left alone: it stays the default that saveState compares with and
// loadState falls back to.
void ColorLabel::setLabelFont(const QFont &font)
{
    m_labelFont = font;
    update();
}

void ColorLabel::setCaption(const QString &caption)
{
    m_caption = caption;
    // The caption box is sized to its text, so a new text needs a new place.
    update();
}

void ColorLabel::setVerticalAlignment(int32_t code)
{
    m_verticalAlignment = code;
    update();
}

void ColorLabel::setAlignment(int32_t code)
{
    m_alignment = code;
    update();
}

void ColorLabel::setBackgroundColor(uint32_t color)
{
    m_bgColor = color;
    update();
}

void ColorLabel::setTextColor(uint32_t color)
{
    m_textColor = color;
    update();
}

void ColorLabel::setBorderColor(uint32_t color)
{
    m_borderColor = color;
    update();
}

// The widest 16-bit value times 15 fits easily in 32 bits; 4 pixels are stored as 60 twips.
void ColorLabel::setCellPadding(int16_t pixels)
{
    m_paddingTwips = int32_t(pixels) * TwipsPerPixel;
    update();
}

void ColorLabel::setSelection(bool on)
{
    m_selection = on;
    update();
}

QVariantMap ColorLabel::saveState() const
{
    QVariantMap state;
    if (m_labelFont != font())
        state.insert(QStringLiteral("LabelFont"), m_labelFont);
    // An emptied caption differs from a non-empty name and is stored; loadState tests isValid
    // rather than emptiness, so it comes back empty.
    if (m_caption != objectName())
        state.insert(QStringLiteral("Caption"), m_caption);
    if (m_verticalAlignment != 0)
        state.insert(QStringLiteral("VerticalAlignment"), m_verticalAlignment);
    if (m_alignment != 0)
        state.insert(QStringLiteral("Alignment"), m_alignment);
    if (m_bgColor != defaultBackgroundColor())
        state.insert(QStringLiteral("BGColor"), m_bgColor);
    if (m_textColor != defaultTextColor())
        state.insert(QStringLiteral("TextColor"), m_textColor);
    if (m_borderColor != DefaultBorderColor)
        state.insert(QStringLiteral("BorderColor"), m_borderColor);
    if (m_paddingTwips != 0)
        state.insert(QStringLiteral("CellPadding"), m_paddingTwips);
    if (m_selection)
        state.insert(QStringLiteral("Selection"), true);
    return state;
}

void ColorLabel::loadState(const QVariantMap &state)
{
    // A value of the wrong type falls back to the default rather than to zero.
    auto num = [&state](const char *key, qlonglong def) -> qlonglong {
        const QVariant v = state.value(QLatin1String(key));
        bool ok = false;
        // A missing key yields an invalid QVariant, whose conversion fails as well, so absent and
        // unusable values take the same path.
        const qlonglong n = v.toLongLong(&ok);
        return ok ? n : def;
    };
    const QVariant f = state.value(QStringLiteral("LabelFont"));
    m_labelFont = f.metaType().id() == QMetaType::QFont ? f.value<QFont>() : font();
    const QVariant c = state.value(QStringLiteral("Caption"));
    m_caption = c.isValid() ? c.toString() : objectName();
    m_verticalAlignment = int32_t(num("VerticalAlignment", 0));
    m_alignment = int32_t(num("Alignment", 0));
    m_bgColor = uint32_t(num("BGColor", defaultBackgroundColor()));
    m_textColor = uint32_t(num("TextColor", defaultTextColor()));
    m_borderColor = uint32_t(num("BorderColor", DefaultBorderColor));
    // Stored in twips; keep it to what the 16-bit pixel property can express.
    m_paddingTwips
        = int32_t(qBound<qlonglong>(-32768LL * TwipsPerPixel, num("CellPadding", 0), 32767LL * TwipsPerPixel));
    const QVariant s = state.value(QStringLiteral("Selection"));
    m_selection = s.isValid() && s.toBool();
    update();
}

QSize ColorLabel::sizeHint() const
{
    const QFontMetrics fm(m_labelFont);
    return QSize(fm.horizontalAdvance(m_caption) + 4, fm.height() + 4);
}

// Laid out from the current size on every use, so a size that Qt has not yet
// reported to a hidden control is still honoured.
QRect ColorLabel::captionRect() const
{
    const QFontMetrics fm(m_labelFont);
    const int w = fm.horizontalAdvance(m_caption);
    const int h = fm.height();
    // For a cell 100 pixels wide, a caption of 40, a padding of 60 twips and code 2, x is 1500 -
    // 600 - 60 = 840 twips, which is pixel 56.
    const int x = captionOffset(width() * TwipsPerPixel, w * TwipsPerPixel, m_paddingTwips, m_alignment);
    const int y = captionOffset(height() * TwipsPerPixel, h * TwipsPerPixel, m_paddingTwips, m_verticalAlignment);
    return QRect(twipsToPixels(x), twipsToPixels(y), w, h);
}

void ColorLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect all = rect();
    // Border one pixel inside the edge, filled in between.
    p.fillRect(all, colorFromRef(m_borderColor));
    p.fillRect(all.adjusted(1, 1, -1, -1), colorFromRef(m_bgColor));

    if (m_selection) {
        const QColor hl = palette().color(QPalette::Active, QPalette::Highlight);
        // Half the shorter side is the limit, so opposite bands never overlap: a cell 5 pixels
        // high gets bands of 2. The side bands start below the top one and end above the bottom
        // one.
        const int t = qMin(3, qMin(all.width(), all.height()) / 2);
        p.fillRect(QRect(0, 0, all.width(), t), hl);
        p.fillRect(QRect(0, all.height() - t, all.width(), t), hl);
        p.fillRect(QRect(0, t, t, all.height() - 2 * t), hl);
        p.fillRect(QRect(all.width() - t, t, t, all.height() - 2 * t), hl);
    }

    // Drawn last: a caption close to the edge stays readable over the frame.
    p.setFont(m_labelFont);
    p.setPen(colorFromRef(m_textColor));
    p.drawText(captionRect(), Qt::AlignCenter | Qt::TextSingleLine, m_caption);
}

void ColorLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    event->accept();
}

void ColorLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = m_pressed && event->button() == Qt::LeftButton;
    m_pressed = false;
    event->accept();
    // The release that ends a double-click belongs to the double-click, not to another click.
    if (m_afterDoubleClick) {
        m_afterDoubleClick = false;
        return;
    }
    // Dragging off the cell before letting go cancels the click.
    if (wasPressed && rect().contains(event->position().toPoint()))
        emit clicked();
}

// Qt sends this in place of the second press, so a double-click yields clicked, then
// doubleClicked, and the flag set here swallows the last release.
void ColorLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = true;
    m_afterDoubleClick = true;
    emit doubleClicked();
}

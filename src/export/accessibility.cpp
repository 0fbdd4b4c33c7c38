// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/accessibility.h"

#include "export/colorlabel.h"
#include "export/styledialog.h"

#include <QCoreApplication>

// Describes the colour swatch and the colour label to assistive technology such as screen readers.
// Qt asks exportAccessibleFactory for a wrapper around a widget and then queries it for texts,
// state and actions; pressing through it emits the widget's clicked signal, so the same listeners
// run as for a click. Colours hold red in the low byte and are reordered for reading: 0x0000FF
// becomes #FF0000.
QString colorRefName(uint32_t color)
{
    const uint32_t rgb = ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
    return QLatin1Char('#') + QStringLiteral("%1").arg(rgb, 6, 16, QLatin1Char('0')).toUpper();
}

ColorSwatchAccessible::ColorSwatchAccessible(ColorSwatch *swatch) : QAccessibleWidget(swatch, QAccessible::Button) { }

ColorSwatch *ColorSwatchAccessible::swatch() const
{
    // The cast holds because the constructor takes nothing but a ColorSwatch.
    return static_cast<ColorSwatch *>(widget());
}

QString ColorSwatchAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Value: return colorRefName(swatch()->color());
    case QAccessible::Description: return QCoreApplication::translate("ColorSwatch", "Chooses another colour");
    default:
        // The name comes from the caption the swatch is the buddy of.
        return QAccessibleWidget::text(t);
    }
}

QStringList ColorSwatchAccessible::actionNames() const
{
    // Press comes first and the actions of the base class stay available.
    return QStringList(pressAction()) + QAccessibleWidget::actionNames();
}

void ColorSwatchAccessible::doAction(const QString &action)
{
    if (action == pressAction())
        emit swatch()->clicked();
    else
        QAccessibleWidget::doAction(action);
}

ColorLabelAccessible::ColorLabelAccessible(ColorLabel *cell) : QAccessibleWidget(cell, QAccessible::Cell) { }

ColorLabel *ColorLabelAccessible::cell() const
{
    return static_cast<ColorLabel *>(widget());
}

QString ColorLabelAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        // A name set on the widget wins over the caption.
        return widget()->accessibleName().isEmpty() ? cell()->caption() : widget()->accessibleName();
    case QAccessible::Value:
        return QCoreApplication::translate("ColorLabel", "Text %1 on %2")
            .arg(colorRefName(cell()->textColor()), colorRefName(cell()->backgroundColor()));
    default: return QAccessibleWidget::text(t);
    }
}

QAccessible::State ColorLabelAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.selectable = true;
    // Reads the label's current selection at each query, so no copy has to be kept in step.
    s.selected = cell()->selection();
    return s;
}

QStringList ColorLabelAccessible::actionNames() const
{
    return QStringList(pressAction()) + QAccessibleWidget::actionNames();
}

void ColorLabelAccessible::doAction(const QString &action)
{
    if (action == pressAction())
        emit cell()->clicked();
    else
        QAccessibleWidget::doAction(action);
}

// Returns a new wrapper, which Qt then owns. Null for other classes lets Qt try its remaining
// factories.
QAccessibleInterface *exportAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("ColorSwatch"))
        if (auto *s = qobject_cast<ColorSwatch *>(object))
            return new ColorSwatchAccessible(s);
    if (className == QLatin1String("ColorLabel"))
        if (auto *c = qobject_cast<ColorLabel *>(object))
            return new ColorLabelAccessible(c);
    return nullptr;
}

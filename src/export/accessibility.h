// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What screen readers learn of the style dialog's own controls: a colour
// swatch is a button named by its caption whose value is its colour; a sample
// cell is a selectable cell named by its text.
#include <QAccessibleWidget>

class ColorSwatch;
class ColorLabel;

// The colour as a screen reader says it: "#RRGGBB" of a COLORREF (0x00BBGGRR).
QString colorRefName(uint32_t color);

class ColorSwatchAccessible : public QAccessibleWidget {
public:
    explicit ColorSwatchAccessible(ColorSwatch *swatch);
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString &action) override;

private:
    ColorSwatch *swatch() const;
};

class ColorLabelAccessible : public QAccessibleWidget {
public:
    explicit ColorLabelAccessible(ColorLabel *cell);
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &action) override;

private:
    ColorLabel *cell() const;
};

// For QAccessible::installFactory.
QAccessibleInterface *exportAccessibleFactory(const QString &className, QObject *object);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Creating named controls: every control carries its own name as its
// objectName, so tests and screenshots find it.
#include <QBoxLayout>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QVector>

// A push button, added to the layout when one is given. Buttons are not
// auto-default unless asked, so Enter reaches the window's default button.
inline QPushButton *namedButton(QWidget *parent, const QString &name, const QString &caption,
                                QBoxLayout *layout = nullptr, bool autoDefault = false)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(autoDefault);
    if (layout)
        layout->addWidget(b);
    return b;
}

// A caption as a screen reader says it: without the mnemonic's "&" ("&&" is one "&").
inline QString plainCaption(const QString &caption)
{
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&') && ++i >= caption.size())
            break;
        out += caption.at(i);
    }
    return out;
}

// A control array: one control per caption, named "<name>_<index>".
template <class Control>
QVector<Control *> namedControlArray(const QString &name, const QStringList &captions, QWidget *parent)
{
    QVector<Control *> controls;
    controls.reserve(captions.size());
    for (int i = 0; i < captions.size(); ++i) {
        auto *c = new Control(captions[i], parent);
        c->setObjectName(name + QLatin1Char('_') + QString::number(i));
        controls.append(c);
    }
    return controls;
}

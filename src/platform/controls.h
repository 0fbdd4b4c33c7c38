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

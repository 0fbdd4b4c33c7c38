// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/entrywidgets.h"

#include "catalogue/taperecord.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPalette>
#include <QRadioButton>
#include <QWidget>

QStringList speedCaptions()
{
    return {QCoreApplication::translate("EntryWidgets", "1 7/8 ips"),
            QCoreApplication::translate("EntryWidgets", "3 3/4 ips"),
            QCoreApplication::translate("EntryWidgets", "7 1/2 ips"),
            QCoreApplication::translate("EntryWidgets", "15 ips"),
            QCoreApplication::translate("EntryWidgets", "Other"),
            QCoreApplication::translate("EntryWidgets", "15/16 ips")};
}

QStringList reelSizeCaptions()
{
    return {QCoreApplication::translate("EntryWidgets", "10\""), QCoreApplication::translate("EntryWidgets", "7\""),
            QCoreApplication::translate("EntryWidgets", "5\""), QCoreApplication::translate("EntryWidgets", "Other")};
}

QStringList trackFormatCaptions()
{
    return {QCoreApplication::translate("EntryWidgets", "Half Track Mono"),
            QCoreApplication::translate("EntryWidgets", "Half Track Stereo"),
            QCoreApplication::translate("EntryWidgets", "Quarter Track Mono"),
            QCoreApplication::translate("EntryWidgets", "Quarter Track Stereo"),
            QCoreApplication::translate("EntryWidgets", "Other"),
            QCoreApplication::translate("EntryWidgets", "Quarter Track Quad")};
}

QStringList gradeCaptions()
{
    return {QCoreApplication::translate("EntryWidgets", "Excellent"),
            QCoreApplication::translate("EntryWidgets", "Good"), QCoreApplication::translate("EntryWidgets", "Average"),
            QCoreApplication::translate("EntryWidgets", "Poor"), QCoreApplication::translate("EntryWidgets", "Bad")};
}

QStringList sourceCaptions()
{
    QStringList s;
    for (int n = 0; n < SourceCount; ++n)
        s << sourceText(n);
    return s;
}

void setBoxBackground(QWidget *box, bool enabledLook)
{
    const QPalette app = QApplication::palette(box);
    const QColor c
        = enabledLook ? app.color(QPalette::Active, QPalette::Base) : app.color(QPalette::Active, QPalette::Button);
    QPalette p = box->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, QPalette::Base, c);
    box->setPalette(p);
}

void setTabChain(const QList<QWidget *> &widgets)
{
    for (qsizetype i = 1; i < widgets.size(); ++i)
        QWidget::setTabOrder(widgets[i - 1], widgets[i]);
}

void tabToChosenOption(const QVector<QRadioButton *> &options)
{
    auto update = [options] {
        QRadioButton *target = options.value(0);
        for (QRadioButton *o : options)
            if (o->isChecked())
                target = o;
        for (QRadioButton *o : options)
            o->setFocusPolicy(o == target ? Qt::StrongFocus : Qt::ClickFocus);
    };
    for (QRadioButton *o : options)
        QObject::connect(o, &QRadioButton::toggled, o, update);
    update();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/entrywidgets.h"

#include "catalogue/taperecord.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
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

namespace {
const char *const EnabledLookProperty = "vondleEnabledLook";

void paintBoxBackground(QWidget *box, bool enabledLook)
{
    const QPalette app = QApplication::palette(box);
    const QColor c
        = enabledLook ? app.color(QPalette::Active, QPalette::Base) : app.color(QPalette::Active, QPalette::Button);
    QPalette p = box->palette();
    bool same = true;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        same = same && p.color(group, QPalette::Base) == c;
        p.setColor(group, QPalette::Base, c);
    }
    if (!same) // the keeper below hears of our own change too
        box->setPalette(p);
}

// The box's colour is taken from the palette of the moment: take it again when
// the application changes to dark or light, or the box keeps the old one.
class BoxBackgroundKeeper : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A running application tells of the change; before its event loop
        // runs, only the box's own palette change comes.
        if (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::PaletteChange)
            if (auto *box = qobject_cast<QWidget *>(watched))
                paintBoxBackground(box, box->property(EnabledLookProperty).toBool());
        return false;
    }
};
} // namespace

void setBoxBackground(QWidget *box, bool enabledLook)
{
    if (!box->property(EnabledLookProperty).isValid())
        box->installEventFilter(new BoxBackgroundKeeper(box));
    box->setProperty(EnabledLookProperty, enabledLook);
    paintBoxBackground(box, enabledLook);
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

#include "entry/entrywidgets.h"

#include "catalogue/taperecord.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

QStringList SpeedCaptions()
{
    return {QStringLiteral("1 7/8 ips"), QStringLiteral("3 3/4 ips"), QStringLiteral("7 1/2 ips"),
            QStringLiteral("15 ips"),    QStringLiteral("Other"),     QStringLiteral("15/16 ips")};
}

QStringList ReelSizeCaptions()
{
    return {QStringLiteral("10\""), QStringLiteral("7\""), QStringLiteral("5\""), QStringLiteral("Other")};
}

QStringList TrackFormatCaptions()
{
    return {QStringLiteral("Half Track Mono"),      QStringLiteral("Half Track Stereo"),
            QStringLiteral("Quarter Track Mono"),   QStringLiteral("Quarter Track Stereo"),
            QStringLiteral("Other"),                QStringLiteral("Quarter Track Quad")};
}

QStringList GradeCaptions()
{
    return {QStringLiteral("Excellent"), QStringLiteral("Good"), QStringLiteral("Average"), QStringLiteral("Poor"),
            QStringLiteral("Bad")};
}

QStringList SourceCaptions()
{
    QStringList s;
    for (int n = 0; n < SourceCount; ++n)
        s << SourceText(n);
    return s;
}

void SetBoxBackground(QWidget *box, bool enabledLook)
{
    const QPalette app = QApplication::palette(box);
    const QColor c = enabledLook ? app.color(QPalette::Active, QPalette::Base) : app.color(QPalette::Active, QPalette::Button);
    QPalette p = box->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, QPalette::Base, c);
    box->setPalette(p);
}

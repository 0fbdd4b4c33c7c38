#include "entry/entrywidgets.h"

#include "catalogue/taperecord.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

QStringList speedCaptions()
{
    return {QStringLiteral("1 7/8 ips"), QStringLiteral("3 3/4 ips"), QStringLiteral("7 1/2 ips"),
            QStringLiteral("15 ips"),    QStringLiteral("Other"),     QStringLiteral("15/16 ips")};
}

QStringList reelSizeCaptions()
{
    return {QStringLiteral("10\""), QStringLiteral("7\""), QStringLiteral("5\""), QStringLiteral("Other")};
}

QStringList trackFormatCaptions()
{
    return {QStringLiteral("Half Track Mono"),      QStringLiteral("Half Track Stereo"),
            QStringLiteral("Quarter Track Mono"),   QStringLiteral("Quarter Track Stereo"),
            QStringLiteral("Other"),                QStringLiteral("Quarter Track Quad")};
}

QStringList gradeCaptions()
{
    return {QStringLiteral("Excellent"), QStringLiteral("Good"), QStringLiteral("Average"), QStringLiteral("Poor"),
            QStringLiteral("Bad")};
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
    const QColor c = enabledLook ? app.color(QPalette::Active, QPalette::Base) : app.color(QPalette::Active, QPalette::Button);
    QPalette p = box->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, QPalette::Base, c);
    box->setPalette(p);
}

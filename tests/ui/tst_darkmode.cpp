// SPDX-License-Identifier: GPL-3.0-or-later
// Every window stays readable when the colours change under it: each control's
// text against the background it is drawn on, in dark and back in light.
#include "platformwidgets/colorscheme.h"
#include "windowset.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextEdit>
#include <QtTest>

#include <cmath>

namespace {

// Contrast ratio of two colours as the web's accessibility guidelines define it (1 to 21).
double contrast(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The text colour role and the background role a control draws its words with.
std::pair<QPalette::ColorRole, QPalette::ColorRole> textRoles(const QWidget *w)
{
    if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QTextEdit *>(w)
        || qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QAbstractItemView *>(w)
        || qobject_cast<const QAbstractSpinBox *>(w))
        return {QPalette::Text, QPalette::Base};
    if (const auto *combo = qobject_cast<const QComboBox *>(w); combo && combo->isEditable())
        return {QPalette::Text, QPalette::Base};
    if (qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractButton *>(w)
        || qobject_cast<const QTabBar *>(w))
        return {QPalette::ButtonText, QPalette::Button};
    return {QPalette::WindowText, QPalette::Window};
}

bool showsText(const QWidget *w)
{
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return !label->text().isEmpty();
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        return !button->text().isEmpty();
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QTextEdit *>(w)
        || qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QAbstractItemView *>(w)
        || qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QComboBox *>(w)
        || qobject_cast<const QGroupBox *>(w) || qobject_cast<const QTabBar *>(w);
}

// The controls whose words are hard to read, with their colours.
QStringList hardToRead(QWidget *window)
{
    QStringList out;
    QList<QWidget *> all = window->findChildren<QWidget *>();
    all.prepend(window);
    for (QWidget *w : std::as_const(all)) {
        if (!w->isVisibleTo(window) || !showsText(w))
            continue;
        const auto [text, background] = textRoles(w);
        const QPalette::ColorGroup group = w->isEnabled() ? QPalette::Active : QPalette::Disabled;
        const QColor fg = w->palette().color(group, text), bg = w->palette().color(group, background);
        // Greyed-out words may be faint (as faint as the light palette's own), but not gone.
        const double least = w->isEnabled() ? 4.5 : 1.4;
        if (contrast(fg, bg) < least)
            out << QStringLiteral("%1 %2 (%3 on %4)")
                       .arg(QLatin1String(w->metaObject()->className()), w->objectName(), fg.name(), bg.name());
    }
    return out;
}

} // namespace

class TestDarkMode : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { applyColorScheme(ColorScheme::System, DesktopScheme::NoPreference); }

    void windowReadableWhenTheColoursChange_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("before"); // what is done in the window before the colours change
        for (const QString &name : WindowSet::names())
            QTest::newRow(qPrintable(name)) << name << QString();
        // Boxes that change their look as they are switched on and off.
        QTest::newRow("search, every criterion ticked") << "search"
                                                        << "tick criteria";
        QTest::newRow("edit, blank ticked and cleared") << "editTape"
                                                        << "toggle blank";
    }
    void windowReadableWhenTheColoursChange()
    {
        QFETCH(QString, window);
        QFETCH(QString, before);
        WindowSet set;
        QVERIFY(set.started);
        QWidget *w = set.open(window);
        QVERIFY(w);
        if (before == QLatin1String("tick criteria")) {
            for (QCheckBox *box : w->findChildren<QCheckBox *>())
                if (box->objectName().endsWith(QLatin1String("Criterion")))
                    box->setChecked(true);
        } else if (before == QLatin1String("toggle blank")) {
            auto *blank = w->findChild<QCheckBox *>(QStringLiteral("blankCheck"));
            QVERIFY(blank);
            blank->click();
            blank->click();
        }
        for (const ColorScheme scheme : {ColorScheme::Dark, ColorScheme::Light}) {
            applyColorScheme(scheme, DesktopScheme::NoPreference);
            QApplication::processEvents();
            QCOMPARE(isDarkPalette(w->palette()), scheme == ColorScheme::Dark);
            const QStringList faults = hardToRead(w);
            QVERIFY2(faults.isEmpty(),
                     qPrintable(colorSchemeName(scheme) + QLatin1String(": ") + faults.join(QLatin1String("; "))));
        }
    }
};

QTEST_MAIN(TestDarkMode)
#include "tst_darkmode.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platformwidgets/comboaccessible.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>

namespace {

// Gives screen readers a combo box under its caption rather than its current value. The factory
// wraps the combo box in an accessible interface, which works the caption out anew for each name
// query, so nothing is cached and a changed label or title is picked up. Label and group box texts
// lose their mnemonic mark and closing colon on the way: "&Encoding:" is heard as "Encoding".
QString plainCaption(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    text = text.trimmed();
    if (text.endsWith(u':'))
        text.chop(1);
    return text.trimmed();
}

class ComboAccessible : public QAccessibleWidget {
public:
    explicit ComboAccessible(QComboBox *combo)
        : QAccessibleWidget(combo, QAccessible::ComboBox)
    {
    }

    QComboBox *combo() const { return static_cast<QComboBox *>(object()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return combo()->currentText();
        if (t == QAccessible::Name) {
            const QString caption = comboCaption(combo());
            // Without a caption the current text serves as the name too, so the control is not
            // announced nameless.
            return caption.isEmpty() ? combo()->currentText() : caption;
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = combo()->isEditable();
        s.expandable = true;
        s.expanded = combo()->view() && combo()->view()->isVisible();
        return s;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString &name) override
    {
        if (name == showMenuAction() || name == pressAction())
            combo()->showPopup();
    }
};

} // namespace

QString comboCaption(const QComboBox *combo)
{
    if (!combo->accessibleName().isEmpty())
        return combo->accessibleName();
    // The whole window is searched because a label need not share the combo box's parent. The
    // first buddy found decides, even with an empty text.
    if (const QWidget *window = combo->window())
        for (const QLabel *label : window->findChildren<QLabel *>())
            if (label->buddy() == combo)
                return plainCaption(label->text());
    if (const auto *group = qobject_cast<const QGroupBox *>(combo->parentWidget()))
        return plainCaption(group->title());
    return {};
}

QAccessibleInterface *comboAccessibleFactory(const QString &className, QObject *object)
{
    // Qt also asks with the names of base classes, so subclasses arrive here as "QComboBox"; null
    // leaves other classes to the remaining factories.
    if (className == QLatin1String("QComboBox") && object && object->isWidgetType())
        return new ComboAccessible(static_cast<QComboBox *>(object));
    return nullptr;
}

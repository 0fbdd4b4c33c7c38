// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in each window: every control it can act on has
// a name, and the program's own controls tell their role, name and state.
#include "export/colorlabel.h"
#include "shell/accessibility.h"
#include "windowset.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QTabWidget>
#include <QtTest>

// ownControls_data() has a column of this type, and QtTest carries column values through Qt's meta
// type system.
Q_DECLARE_METATYPE(QAccessible::Role)

namespace {

// Roles that need a name even when the control cannot take focus. unnamedControls() also checks
// whatever is focusable, so a role absent here is not exempt on that account.
bool actedOn(QAccessible::Role r)
{
    switch (r) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::ScrollBar:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::Table:
    case QAccessible::Cell:
    case QAccessible::Graphic:
    case QAccessible::Link: return true;
    default: return false;
    }
}

// Lists, tables and combo boxes hold the user's data, not controls.
bool holdsData(QAccessible::Role r)
{
    // The container itself still needs a name; unnamedControls() only stops walking into it.
    // Tables then get a separate look for widgets placed in their cells.
    return r == QAccessible::List || r == QAccessible::Tree || r == QAccessible::Table || r == QAccessible::ComboBox;
}

// Falls back from object name to class name, then to "?" for an interface without a QObject, so a
// failure message can still point at something. The role is in hex: a push button, 43, reads "role
// 0x2b".
QString describe(QAccessibleInterface *i)
{
    QObject *o = i->object();
    return (o ? (o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName())
              : QStringLiteral("?"))
        + QLatin1String(" (role 0x") + QString::number(int(i->role()), 16) + QLatin1Char(')');
}

// A control placed in a table's cell reaches a screen reader as that cell,
// so the cell must say what the control is.
void unnamedCellControls(QAccessibleInterface *table, QStringList &out)
{
    auto *view = qobject_cast<QAbstractItemView *>(table->object());
    QAccessibleTableInterface *cells = table->tableInterface();
    if (!view || !cells || !view->model())
        return;
    const QAbstractItemModel *model = view->model();
    for (int r = 0; r < model->rowCount(view->rootIndex()); ++r)
        for (int c = 0; c < model->columnCount(view->rootIndex()); ++c) {
            // Null for a cell that only shows model data; such cells are left alone.
            QWidget *w = view->indexWidget(model->index(r, c, view->rootIndex()));
            if (!w)
                continue;
            // The name is read from the cell's interface, not the widget's, so a widget with a
            // name of its own still fails when its cell has none.
            QAccessibleInterface *cell = cells->cellAt(r, c);
            if (!cell || cell->text(QAccessible::Name).trimmed().isEmpty())
                out << w->objectName() + QLatin1String(" (in a cell without a name)");
        }
}

// Walks the tree below parent depth first and appends to out. The parent itself is not checked, so
// the caller must look at the root's name.
void unnamedControls(QAccessibleInterface *parent, QStringList &out)
{
    for (int k = 0; k < parent->childCount(); ++k) {
        QAccessibleInterface *c = parent->child(k);
        // An invisible child is skipped with all that is below it, so controls on a hidden tab
        // page are found only once that page is current.
        if (!c || !c->isValid() || c->state().invisible)
            continue;
        // A scroll area's own scroll bars are parts of the control they scroll.
        const QObject *o = c->object();
        if (c->role() == QAccessible::ScrollBar && o && o->parent()
            && o->parent()->objectName().startsWith(QLatin1String("qt_scrollarea_")))
            continue;
        // Trimmed, so a name of nothing but spaces counts as missing.
        const QString name = c->text(QAccessible::Name).trimmed();
        // A combo box heard by its value alone ("UTF-8") does not say what it chooses.
        const bool byValue = c->role() == QAccessible::ComboBox && name == c->text(QAccessible::Value).trimmed();
        if ((actedOn(c->role()) || c->state().focusable) && (name.isEmpty() || byValue))
            out << describe(c);
        if (!holdsData(c->role()))
            unnamedControls(c, out);
        else if (c->role() == QAccessible::Table)
            unnamedCellControls(c, out);
    }
}

} // namespace

// Each test opens its windows in a WindowSet of its own, so a page switched or a cell selected in
// one row is not carried into the next.
class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installAccessibility(); }
    void everyControlIsNamed_data();
    void everyControlIsNamed();
    void ownControls_data();
    void ownControls();
    void sampleCellSelectedByItsAction();
};

void TestAccessibility::everyControlIsNamed_data()
{
    QTest::addColumn<QString>("window");
    for (const QString &name : WindowSet::names())
        QTest::newRow(qPrintable(name)) << name;
}

void TestAccessibility::everyControlIsNamed()
{
    QFETCH(QString, window);
    WindowSet set;
    QVERIFY(set.started);
    QWidget *w = set.open(window);
    QVERIFY(w);
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(w);
    QVERIFY(root);
    // unnamedControls() starts at the root's children, so the window's own name is checked here.
    QVERIFY(!root->text(QAccessible::Name).isEmpty());
    QStringList unnamed;
    unnamedControls(root, unnamed);
    // The controls on every page of a tabbed window, not just the first.
    for (QTabWidget *tabs : w->findChildren<QTabWidget *>()) {
        // The walk above covers the page shown on opening, which is counted on to be page 0.
        for (int i = 1; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            unnamedControls(root, unnamed);
        }
    }
    // Each walk starts at the root again, so a fault outside the pages is reported once per walk.
    unnamed.removeDuplicates();
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1String("; "))));
}

void TestAccessibility::ownControls_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("selectable");
    QTest::newRow("text colour swatch") << "htmlStyle"
                                        << "textColorSwatch" << QAccessible::PushButton << "Text Color:"
                                        << "#000000" << false;
    QTest::newRow("border colour swatch") << "htmlStyle"
                                          << "borderColorSwatch" << QAccessible::PushButton << "Border Color:"
                                          << "#555555" << false;
    QTest::newRow("background colour swatch")
        << "htmlStyle"
        << "backgroundColorSwatch" << QAccessible::PushButton << "Background Color:"
        << "#FFFFFF" << false;
    QTest::newRow("header cell") << "htmlStyle"
                                 << "headerCells_0" << QAccessible::Cell << "Index"
                                 << "Text #000000 on #FFFFFF" << true;
    QTest::newRow("row cell") << "htmlStyle"
                              << "evenRowCells_9" << QAccessible::Cell << "KCW FM Air check"
                              << "Text #000000 on #FFFFFF" << true;
    // The name depends on the catalogue filling exactly two pages in the preview.
    QTest::newRow("preview page") << "printPreview"
                                  << "pageView" << QAccessible::Graphic << "Page 1 of 2"
                                  << "" << false;
}

void TestAccessibility::ownControls()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(bool, selectable);
    WindowSet set;
    QWidget *w = set.open(window);
    QVERIFY(w);
    // Found by object name, so renaming a widget means changing its row too.
    auto *c = w->findChild<QWidget *>(control);
    QVERIFY(c);
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(c);
    QVERIFY(i);
    QCOMPARE(i->role(), role);
    QCOMPARE(i->text(QAccessible::Name), name);
    QCOMPARE(i->text(QAccessible::Value), value);
    // The state is a one-bit field; the cast gives QCOMPARE two values of the same type.
    QCOMPARE(bool(i->state().selectable), selectable);
    // Every control but a cell must also have a description.
    QVERIFY(!i->text(QAccessible::Description).isEmpty() || role == QAccessible::Cell);
}

void TestAccessibility::sampleCellSelectedByItsAction()
{
    WindowSet set;
    QWidget *w = set.open(QStringLiteral("htmlStyle"));
    QVERIFY(w);
    auto *cell = w->findChild<ColorLabel *>(QStringLiteral("oddRowCells_3"));
    QVERIFY(cell);
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(cell);
    // Checked first, or the selected state at the end would prove nothing about the action.
    QVERIFY(!i->state().selected);
    QVERIFY(i->actionInterface());
    // doAction() returns nothing, so the action's presence is checked before it is called.
    QVERIFY(i->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Read without running the event loop: the selection must be in place when doAction() returns.
    QVERIFY(i->state().selected);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"

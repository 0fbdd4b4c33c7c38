// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/savedsearchesdialog.h"

#include "platformwidgets/controls.h"
#include "platformwidgets/prompter.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A name is shown as typed; "&" in a menu would make an access key.
QString menuText(const QString &name)
{
    // "Rock & Roll" becomes "Rock && Roll", which Qt draws with a single "&".
    QString t = name;
    return t.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

// The caller gets no result back: a problem is shown as a warning and the program goes on with
// whatever load() left in the list.
void loadSavedSearches(SavedSearchList &searches, Prompter &prompter, QWidget *parent)
{
    searches.load();
    const QString problem = searches.takeProblem();
    if (!problem.isEmpty())
        prompter.message(parent, QString(), problem, PromptIcon::Warning, PromptButtons::Ok);
}

// Entries are appended to what the menu already holds, so a caller that refills the same menu has
// to clear it first.
void addSavedSearchActions(QMenu *menu, const SavedSearchList &searches,
                           const std::function<void(const SavedSearch &)> &chosen)
{
    if (searches.searches().isEmpty()) {
        QAction *none = menu->addAction(QCoreApplication::translate("SavedSearchesDialog", "No saved searches"));
        none->setObjectName(QStringLiteral("noSavedSearchesAction"));
        // Disabled, so the placeholder can't be triggered and chosen never runs without a search.
        none->setEnabled(false);
        return;
    }
    for (int i = 0; i < searches.searches().size(); ++i) {
        // The entry keeps its own copy of the search and of chosen, so it stays valid if the list
        // changes after the menu was built. The object name uses the position, which stays unique
        // even if two searches share a name.
        const SavedSearch s = searches.searches()[i];
        QAction *a = menu->addAction(menuText(s.name));
        a->setObjectName(QStringLiteral("savedSearchAction_%1").arg(i));
        QObject::connect(a, &QAction::triggered, menu, [chosen, s] { chosen(s); });
    }
}

// Both references are kept, not copied, so the list and the prompter must outlive the dialog. Rows
// are filled in list order, one per search, which lets the other methods use the row number as the
// index into the list.
SavedSearchesDialog::SavedSearchesDialog(SavedSearchList &searches, Prompter &prompter, QWidget *parent)
    : QDialog(parent),
      m_searches(searches),
      m_prompter(prompter)
{
    setObjectName(QStringLiteral("savedSearchesDialog"));
    setWindowTitle(tr("Saved Searches"));
    auto *caption = new QLabel(tr("&Searches:"), this);
    caption->setObjectName(QStringLiteral("searchesLabel"));
    searchList = new QListWidget(this);
    searchList->setObjectName(QStringLiteral("searchList"));
    caption->setBuddy(searchList);
    // A list is not named by its buddy label.
    searchList->setAccessibleName(plainCaption(caption->text()));
    renameButton = namedButton(this, QStringLiteral("renameButton"), tr("&Rename..."));
    deleteButton = namedButton(this, QStringLiteral("deleteButton"), tr("&Delete"));
    closeButton = namedButton(this, QStringLiteral("closeButton"), tr("Close"));
    closeButton->setDefault(true);

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(renameButton);
    buttons->addWidget(deleteButton);
    buttons->addStretch(1);
    buttons->addWidget(closeButton);
    auto *row = new QHBoxLayout;
    row->addWidget(searchList, 1);
    row->addLayout(buttons);
    auto *main = new QVBoxLayout(this);
    main->addWidget(caption);
    main->addLayout(row, 1);

    connect(renameButton, &QPushButton::clicked, this, &SavedSearchesDialog::renameCurrent);
    connect(deleteButton, &QPushButton::clicked, this, &SavedSearchesDialog::deleteCurrent);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(searchList, &QListWidget::currentRowChanged, this, &SavedSearchesDialog::updateButtons);
    connect(searchList, &QListWidget::itemDoubleClicked, this, &SavedSearchesDialog::renameCurrent);
    // Comes last because it needs the list and the buttons, and its selection change should
    // already reach updateButtons.
    fill(0);
}

// Rebuilds the rows from the list and selects the wanted row, or the nearest one that exists.
// After deleting row 4 of five, fill(4) finds four rows and selects row 3.
void SavedSearchesDialog::fill(int current)
{
    searchList->clear();
    for (const SavedSearch &s : m_searches.searches())
        searchList->addItem(s.name);
    if (searchList->count() > 0)
        searchList->setCurrentRow(qBound(0, current, searchList->count() - 1));
    // Called directly because an empty list, as at opening, gives no currentRowChanged to do it.
    updateButtons();
}

// An empty list has the current row -1, which turns both buttons off.
void SavedSearchesDialog::updateButtons()
{
    const bool any = searchList->currentRow() >= 0;
    renameButton->setEnabled(any);
    deleteButton->setEnabled(any);
}

void SavedSearchesDialog::renameCurrent()
{
    // A double click gets here without the button, so the row is checked here as well and not left
    // to the button's enabled state.
    const int i = searchList->currentRow();
    if (i < 0 || i >= m_searches.searches().size())
        return;
    QString name;
    if (!m_prompter.input(this, tr("Rename Saved Search"), tr("New name of the search:"), m_searches.searches()[i].name,
                          name))
        return;
    QString error;
    if (!m_searches.rename(i, name, error)) {
        m_prompter.message(this, tr("Rename Saved Search"), tr("The search could not be renamed: %1").arg(error),
                           PromptIcon::Critical, PromptButtons::Ok);
        // After a failure the rows stay as they are; they are rebuilt only when the list accepted
        // the new name.
        return;
    }
    fill(i);
}

void SavedSearchesDialog::deleteCurrent()
{
    const int i = searchList->currentRow();
    if (i < 0 || i >= m_searches.searches().size())
        return;
    // Any answer other than Yes leaves the search in place.
    if (m_prompter.message(this, tr("Delete Saved Search"),
                           tr("Delete the saved search \"%1\"?").arg(m_searches.searches()[i].name),
                           PromptIcon::Question, PromptButtons::YesNo)
        != PromptAnswer::Yes)
        return;
    QString error;
    if (!m_searches.remove(i, error)) {
        m_prompter.message(this, tr("Delete Saved Search"), tr("The search could not be deleted: %1").arg(error),
                           PromptIcon::Critical, PromptButtons::Ok);
        return;
    }
    // Index i now belongs to the search that followed the deleted one; if the last was deleted,
    // fill() moves the selection up to the new last row.
    fill(i);
}

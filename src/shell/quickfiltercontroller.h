// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The quick filter: its row above the list (a label and a text box), its keys,
// and the list's rows cut down to the tapes whose Index#, Label or comments
// hold the text. The current tape stays current while it is shown.
#include "filter/filterrun.h"

#include <QCoreApplication>
#include <QObject>

#include <cstdint>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QWidget;
class Workspace;

class QuickFilterController : public QObject {
    // Its texts are the main window's, for the translations.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
public:
    // Builds the row in parent; the window places it.
    QuickFilterController(Workspace &space, QWidget *parent);

    QHBoxLayout *row() const { return m_row; }
    QLineEdit *edit() const { return m_edit; }

    // The filter's text; empty lists every row.
    void setText(const QString &text);
    // The comment search run to its end.
    void finish() { m_run.finish(); }
    FilterRun &run() { return m_run; }

private:
    // A pass for the text, shown once it is over.
    void startPass(const QString &text);
    void apply();
    // The word over an empty list while the filter is on.
    void updateNoMatch();

    Workspace &m_space;
    QHBoxLayout *m_row;
    QLineEdit *m_edit;
    QLabel *m_noMatch;
    FilterRun m_run;
    // The "search" panel and the current tape from before the filter.
    QString m_searchPanel;
    int32_t m_keptKey = 0; // the current tape, kept while the filter hides it
    bool m_filtering = false;
    bool m_refilled = false;  // the list was filled anew while filtering
    bool m_refilling = false; // the refilter that follows a refill
    bool m_applying = false;
};

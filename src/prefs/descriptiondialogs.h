// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two small dialogs that replace the built-in names of the condition/quality
// grades and of the track formats with the user's own texts.
#include <QDialog>
#include <QStringList>
#include <QVector>

class QLineEdit;
class QPushButton;

// Shared body: one labelled box per code, OK / Defaults / Cancel.
class DescriptionDialog : public QDialog {
    Q_OBJECT
public:
    // Box of code c (0-based code, not row).
    QLineEdit *box(int code) const { return m_boxes.value(code); }
    int codeCount() const { return int(m_boxes.size()); }
    void setText(int code, const QString &text);
    QString text(int code) const;
    // Every box gets the built-in text of its code.
    void restoreDefaults();

    QPushButton *okButton = nullptr;
    QPushButton *defaultsButton = nullptr;
    QPushButton *cancelButton = nullptr;

protected:
    // rowCodes: the codes from top to bottom; labels and defaults are indexed by code.
    DescriptionDialog(const QString &caption, const QString &boxPrefix, const QVector<int> &rowCodes,
                      const QStringList &labels, const QStringList &defaults, QWidget *parent);

    void closeEvent(QCloseEvent *event) override;

    QVector<QLineEdit *> m_boxes;
    QStringList m_defaults;
};

class GradeDescriptionsDialog : public DescriptionDialog {
    Q_OBJECT
public:
    explicit GradeDescriptionsDialog(QWidget *parent = nullptr);
    QVector<QLineEdit *> gradeEdits; // indexes 0 … 4
};

class TrackFormatDescriptionsDialog : public DescriptionDialog {
    Q_OBJECT
public:
    explicit TrackFormatDescriptionsDialog(QWidget *parent = nullptr);
    QVector<QLineEdit *> trackFormatEdits; // indexes 0 … 5
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The modal progress dialog that runs a search or a print job: a progress
// bar, a running status line and Cancel.
#include "viewing/pagelayout.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

enum class ProgressJob { Search, Print };

class JobProgressDialog : public QDialog {
    Q_OBJECT
public:
    explicit JobProgressDialog(QWidget *parent = nullptr);

    // Set by the caller; cancelFlag() tells afterwards whether Cancel ended the job.
    ProgressJob mode = ProgressJob::Search;
    // Run once on activation; the dialog closes itself when it returns.
    std::function<void(JobProgressDialog &)> job;

    void setMaxValue(int32_t count);
    // Bar = whole part of (v / MaxValue * 100), in single precision.
    void setValue(int32_t v);
    bool cancelFlag() const { return m_cancel; }
    // Lets pending window events run so the bar paints and Cancel arrives.
    // Throttled: events are processed at most every few milliseconds unless forced.
    void processEvents(bool force = false);
    // True when the next processEvents() will let events run.
    bool eventsDue() const;

    // Print job properties.
    QString printText;
    PrintFont printFont;

    QLabel *descriptionLabel = nullptr;
    QLabel *infoLabel = nullptr;
    QProgressBar *progressBar = nullptr;
    QPushButton *cancelButton = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void activate();
    void cancel();

    // The window that was active before; it gets the keyboard back afterwards.
    QPointer<QWidget> m_returnTo;
    float m_maxValue = 0.0f;
    bool m_cancel = false;
    bool m_running = false;
    bool m_activated = false;
    QElapsedTimer m_sinceEvents;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/jobprogressdialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {
// Events run at most this often during a job: often enough for the eye and
// for a Cancel press, rarely enough not to cost the loop its speed.
constexpr qint64 EventIntervalMs = 4;
} // namespace

JobProgressDialog::JobProgressDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_returnTo(QApplication::activeWindow())
{
    setObjectName(QStringLiteral("searchListingPrinter"));
    setWindowTitle(tr("Printing or Searching"));
    setModal(true);

    descriptionLabel = new QLabel(tr("Searching or Printing..."), this);
    descriptionLabel->setObjectName(QStringLiteral("descriptionLabel"));
    infoLabel = new QLabel(tr("Printing Page # or # documents found"), this);
    infoLabel->setObjectName(QStringLiteral("infoLabel"));
    progressBar = new QProgressBar(this);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setRange(0, 100);
    progressBar->setValue(0);
    cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setAutoDefault(false);
    connect(cancelButton, &QPushButton::clicked, this, &JobProgressDialog::cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(descriptionLabel);
    layout->addWidget(infoLabel);
    layout->addWidget(progressBar);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancelButton);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    // A fixed border: the dialog keeps the size its contents ask for.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    const int width = fontMetrics().horizontalAdvance(QLatin1Char('x')) * 50;
    descriptionLabel->setMinimumWidth(width);
}

void JobProgressDialog::setMaxValue(int32_t count)
{
    m_maxValue = float(count);
}

void JobProgressDialog::setValue(int32_t v)
{
    // Without a full-bar count there is no percentage; the bar stays as it is.
    if (m_maxValue == 0.0f)
        return;
    const float pct = std::floor(float(v) / m_maxValue * 100.0f);
    int p = 0;
    if (pct >= 100.0f)
        p = 100;
    else if (pct > 0.0f)
        p = int(pct);
    if (progressBar->value() != p)
        progressBar->setValue(p);
}

bool JobProgressDialog::eventsDue() const
{
    return !m_sinceEvents.isValid() || m_sinceEvents.elapsed() >= EventIntervalMs;
}

void JobProgressDialog::processEvents(bool force)
{
    if (!force && !eventsDue())
        return;
    // While a job runs the bar paints only here, with the events: a bar that
    // repainted itself at every new percent would cost a job its first
    // hundredth of a second or two.
    progressBar->setUpdatesEnabled(true);
    QCoreApplication::processEvents();
    if (m_running)
        progressBar->setUpdatesEnabled(false);
    m_sinceEvents.start();
}

void JobProgressDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_activated)
        return;
    m_activated = true;
    // Run the job once the dialog is on the screen and its modal loop runs.
    QTimer::singleShot(0, this, &JobProgressDialog::activate);
}

void JobProgressDialog::activate()
{
    m_cancel = false;
    progressBar->setValue(0);
    if (mode == ProgressJob::Print) {
        setWindowTitle(tr("Print"));
    } else {
        setWindowTitle(tr("Search"));
        descriptionLabel->setText(tr("Searching database..."));
    }
    m_running = true;
    if (job) {
        m_sinceEvents.invalidate();
        processEvents(true);
        job(*this);
    }
    m_running = false;
    progressBar->setUpdatesEnabled(true);
    m_activated = false;
    QDialog::done(QDialog::Accepted);
    // Without a window manager, or one that does not hand activation back, the
    // window the job ran for stays inactive and its shortcuts (Delete in the
    // list) do nothing.
    if (m_returnTo && m_returnTo->isVisible()
        && (!QApplication::activeWindow() || QApplication::activeWindow() == this))
        m_returnTo->activateWindow();
}

void JobProgressDialog::cancel()
{
    m_cancel = true;
}

void JobProgressDialog::closeEvent(QCloseEvent *event)
{
    // Only the job's end closes the dialog; a close request while it runs is a Cancel.
    if (m_running) {
        cancel();
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void JobProgressDialog::reject()
{
    // Escape presses Cancel.
    if (m_running) {
        cancel();
        return;
    }
    QDialog::reject();
}

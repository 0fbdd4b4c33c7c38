#include "entry/frmprint_search.h"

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
}

frmPRINT_SEARCH::frmPRINT_SEARCH(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmPRINT_SEARCH"));
    setWindowTitle(QStringLiteral("Printing or Searching"));
    setModal(true);

    lblDESC = new QLabel(QStringLiteral("Searching or Printing..."), this);
    lblDESC->setObjectName(QStringLiteral("lblDESC"));
    lblINFO = new QLabel(QStringLiteral("Printing Page # or # documents found"), this);
    lblINFO->setObjectName(QStringLiteral("lblINFO"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    cmdCANCEL = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCANCEL->setObjectName(QStringLiteral("cmdCANCEL"));
    cmdCANCEL->setAutoDefault(false);
    connect(cmdCANCEL, &QPushButton::clicked, this, &frmPRINT_SEARCH::cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblDESC);
    layout->addWidget(lblINFO);
    layout->addWidget(ProgressBar1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdCANCEL);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    // A fixed border: the dialog keeps the size its contents ask for.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    const int width = fontMetrics().horizontalAdvance(QLatin1Char('x')) * 50;
    lblDESC->setMinimumWidth(width);
}

void frmPRINT_SEARCH::setMaxValue(int32_t count)
{
    m_maxValue = float(count);
}

void frmPRINT_SEARCH::setValue(int32_t v)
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
    if (ProgressBar1->value() != p)
        ProgressBar1->setValue(p);
}

bool frmPRINT_SEARCH::eventsDue() const
{
    return !m_sinceEvents.isValid() || m_sinceEvents.elapsed() >= EventIntervalMs;
}

void frmPRINT_SEARCH::processEvents(bool force)
{
    if (!force && !eventsDue())
        return;
    QCoreApplication::processEvents();
    m_sinceEvents.start();
}

void frmPRINT_SEARCH::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_activated)
        return;
    m_activated = true;
    // Run the job once the dialog is on the screen and its modal loop runs.
    QTimer::singleShot(0, this, &frmPRINT_SEARCH::activate);
}

void frmPRINT_SEARCH::activate()
{
    m_cancel = false;
    ProgressBar1->setValue(0);
    if (Mode == QLatin1String("PRINT")) {
        setWindowTitle(QStringLiteral("Print"));
    } else if (Mode == QLatin1String("SEARCH")) {
        setWindowTitle(QStringLiteral("Search"));
        lblDESC->setText(QStringLiteral("Searching database..."));
    }
    m_running = true;
    if (job && (Mode == QLatin1String("PRINT") || Mode == QLatin1String("SEARCH"))) {
        m_sinceEvents.invalidate();
        processEvents(true);
        job(*this);
    }
    m_running = false;
    m_activated = false;
    QDialog::done(QDialog::Accepted);
}

void frmPRINT_SEARCH::cancel()
{
    Mode = QStringLiteral("CANCEL");
    m_cancel = true;
}

void frmPRINT_SEARCH::closeEvent(QCloseEvent *event)
{
    // Only the job's end closes the dialog; a close request while it runs is a Cancel.
    if (m_running) {
        cancel();
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void frmPRINT_SEARCH::reject()
{
    // Escape presses Cancel.
    if (m_running) {
        cancel();
        return;
    }
    QDialog::reject();
}

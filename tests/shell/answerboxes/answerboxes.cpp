// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded into the real program by a test (QT_QPA_GENERIC_PLUGINS): every
// message box is written to the file VONDLE_ANSWERED_BOXES names, then
// answered with its default button, so that a run without a person ends.
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QGenericPlugin>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

class BoxAnswerer : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        auto *box = qobject_cast<QMessageBox *>(watched);
        if (!box)
            return false;
        QFile log(qEnvironmentVariable("VONDLE_ANSWERED_BOXES"));
        if (log.open(QIODevice::WriteOnly | QIODevice::Append))
            log.write(box->windowTitle().toUtf8() + '\n' + box->text().toUtf8() + "\n--\n");
        QTimer::singleShot(0, box, [box] {
            if (QPushButton *b = box->defaultButton())
                b->click();
            else
                box->reject();
        });
        return false;
    }
};

} // namespace

class AnswerBoxesPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "answerboxes.json")
public:
    QObject *create(const QString &key, const QString &) override
    {
        if (key.compare(QLatin1String("vondleanswerboxes"), Qt::CaseInsensitive) != 0)
            return nullptr;
        auto *answerer = new BoxAnswerer;
        QCoreApplication::instance()->installEventFilter(answerer);
        return answerer;
    }
};

#include "answerboxes.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A tape's pictures as a row of thumbnails with Add, Remove, Caption and
// moving left and right; files dropped on the window are added; a double
// click shows the picture whole, with zoom.
#include <QDialog>
#include <QStringList>
#include <QWidget>

#include <cstdint>

class PictureStore;
class Prompter;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;

class PicturesPanel : public QWidget {
    Q_OBJECT
public:
    PicturesPanel(PictureStore &store, Prompter &prompter, QWidget *parent = nullptr);

    // The tape shown; 0 for one not added yet, whose pictures wait for attach().
    void setRecord(int32_t record);
    int32_t record() const { return m_record; }
    // Gives the waiting pictures to the tape just added.
    void attach(int32_t record);
    QStringList waiting() const { return m_waiting; }

    // Adds the files in order; each one refused is reported.
    void addFiles(const QStringList &paths);
    // Files dropped anywhere on that window come here.
    void acceptDropsOn(QWidget *window);
    void setEditable(bool on);

    QListWidget *thumbnailList = nullptr;
    QPushButton *addButton = nullptr, *removeButton = nullptr, *captionButton = nullptr, *moveLeftButton = nullptr,
                *moveRightButton = nullptr;

    void showPicture(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    void updateButtons();
    void moveCurrent(int by);
    void report(const QString &error);

    PictureStore &m_store;
    Prompter &m_prompter;
    int32_t m_record = 0;
    QStringList m_waiting; // files for a tape not added yet
    bool m_editable = true;
};

// One picture whole, with zoom.
class PictureViewDialog : public QDialog {
    Q_OBJECT
public:
    PictureViewDialog(const QString &path, const QString &caption, QWidget *parent = nullptr);

    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    void fitToWindow();
    bool readable() const { return !m_image.isNull(); }

    QLabel *pictureLabel = nullptr;
    QScrollArea *scrollArea = nullptr;
    QPushButton *zoomInButton = nullptr, *zoomOutButton = nullptr, *fitButton = nullptr, *closeButton = nullptr;

private:
    QImage m_image;
    double m_zoom = 1.0;
};

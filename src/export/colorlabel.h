// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One cell of the HTML table preview: a filled, bordered rectangle with a
// one-line caption placed by alignment codes and a padding, and an optional
// selection frame. Colours are 0x00BBGGRR values (platform/colors.h).
#include <QFont>
#include <QRect>
#include <QString>
#include <QVariantMap>
#include <QWidget>

#include <cstdint>

// Twips per pixel at the standard screen density; the control measures itself in twips.
constexpr int TwipsPerPixel = 15;

// Where the caption's leading edge goes along one axis, in twips.
// code 0 centre, 1 left/top, 2 right/bottom, anything else the edge (0).
// A caption that does not fit between the paddings is centred instead.
int captionOffset(int extentTwips, int captionTwips, int paddingTwips, int code);

class ColorLabel : public QWidget {
    Q_OBJECT
    Q_CLASSINFO("RegisteredName", "Vondle.ColorLabel")
    Q_PROPERTY(QFont labelFont READ labelFont WRITE setLabelFont)
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(qint32 verticalAlignment READ verticalAlignment WRITE setVerticalAlignment)
    Q_PROPERTY(qint32 alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(quint32 backgroundColor READ backgroundColor WRITE setBackgroundColor)
    Q_PROPERTY(quint32 textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(quint32 borderColor READ borderColor WRITE setBorderColor)
    Q_PROPERTY(qint16 cellPadding READ cellPadding WRITE setCellPadding)
    Q_PROPERTY(bool selection READ selection WRITE setSelection)

public:
    static constexpr const char *registeredName = "Vondle.ColorLabel";
    static constexpr uint32_t DefaultBorderColor = 5592405;

    // The name becomes the objectName and the default caption.
    explicit ColorLabel(const QString &name = QString(), QWidget *parent = nullptr);

    QFont labelFont() const { return m_labelFont; }
    void setLabelFont(const QFont &font);
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    int32_t verticalAlignment() const { return m_verticalAlignment; }
    void setVerticalAlignment(int32_t code);
    int32_t alignment() const { return m_alignment; }
    void setAlignment(int32_t code);
    uint32_t backgroundColor() const { return m_bgColor; }
    void setBackgroundColor(uint32_t color);
    uint32_t textColor() const { return m_textColor; }
    void setTextColor(uint32_t color);
    uint32_t borderColor() const { return m_borderColor; }
    void setBorderColor(uint32_t color);
    // Pixels outside, twips inside: reads the stored twips / 15, rounded toward zero.
    int16_t cellPadding() const { return int16_t(m_paddingTwips / TwipsPerPixel); }
    void setCellPadding(int16_t pixels);
    bool selection() const { return m_selection; }
    void setSelection(bool on);

    // Design-time state under the property names; only values that differ
    // from the defaults are stored ("CellPadding" as twips).
    QVariantMap saveState() const;
    void loadState(const QVariantMap &state);

    // Where the caption is drawn, in pixels of this control.
    QRect captionRect() const;
    QSize sizeHint() const override;

signals:
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    uint32_t defaultBackgroundColor() const;
    uint32_t defaultTextColor() const;

    QFont m_labelFont;
    QString m_caption;
    int32_t m_verticalAlignment = 0;
    int32_t m_alignment = 0;
    uint32_t m_bgColor = 0;
    uint32_t m_textColor = 0;
    uint32_t m_borderColor = DefaultBorderColor;
    int32_t m_paddingTwips = 0;
    bool m_selection = false;
    bool m_pressed = false;
    bool m_afterDoubleClick = false;
};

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
int CaptionOffset(int extentTwips, int captionTwips, int paddingTwips, int code);

class ColorLabel : public QWidget {
    Q_OBJECT
    Q_CLASSINFO("RegisteredName", "Vondle.ColorLabel")
    Q_PROPERTY(QFont LabelFont READ LabelFont WRITE setLabelFont)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(qint32 VerticalAlignment READ VerticalAlignment WRITE setVerticalAlignment)
    Q_PROPERTY(qint32 Alignment READ Alignment WRITE setAlignment)
    Q_PROPERTY(quint32 BGColor READ BGColor WRITE setBGColor)
    Q_PROPERTY(quint32 TextColor READ TextColor WRITE setTextColor)
    Q_PROPERTY(quint32 BorderColor READ BorderColor WRITE setBorderColor)
    Q_PROPERTY(qint16 CellPadding READ CellPadding WRITE setCellPadding)
    Q_PROPERTY(bool Selection READ Selection WRITE setSelection)

public:
    static constexpr const char *RegisteredName = "Vondle.ColorLabel";
    static constexpr uint32_t DefaultBorderColor = 5592405;

    // The name becomes the objectName and the default caption.
    explicit ColorLabel(const QString &name = QString(), QWidget *parent = nullptr);

    QFont LabelFont() const { return m_labelFont; }
    void setLabelFont(const QFont &font);
    QString Caption() const { return m_caption; }
    void setCaption(const QString &caption);
    int32_t VerticalAlignment() const { return m_verticalAlignment; }
    void setVerticalAlignment(int32_t code);
    int32_t Alignment() const { return m_alignment; }
    void setAlignment(int32_t code);
    uint32_t BGColor() const { return m_bgColor; }
    void setBGColor(uint32_t color);
    uint32_t TextColor() const { return m_textColor; }
    void setTextColor(uint32_t color);
    uint32_t BorderColor() const { return m_borderColor; }
    void setBorderColor(uint32_t color);
    // Pixels outside, twips inside: reads the stored twips / 15, rounded toward zero.
    int16_t CellPadding() const { return int16_t(m_paddingTwips / TwipsPerPixel); }
    void setCellPadding(int16_t pixels);
    bool Selection() const { return m_selection; }
    void setSelection(bool on);

    // Design-time state under the property names; only values that differ
    // from the defaults are stored ("CellPadding" as twips).
    QVariantMap saveState() const;
    void loadState(const QVariantMap &state);

    // Where the caption is drawn, in pixels of this control.
    QRect captionRect() const;
    QSize sizeHint() const override;

signals:
    void Click();
    void DblClick();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    uint32_t defaultBGColor() const;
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

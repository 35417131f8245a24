#pragma once

#include "kit/control/Control.h"
#include "kit/image/Image.h"

namespace kit {

class ColorPicker;
class ImageView;
class Label;

// A tappable title and image over a background colour or image, each set per state (normal,
// highlighted, selected, disabled; a state without its own value shows the normal one). Image
// and title sit side by side, centred, the image on the leading side; insets move them. A title
// label of several lines (numberOfLines other than 1) fills the room beside the image, wraps in it
// and keeps its own alignment; the button is as high as the wrapped title.
class Button : public Control {
    Q_OBJECT
public:
    explicit Button(QWidget* parent = nullptr);
    explicit Button(const QString& title, QWidget* parent = nullptr);
    ~Button() override;

    void setTitle(const QString& title, unsigned state = StateNormal);
    QString title(unsigned state = StateNormal) const;
    void setTitleColor(const QColor& color, unsigned state = StateNormal);
    QColor titleColor(unsigned state = StateNormal) const;
    void setImage(const Image& image, unsigned state = StateNormal);
    Image image(unsigned state = StateNormal) const;
    void setBackgroundImage(const Image& image, unsigned state = StateNormal);
    Image backgroundImage(unsigned state = StateNormal) const;
    void setBackgroundColor(const QColor& color, unsigned state);
    using View::setBackgroundColor;
    void setTintColor(const QColor& color); // template images

    QString currentTitle() const;
    Image currentImage() const;
    Label* titleLabel();
    ImageView* imageView();

    void setContentEdgeInsets(const Insets& insets);
    Insets imageEdgeInsets() const;
    void setImageEdgeInsets(const Insets& insets);
    void setTitleEdgeInsets(const Insets& insets);

    // Taps: touch up inside.
    rx::Observable<rx::Unit> tap() const;

    QSizeF intrinsicContentSize() const override;
    void layoutSubviews() override;

protected:
    void stateChanged() override;
    void draw(QPainter& painter, const QRectF& rect) override;

private:
    struct Private;
    Private* d_func() const;
    void refresh();
};

void themeTitleColor(Button* button, const ColorPicker& picker, unsigned state = StateNormal);

} // namespace kit

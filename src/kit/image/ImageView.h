#pragma once

#include "kit/View.h"
#include "kit/image/ContentMode.h"
#include "kit/image/Image.h"

#include <QUrl>

namespace kit {

class ColorPicker;
class ImagePicker;

// Shows an image in a content mode; template images take the tint colour. Sizes itself to its
// image. Can load a remote image (cached), cancelling the previous load of the same view.
class ImageView : public View {
    Q_OBJECT
public:
    explicit ImageView(QWidget* parent = nullptr);
    explicit ImageView(const Image& image, QWidget* parent = nullptr);
    ~ImageView() override;

    Image image() const;
    void setImage(const Image& image);
    bool isHighlighted() const;
    void setHighlighted(bool on);
    ContentMode contentMode() const;
    void setContentMode(ContentMode mode);
    QColor tintColor() const;
    void setTintColor(const QColor& color);

    // Shows `placeholder` until the image at `url` arrives; an empty url shows the placeholder.
    void setImageUrl(const QUrl& url, const Image& placeholder = {});
    QUrl imageUrl() const;
    void cancelImageLoad();

    QSizeF intrinsicContentSize() const override;

protected:
    void draw(QPainter& painter, const QRectF& rect) override;

private:
    struct Private;
    Private* d_func() const;
};

void themeImage(ImageView* view, const ImagePicker& picker);
void themeTintColor(ImageView* view, const ColorPicker& picker);

} // namespace kit

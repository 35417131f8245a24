#pragma once

#include "kit/controller/ViewController.h"
#include "kit/image/Image.h"
#include "kit/image/ImageLoader.h"

#include <QSizeF>
#include <QUrl>
#include <optional>

namespace kit {
class ImageView;
class ScrollView;
} // namespace kit

// One image from an address, shown enlarged as a long-press preview: aspect fit, corners of 16,
// double tap zooms to 3 and back to 1. It proposes the size it wants to be shown at
// (`preferredContentSize`): the image's own, shrunk to fit within 80 % of the view and 420 points.
class BVImagePreviewViewController : public kit::ViewController {
    Q_OBJECT
public:
    explicit BVImagePreviewViewController(QObject* parent = nullptr);
    ~BVImagePreviewViewController() override;

    std::optional<QUrl> imageURL;
    kit::Image placeholderImage;

    // Loads `imageURL` (the placeholder without one); before the view is loaded it does nothing,
    // and the view's load does it.
    void loadImage();
    void handleDoubleTap();

    kit::ScrollView* scrollView() const { return m_scrollView; }
    kit::ImageView* imageView() const { return m_imageView; }
    double zoomScale() const { return m_zoomScale; }
    static constexpr double minimumZoomScale = 1;
    static constexpr double maximumZoomScale = 3;
    // Unset until an image of two sides above 0 has been shown.
    std::optional<QSizeF> preferredContentSize() const { return m_preferredContentSize; }
    // The size for an image of `image` points in a view of `root` points: never enlarged.
    static std::optional<QSizeF> fittedSize(const QSizeF& image, const QSizeF& root);

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void updatePreferredContentSize();
    void layoutZoom();
    kit::ScrollView* m_scrollView = nullptr;
    kit::ImageView* m_imageView = nullptr;
    double m_zoomScale = 1;
    double m_pinchStartScale = 1;
    std::optional<QSizeF> m_preferredContentSize;
    kit::ImageLoader::Ticket m_ticket;
};

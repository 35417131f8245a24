#pragma once

#include "kit/controller/ViewController.h"

#include <QImage>

namespace kit {
class ImageView;
class ScrollView;
} // namespace kit

// One page of the share-picture screen: the picture at the page's width, scrolling vertically
// when it is taller than the page. Without a picture the page stays empty.
class BVTradeScreenshotViewController : public kit::ViewController {
    Q_OBJECT
public:
    explicit BVTradeScreenshotViewController(QObject* parent = nullptr);
    ~BVTradeScreenshotViewController() override;

    QImage image;
    kit::ScrollView* bgScrollView();
    kit::ImageView* centerImageView();

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    kit::ScrollView* m_bgScrollView = nullptr;
    kit::ImageView* m_centerImageView = nullptr;
};

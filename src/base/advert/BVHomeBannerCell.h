#pragma once

#include "base/pager/FSPagerViewCell.h"

namespace kit {
class ImageView;
}

// One advert page of a carousel: its picture, loaded from the address (an address that is no URL
// loads nothing). The home, positions and me pages' carousels use it.
class BVHomeBannerCell : public FSPagerViewCell {
    Q_OBJECT
public:
    explicit BVHomeBannerCell(const QString& identifier);
    void setImageURL(const QString& address);
    kit::ImageView* imageView() const { return m_image; }
    void layoutSubviews() override;

private:
    kit::ImageView* m_image;
};

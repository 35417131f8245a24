#pragma once

#include "account/checkout/BVCheckoutModels.h"
#include "kit/collection/CollectionViewCell.h"

class BVDepositTagView;

namespace kit {
class ImageView;
class Label;
} // namespace kit

// A group card: logo, name and an arrow that is always shown.
class BVDepositWaysTitleCell : public kit::CollectionViewCell {
    Q_OBJECT
public:
    explicit BVDepositWaysTitleCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
    bool isCheck = false;
    void configure(const BVPayinfoGroup& model);
    void updateCheckStyle();

    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::ImageView* wayIconImageView() const { return m_wayIconImageView; }
    BVDepositTagView* tagView() const { return m_tagView; }

protected:
    void layoutSubviews() override;

private:
    void applyScaledLengths();

    double m_scaledWidth = 0;  // the screen width the lengths were taken at
    kit::ImageView* m_wayIconImageView = nullptr;
    kit::Label* m_titleLabel = nullptr;
    BVDepositTagView* m_tagView = nullptr;
    kit::ImageView* m_arrowImageView = nullptr;
};

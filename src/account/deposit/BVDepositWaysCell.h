#pragma once

#include "account/checkout/BVCheckoutModels.h"
#include "kit/collection/CollectionViewCell.h"

class BVDepositTagView;

namespace kit {
class ImageView;
class Label;
} // namespace kit

// A method card: logo, name, description, and a check mark (no banks) or an arrow (banks).
class BVDepositWaysCell : public kit::CollectionViewCell {
    Q_OBJECT
public:
    explicit BVDepositWaysCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
    bool isCheck = false;
    void configure(const BVDepositWayModel& model);
    void updateCheckStyle();

    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* tipsLabel() const { return m_tipsLabel; }
    kit::ImageView* iconImageView() const { return m_iconImageView; }
    kit::ImageView* arrowImageView() const { return m_arrowImageView; }
    BVDepositTagView* tagView() const { return m_tagView; }
    kit::ImageView* wayIconImageView() const { return m_wayIconImageView; }
    // Takes the fonts, the logo's corner and the constraints' lengths anew at the screen's width.
    void layoutSubviews() override;

private:
    void applyScaledLengths();
    kit::ImageView* m_wayIconImageView = nullptr;
    kit::Label* m_titleLabel = nullptr;
    BVDepositTagView* m_tagView = nullptr;
    kit::ImageView* m_iconImageView = nullptr;
    kit::ImageView* m_arrowImageView = nullptr;
    kit::Label* m_tipsLabel = nullptr;
    double m_scaledWidth = 0;  // the screen width the lengths were taken at
};

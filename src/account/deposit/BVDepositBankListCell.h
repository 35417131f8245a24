#pragma once

#include "kit/collection/CollectionViewCell.h"

namespace kit {
class ImageView;
class Label;
} // namespace kit

// A bank of a method's bank list.
class BVDepositBankListCell : public kit::CollectionViewCell {
    Q_OBJECT
public:
    explicit BVDepositBankListCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
    bool isCheck() const { return m_isCheck; }
    void setCheck(bool check);
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::ImageView* iconImageView() const { return m_iconImageView; }
    // Takes the font and the constraints' lengths anew at the screen's width.
    void layoutSubviews() override;

private:
    bool m_isCheck = false;
    kit::Label* m_titleLabel = nullptr;
    kit::ImageView* m_iconImageView = nullptr;
    double m_scaledWidth = 0;
};

#pragma once

#include "kit/collection/CollectionViewCell.h"

struct BVDepositCouponsItemModel;
namespace kit {
class ImageView;
class Label;
} // namespace kit

// A voucher card of the voucher chooser, on the voucher background: the name at the top leading
// corner, the id, the value in USD and the check mark on the stub at the trailing edge, and a line
// of small text at the bottom leading corner that the subclass fills. What goes between the name
// and that line is the subclass's.
class BVVoucherCard : public kit::CollectionViewCell {
    Q_OBJECT
public:
    explicit BVVoucherCard(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);

    bool isCheck = false;
    // Shows the check mark, or the empty circle when not marked.
    void setMarked(bool marked);
    // Shows the voucher's name, value and id; the subclass adds its own parts.
    virtual void configure(const BVDepositCouponsItemModel& model);

    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* idLabel() const { return m_idLabel; }
    kit::Label* valueLabel() const { return m_valueLabel; }
    kit::Label* timeLabel() const { return m_timeLabel; }
    kit::ImageView* iconImageView() const { return m_iconImageView; }

private:
    kit::ImageView* m_bgImageView = nullptr;
    kit::Label* m_titleLabel = nullptr;
    kit::Label* m_idLabel = nullptr;
    kit::Label* m_valueLabel = nullptr;
    kit::Label* m_unitLabel = nullptr;
    kit::ImageView* m_iconImageView = nullptr;
    kit::Label* m_timeLabel = nullptr;
};

#pragma once

#include "kit/collection/CollectionViewCell.h"

#include <QString>

class BVPositionLeverView;
class BVPositionTypeStateView;
struct BVPSPositionItemModel;
namespace kit {
class Button;
class ImageView;
class Label;
} // namespace kit

// Told of a card's edit taps and confirmed cancellations.
class BVEntrustOrderCellDelegate {
public:
    virtual ~BVEntrustOrderCellDelegate() = default;
    virtual void entrustOrderCellDidTapEdit(int index) = 0;
    // `orderId` is the order the card showed when its confirmation opened.
    virtual void entrustOrderCellDidConfirmDelete(int index, const QString& orderId) = 0;
};

// The card of one pending order: name, buy/sell badge, edit and cancel buttons; below a hairline
// the lots with leverage and voucher mark and the price that fills the order; the order number
// with the order price; the creation date with a "NEW" badge. Its cancel button asks first.
class BVEntrustOrderCell : public kit::CollectionViewCell {
    Q_OBJECT
public:
    explicit BVEntrustOrderCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);

    BVEntrustOrderCellDelegate* delegate = nullptr;
    int tag = 0;

    void configure(const BVPSPositionItemModel& item);
    void editButtonAction();
    void deleteButtonClickAction();

    kit::Label* titleLabel() const { return m_titleLabel; }
    BVPositionTypeStateView* stateView() const { return m_stateView; }
    kit::Button* deleteButton() const { return m_deleteButton; }
    kit::Button* editButton() const { return m_editButton; }
    kit::Label* effortLabel() const { return m_effortLabel; }
    BVPositionLeverView* leverView() const { return m_leverView; }
    kit::ImageView* couponImageView() const { return m_couponImageView; }
    kit::Label* orderIDLabel() const { return m_orderIDLabel; }
    kit::Label* dateLabel() const { return m_dateLabel; }
    kit::Label* newLabel() const { return m_newLabel; }
    kit::Label* currentLabel() const { return m_currentLabel; }
    kit::Label* nowPriceLabel() const { return m_nowPriceLabel; }

    void prepareForReuse() override;
    void layoutSubviews() override;

private:
    kit::Label* m_titleLabel;
    BVPositionTypeStateView* m_stateView;
    kit::Button* m_deleteButton;
    kit::Button* m_editButton;
    kit::View* m_lineView;
    kit::ImageView* m_timeImageView;
    kit::Label* m_effortLabel;
    BVPositionLeverView* m_leverView;
    kit::ImageView* m_couponImageView;
    kit::Label* m_orderIDLabel;
    kit::Label* m_dateLabel;
    kit::Label* m_newLabel;
    kit::Label* m_currentLabel;
    kit::Label* m_nowPriceLabel;
    kit::Label* m_nowPriceTitleLabel;
    QString m_title;
    QString m_orderId;
};

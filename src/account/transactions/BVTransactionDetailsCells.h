#pragma once

#include "account/transactions/BVTransactionRecordModel.h"
#include "kit/collection/CollectionViewCell.h"

#include <QColor>

namespace kit {
class Button;
class ImageView;
class Label;
} // namespace kit
class BVPositionLeverView;
class BVPositionTypeStateView;

// The value of a transaction record: profit and loss ("1") signed and in the up, down or flat
// colour, a margin change in the text colour (an invalid colour).
struct BVTransactionAmount {
    QString text;
    QColor color;
    static BVTransactionAmount of(const BVTransactionRecordModel& record);
};

// A transaction record card: with an order, its instrument, side, volume and leverage, the kind,
// the order number with a copy button, the time and the amount; `withCoupon` adds the coupon's id
// and amount. Without an order (`nullRecord`), the description, kind, order number, time, amount
// and the equity after the change.
class BVTransactionDetailsItemCell : public kit::CollectionViewCell {
    Q_OBJECT
public:
    explicit BVTransactionDetailsItemCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);

    void configure(const BVTransactionRecordModel& model);
    // The text the copy button copies: the record's order number.
    QString copyValue() const { return m_copyValue; }
    void copyAction();

    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* valueLabel() const { return m_valueLabel; }
    kit::Label* orderTypeLabel() const { return m_orderTypeLabel; }
    kit::Label* orderNumberLabel() const { return m_orderNumberLabel; }
    kit::Label* couponValueLabel() const { return m_couponValueLabel; }
    kit::Label* couponNumberLabel() const { return m_couponNumberLabel; }
    kit::Label* effortLabel() const { return m_effortLabel; }
    kit::Label* timeLabel() const { return m_timeLabel; }
    BVPositionLeverView* leverView() const { return m_leverView; }
    kit::Label* allLabel() const { return m_allLabel; }
    kit::Button* copyButton() const { return m_copyButton; }
    void layoutSubviews() override;

private:
    bool m_hasOrder = false;
    bool m_withCoupon = false;
    QString m_copyValue;
    kit::Label* m_titleLabel;
    BVPositionTypeStateView* m_stateView;
    kit::ImageView* m_timeImageView;
    kit::Label* m_effortLabel;
    BVPositionLeverView* m_leverView;
    kit::ImageView* m_couponImageView;
    kit::Label* m_orderTypeLabel;
    kit::Label* m_couponNumberLabel;
    kit::Label* m_couponValueLabel;
    kit::Label* m_orderNumberLabel;
    kit::Button* m_copyButton;
    kit::Label* m_timeLabel;
    kit::Label* m_valueLabel;
    kit::Label* m_allLabel;
    kit::View* m_lineView;
};

namespace BVTransactionCells {
// "Cell" for an order without coupon (its discount reads as zero), "CouponCell" for any other
// order, "NullCell" without an order; and the card's design height (140 or 166).
QString identifier(const BVTransactionRecordModel& record);
double designHeight(const BVTransactionRecordModel& record);
} // namespace BVTransactionCells

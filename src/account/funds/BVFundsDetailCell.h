#pragma once

#include "kit/collection/CollectionViewCell.h"

struct BVFundsDetailModel;
namespace kit {
class ImageView;
class Label;
} // namespace kit

// The card of one funds change: the kind's icon, the description, the order number, the time and
// the signed amount in the increase or decrease colour. The list rounds its content's corners by
// the card's place (setCorners).
class BVFundsDetailCell : public kit::CollectionViewCell {
    Q_OBJECT
public:
    explicit BVFundsDetailCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);

    void configure(const BVFundsDetailModel& model);
    // Corners of radius 14 for row `row` of `count`: all four for a single card, the top two for the
    // first, the bottom two for the last, none between.
    void setCorners(int row, int count);
    // The icon's image name for a kind.
    static QString iconName(const QString& markType);

    kit::ImageView* showImageView() const { return m_showImageView; }
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* orderIdLabel() const { return m_orderIdLabel; }
    kit::Label* timeLabel() const { return m_timeLabel; }
    kit::Label* valueLabel() const { return m_valueLabel; }
    void layoutSubviews() override;

private:
    kit::ImageView* m_showImageView;
    kit::Label* m_titleLabel;
    kit::Label* m_orderIdLabel;
    kit::Label* m_timeLabel;
    kit::Label* m_valueLabel;
};

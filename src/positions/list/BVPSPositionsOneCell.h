#pragma once

#include "kit/collection/CollectionViewCell.h"

#include <functional>

class BVPSGroupTitleRow;
class BVPSOrderRowView;
struct BVPSPositionItemModel;
struct BVPSPositionModel;

// A group of exactly one order: the title row over the order in full.
class BVPSPositionsOneCell : public kit::CollectionViewCell {
    Q_OBJECT
public:
    explicit BVPSPositionsOneCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
    void configure(const BVPSPositionModel& model);
    void configureOrder(const BVPSPositionItemModel& item);
    std::function<void()> onClose;

    BVPSGroupTitleRow* titleRow() const { return m_title; }
    BVPSOrderRowView* orderView() const { return m_order; }

    void prepareForReuse() override;
    void layoutSubviews() override;

private:
    BVPSGroupTitleRow* m_title;
    BVPSOrderRowView* m_order;
};

#pragma once

#include "kit/View.h"

#include <functional>

class BVPSOrderRowView;
struct BVPSPositionItemModel;

// One order row of an unfolded group, 80 points high (scaled); its close button reports the row.
class BVPSPositionsItemCell : public kit::View {
    Q_OBJECT
public:
    explicit BVPSPositionsItemCell(QWidget* parent = nullptr);
    void configure(const BVPSPositionItemModel& model);
    BVPSOrderRowView* orderView() const { return m_order; }
    int tag = 0;
    std::function<void(int index)> positionsItemCellDidTapClose;
    std::function<void(int index)> didSelect;
    void layoutSubviews() override;

private:
    BVPSOrderRowView* m_order;
    kit::View* m_lineView;
};

#pragma once

#include "kit/View.h"
#include "trade/indicators/BVIndicatorOrderModel.h"

class BVLScreenIndicatorListView;
namespace kit {
class Label;
}

// The display page: the main-chart and sub-chart lists side by side under their titles.
class BVLScreenIndicatorDisplayView : public kit::View {
    Q_OBJECT
public:
    explicit BVLScreenIndicatorDisplayView(BVIndicatorOrderModel& model, QWidget* parent = nullptr);
    BVLScreenIndicatorListView* mainView() const { return m_mainView; }
    BVLScreenIndicatorListView* secondaryView() const { return m_secondaryView; }

protected:
    void layoutSubviews() override;

private:
    kit::View* m_lineView;
    BVLScreenIndicatorListView* m_mainView;
    kit::Label* m_mainLabel;
    BVLScreenIndicatorListView* m_secondaryView;
    kit::Label* m_secondaryLabel;
};

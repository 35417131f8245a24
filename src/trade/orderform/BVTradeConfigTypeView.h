#pragma once

#include "kit/View.h"
#include "rx/BehaviorRelay.h"

#include <optional>

namespace kit {
class ImageView;
class Label;
}

// The order-type row of the order form: shows market or pending and opens the choice. The first
// pending choice, and the first closed market, open an explanation of pending orders once per
// installation.
class BVTradeConfigTypeView : public kit::View {
    Q_OBJECT
public:
    explicit BVTradeConfigTypeView(QWidget* parent = nullptr);
    ~BVTradeConfigTypeView() override;

    rx::BehaviorRelay<std::optional<int>> buyType{std::nullopt};  // the user's pick: 1 market, 2 pending
    rx::BehaviorRelay<int> psuhType{1};                           // the type shown
    rx::BehaviorRelay<bool> isClosed{false};

    kit::Label* titleLabel() const { return m_title; }
    kit::ImageView* stateImageView() const { return m_arrow; }
    kit::Label* valueLabel() const { return m_value; }
    // A tap on the row: the sheet of the two types, from the row's screen.
    void openSheet();

private:
    void explainPendingOrders();
    kit::Label* m_title = nullptr;
    kit::ImageView* m_arrow = nullptr;
    kit::Label* m_value = nullptr;
    bool m_explainedPick = false;
    bool m_explainedClosed = false;
};

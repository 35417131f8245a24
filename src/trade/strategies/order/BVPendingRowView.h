#pragma once

#include "kit/View.h"
#include "rx/PublishSubject.h"

struct BVAIStrategyModel;
namespace kit {
class Button;
class Label;
class Switch;
} // namespace kit

// The row that turns the order into a pending order at the signal's entry price. While the market
// takes only pending orders it is locked on.
class BVPendingRowView : public kit::View {
    Q_OBJECT
public:
    explicit BVPendingRowView(QWidget* parent = nullptr);
    void configure(const BVAIStrategyModel& model);
    void setLocked(bool locked);

    rx::PublishSubject<bool> isOn;
    kit::Label* tpSubLabel() const { return m_sub; }
    kit::Switch* tpSwitch() const { return m_switch; }
    kit::Button* warnButton() const { return m_warn; }

private:
    kit::Label* m_sub;
    kit::Switch* m_switch;
    kit::Button* m_warn;
    bool m_locked = false;
};

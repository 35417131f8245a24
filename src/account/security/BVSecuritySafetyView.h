#pragma once

#include "kit/View.h"
#include "kit/control/Button.h"
#include "rx/DisposeBag.h"
#include "rx/Fwd.h"

#include <functional>
#include <optional>

namespace kit {
class Label;
class Switch;
} // namespace kit

// The secure mode row: its switch writes "SecureModeKey" (the tab shell hides the balances when
// the phone lies face down while it is on).
class BVSecuritySafetyView : public kit::View {
    Q_OBJECT
public:
    explicit BVSecuritySafetyView(QWidget* parent = nullptr);
    kit::Switch* safetySwitch() const { return m_switch; }
    // Hidden: nothing shows it. A tap presents the explanation sheet over the row's screen.
    kit::Button* infoButton() const { return m_info; }
    void layoutSubviews() override;

private:
    kit::Label* m_title;
    kit::Button* m_info;
    kit::Switch* m_switch;
    rx::DisposeBag m_bag;
};

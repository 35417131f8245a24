/*
 * Declares a view that shows a demo account's switch button and section title and reports taps
 * through a subject instead of acting on them.
 */
#pragma once

#include "kit/View.h"
#include "rx/Fwd.h"
#include "rx/PublishSubject.h"
#include "rx/Unit.h"

#include <QString>
#include <optional>

class BVAccountPayoutButton;
struct BVUserModel;
namespace kit {
class Button;
class GradientView;
class Label;
} // namespace kit

// The demo header's menu: the button "切换到真实账户" over the section title "更多服务".
class BVDemoDealMenuView : public kit::View {
    Q_OBJECT
public:
    explicit BVDemoDealMenuView(QWidget* parent = nullptr);
    // Fires once for each tap on the button; a PublishSubject does not replay, so a later
    // subscriber misses earlier taps.
    rx::PublishSubject<rx::Unit> switchToRealTrigger;
    kit::Button* demoButton() const { return m_button; }
    kit::GradientView* bgLayer() const { return m_bgLayer; }
    kit::Label* titleLabel() const { return m_title; }
    void layoutSubviews() override;

private:
    kit::Button* m_button;
    kit::GradientView* m_bgLayer;
    kit::Label* m_title;
};

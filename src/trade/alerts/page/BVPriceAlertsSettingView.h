#pragma once

#include "kit/View.h"
#include "rx/BehaviorRelay.h"

namespace kit {
class Button;
class Label;
} // namespace kit
class SettingEveryButton;
class SettingOnceButton;

// The price tab's frequency card: 1 remind only once, 2 once a day.
class BVPriceAlertsSettingView : public kit::View {
    Q_OBJECT
public:
    explicit BVPriceAlertsSettingView(QWidget* parent = nullptr);
    rx::BehaviorRelay<int> frequencyRelay{1};
    SettingOnceButton* onceButton() const { return m_onceButton; }
    SettingEveryButton* everyButton() const { return m_everyButton; }
    void buttonAction(kit::Button* sender);

private:
    kit::Label* m_titleLabel;
    SettingOnceButton* m_onceButton;
    SettingEveryButton* m_everyButton;
};

#pragma once

#include "kit/View.h"
#include "rx/BehaviorRelay.h"

#include <QString>

namespace kit {
class Control;
class Label;
} // namespace kit
class WatchSettingButton;

// The market-watch tab's frequency card: "1" at most once a day, "2" no limit.
class BVPriceAlertsWatchSettingView : public kit::View {
    Q_OBJECT
public:
    explicit BVPriceAlertsWatchSettingView(QWidget* parent = nullptr);
    rx::BehaviorRelay<QString> frequencyRelay{QStringLiteral("1")};
    kit::Control* onceButton() const;
    kit::Control* everyButton() const;
    void buttonAction(kit::Control* sender);
    // Shows a stored frequency without touching the relay.
    void showFrequency(const QString& frequency);

private:
    kit::Label* m_titleLabel;
    WatchSettingButton* m_onceButton;
    WatchSettingButton* m_everyButton;
};

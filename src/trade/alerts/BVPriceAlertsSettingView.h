#pragma once

#include "kit/View.h"
#include "kit/control/Button.h"
#include "rx/BehaviorRelay.h"

namespace kit {
class ImageView;
class Label;
} // namespace kit

// The option buttons of the price-alert frequency: "remind only once" with its tip, and "once a day".
class SettingOnceButton : public kit::Button {
    Q_OBJECT
public:
    explicit SettingOnceButton(QWidget* parent = nullptr);
    kit::Label* tempTitleLabel;
    kit::Label* tipsLabel;
    kit::ImageView* stateImageView;
};

class SettingEveryButton : public kit::Button {
    Q_OBJECT
public:
    explicit SettingEveryButton(QWidget* parent = nullptr);
    kit::Label* tempTitleLabel;
    kit::ImageView* stateImageView;
};

// Shows an option as chosen (the accent mark) or not.
void showFrequencyChoice(kit::ImageView* stateImage, bool selected);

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

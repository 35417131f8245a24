#pragma once

#include "kit/View.h"
#include "trade/kline/BVChartSettingsViewController.h"

namespace kit {
class Button;
}
class BVKLineSwitchButtonView;

// The toolbar over the instrument chart: the period tabs, the full-screen button (its action is the
// host's) and the settings button, which opens the chart settings sheet. The toolbar answers the
// sheet's requests for the indicator, quote and trade settings screens.
class BVKLineSwitchView : public kit::View, public BVChartSettingsDelegate {
    Q_OBJECT
public:
    explicit BVKLineSwitchView(QWidget* parent = nullptr);

    kit::Button* setButton() const { return m_setButton; }
    kit::Button* fullButton() const { return m_fullButton; }
    BVKLineSwitchButtonView* buttonView() const { return m_buttonView; }

    // Opens the chart settings sheet from the screen that shows the toolbar.
    void presentChartSettings();

    void openIndicatorSettings() override;
    void openMarketSettings() override;
    void openTradingSetup() override;

private:
    void pushScreen(const QString& className, const QVariantMap& fields);

    kit::Button* m_setButton;
    kit::Button* m_fullButton;
    kit::View* m_lineView;
    BVKLineSwitchButtonView* m_buttonView;
};

// Opens a settings screen of another area by class name, pushed on `context`'s navigation; a
// console line while that screen is not built yet.
void openChartSettingsScreen(const QString& className, const QVariantMap& fields, QObject* context);

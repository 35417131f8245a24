#pragma once

#include "kit/View.h"
#include "kit/layout/Constraint.h"
#include "trade/panels/BVOpenInfoView.h"

#include <array>
#include <functional>

namespace kit {
class Button;
class Label;
} // namespace kit
struct BVTradeDetailsPanelDataShowModel;

// The landscape chart's top bar: the instrument menu button, the name, the demo tag, the sell and
// buy buttons with the live prices, and the close button (whose action is the screen's).
class BVLandscapeScreenKLineNavBar : public kit::View {
    Q_OBJECT
public:
    explicit BVLandscapeScreenKLineNavBar(QWidget* parent = nullptr);

    std::function<void()> onSwitch;
    std::function<void()> onBuy;
    std::function<void()> onSell;

    void setName(const QString& name);
    void setBuyPrice(const QString& price);
    void setSalePrice(const QString& price);
    // The price panel: latest price and change, today's open and previous close, high and low.
    void setPanelData(const BVTradeDetailsPanelDataShowModel& panel);
    // The gap between the value columns: narrower for a long price.
    static double panelColumnGap(const QString& current);
    kit::Label* nowPriceLabel() const { return m_nowPriceLabel; }
    kit::Label* riseLabel() const { return m_riseLabel; }
    // The pairs high, low, open and previous close (in that order) and their value labels.
    BVOpenValueView* pairView(int column) const;
    kit::Label* valueLabel(int column) const;

    kit::Button* switchButton() const { return m_switchButton; }
    kit::Button* closeButton() const { return m_closeButton; }
    kit::Button* buyView() const { return m_buyView; }
    kit::Button* sellView() const { return m_sellView; }
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* demoLabel() const { return m_demoLabel; }
    kit::Label* buyPriceLabel() const { return m_buyPrice; }
    kit::Label* salePriceLabel() const { return m_salePrice; }

private:
    enum PanelColumn { high, low, open, close };
    kit::Button* makeTradeButton(const QString& titleSource, kit::Label*& priceLabel);
    void applyTradeColors();

    kit::Button* m_switchButton;
    kit::Label* m_titleLabel;
    kit::Label* m_demoLabel;
    kit::Button* m_closeButton;
    kit::Label* m_buyPrice = nullptr;
    kit::Label* m_salePrice = nullptr;
    kit::Button* m_buyView;
    kit::Button* m_sellView;
    kit::Label* m_nowPriceLabel;
    kit::Label* m_riseLabel;
    kit::Constraint m_nowPriceWidth;
    std::array<BVOpenValueView*, 4> m_pairs{};
    BVOpenPairColumns m_columns;
};

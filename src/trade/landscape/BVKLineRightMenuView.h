#pragma once

#include "kit/View.h"

namespace kit {
class ScrollView;
}
class BVChartSetPriceView;
class BVChartSetTypeView;
class BVIndicatorButton;
class BVLandscapeCharColorView;
class BVLandscapeCharRiseFallView;

// The chart appearance menu of the landscape screen: a panel from the trailing edge over a dimmed
// screen with price side, candle style, rise-and-fall colours, colour preference and the indicator
// settings. Every choice is stored and announced, then the menu closes.
class BVKLineRightMenuView : public kit::View {
    Q_OBJECT
public:
    explicit BVKLineRightMenuView(QWidget* parent = nullptr);

    void showMenu();
    void hideMenu();
    bool isOpen() const { return m_open; }
    void indicatorButtonAction();

    kit::View* bgView() const { return m_bgView; }
    kit::View* hideView() const { return m_hideView; }
    BVChartSetPriceView* priceView() const { return m_priceView; }
    BVChartSetTypeView* typeView() const { return m_typeView; }
    BVLandscapeCharRiseFallView* riseFallView() const { return m_riseFallView; }
    BVLandscapeCharColorView* colorView() const { return m_colorView; }
    BVIndicatorButton* indicatorButton() const { return m_indicatorButton; }

private:
    void placePanel(double trailingOffset);

    bool m_open = false;
    kit::View* m_bgView;
    kit::View* m_hideView;
    kit::ScrollView* m_contentScrollView;
    kit::View* m_contentView;
    BVChartSetPriceView* m_priceView;
    BVChartSetTypeView* m_typeView;
    BVLandscapeCharRiseFallView* m_riseFallView;
    BVLandscapeCharColorView* m_colorView;
    BVIndicatorButton* m_indicatorButton;
};

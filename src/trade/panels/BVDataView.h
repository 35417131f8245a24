#pragma once

#include "kit/View.h"
#include "trade/panels/BVDataPriceChangeView.h"
#include "trade/panels/BVDataTradeSentimentView.h"
#include "trade/panels/BVPriceRangeView.h"

namespace kit {
class Label;
} // namespace kit

// ---- The tab

// The data tab of the instrument page: trade sentiment, price change and price range under the
// title "数据". The page drives the panels' targets.
class BVDataView : public kit::View {
    Q_OBJECT
public:
    explicit BVDataView(QWidget* parent = nullptr);
    BVDataTradeSentimentView* tradeSentimentView() const { return m_tradeSentimentView; }
    BVDataPriceChangeView* priceChangeView() const { return m_priceChangeView; }
    BVPriceRangeView* priceRangView() const { return m_priceRangView; }

private:
    kit::Label* m_titleLabel;
    BVDataTradeSentimentView* m_tradeSentimentView;
    BVDataPriceChangeView* m_priceChangeView;
    BVPriceRangeView* m_priceRangView;
    kit::View* m_lineView;
};

#include "trade/panels/BVDataView.h"

#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "kit/text/Label.h"
#include "kit/layout/ConstraintMaker.h"
#include "sys/Localization.h"
#include "trade/panels/BVDataPriceChangeView.h"
#include "trade/panels/BVDataTradeSentimentView.h"
#include "trade/panels/BVPanelParts.h"
#include "trade/panels/BVPriceRangeView.h"

BVDataView::BVDataView(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(Qt::transparent);
    m_titleLabel = BVPanelParts::label(16, kit::FontWeight::Medium, GlobalPicker::themeTextPrimary(), sys::localized(QStringLiteral("数据")));
    m_tradeSentimentView = new BVDataTradeSentimentView;
    m_priceChangeView = new BVDataPriceChangeView;
    m_priceRangView = new BVPriceRangeView;
    m_lineView = BVPanelParts::hairline();
    for (kit::View* v : {static_cast<kit::View*>(m_titleLabel), static_cast<kit::View*>(m_tradeSentimentView),
                         static_cast<kit::View*>(m_priceChangeView), static_cast<kit::View*>(m_priceRangView), m_lineView})
        addSubview(v);
    const double s16 = scaledToWidth(16);
    m_titleLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s16);
        make.top().equalToSuperview().offset(scaledToWidth(12));
    });
    m_tradeSentimentView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s16);
        make.trailing().equalToSuperview().offset(-s16);
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(scaledToWidth(12));
        make.height().equalTo(scaledToWidth(82));
    });
    m_priceChangeView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().trailing().equalToSuperview();
        make.top().equalTo(m_tradeSentimentView->anchors().bottom());
        make.height().equalTo(scaledToWidth(104));
    });
    m_priceRangView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().trailing().bottom().equalToSuperview();
        make.top().equalTo(m_priceChangeView->anchors().bottom());
    });
    m_lineView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s16);
        make.trailing().equalToSuperview().offset(-s16);
        make.bottom().equalToSuperview();
        make.height().equalTo(BVPanelParts::hairlineThickness());
    });
}

#include "moc_BVDataView.cpp"

#include "trade/panels/BVDataView.h"

#include "base/display/DesignValues.h"
#include "base/display/ScreenMetrics.h"
#include "kit/text/Label.h"
#include "kit/layout/ConstraintMaker.h"
#include "sys/Localization.h"
#include "trade/panels/BVDataPriceChangeView.h"
#include "trade/panels/BVDataTradeSentimentView.h"
#include "trade/panels/BVPanelParts.h"
#include "trade/panels/BVPriceRangeView.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of the data block, scaled to the screen width where used.
struct DataBlockStyle {
    double titleFontSize = Design::subtitleFont;
    double sideInset = Design::sideInset; // the title, the sentiment bars and the separator from the sides
    double titleTop = 12;
    double sentimentTop = 12;     // under the title
    double sentimentHeight = 82;
    double priceChangeHeight = 104;
};
constexpr DataBlockStyle kDataBlock;

} // namespace

BVDataView::BVDataView(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(Qt::transparent);
    m_titleLabel = BVPanelParts::label(kDataBlock.titleFontSize, kit::FontWeight::Medium, GlobalPicker::themeTextPrimary(), sys::localized(QStringLiteral("数据")));
    m_tradeSentimentView = new BVDataTradeSentimentView;
    m_priceChangeView = new BVDataPriceChangeView;
    m_priceRangView = new BVPriceRangeView;
    m_lineView = BVPanelParts::hairline();
    for (kit::View* v : {static_cast<kit::View*>(m_titleLabel), static_cast<kit::View*>(m_tradeSentimentView),
                         static_cast<kit::View*>(m_priceChangeView), static_cast<kit::View*>(m_priceRangView), m_lineView})
        addSubview(v);
    const DataBlockStyle& st = kDataBlock;
    const double inset = scaledToWidth(st.sideInset);
    m_titleLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(inset);
        make.top().equalToSuperview().offset(scaledToWidth(st.titleTop));
    });
    m_tradeSentimentView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(inset);
        make.trailing().equalToSuperview().offset(-inset);
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(scaledToWidth(st.sentimentTop));
        make.height().equalTo(scaledToWidth(st.sentimentHeight));
    });
    m_priceChangeView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().trailing().equalToSuperview();
        make.top().equalTo(m_tradeSentimentView->anchors().bottom());
        make.height().equalTo(scaledToWidth(st.priceChangeHeight));
    });
    m_priceRangView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().trailing().bottom().equalToSuperview();
        make.top().equalTo(m_priceChangeView->anchors().bottom());
    });
    m_lineView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(inset);
        make.trailing().equalToSuperview().offset(-inset);
        make.bottom().equalToSuperview();
        make.height().equalTo(BVPanelParts::hairlineThickness());
    });
}

#include "moc_BVDataView.cpp"

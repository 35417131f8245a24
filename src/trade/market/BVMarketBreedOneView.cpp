#include "trade/market/BVMarketBreedOneView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "kit/text/Label.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "trade/palette/TradePalette.h"
#include "foundation/palette/SurfaceColors.h"

namespace {

// Design lengths of the price list's column titles, scaled to the screen width where used.
struct PriceColumnsHeaderStyle {
    double titleFont = 10;
    double sideInset = Design::sideInset; // the first title from the leading edge, the last from the trailing one
    double priceColumnWidth = 80;
    double priceColumnGap = 10;
};
constexpr PriceColumnsHeaderStyle kPriceColumnsHeader{};

} // namespace

kit::Label* BVMarketBreedOneView::columnLabel(const QString& text) {
    auto* label = new kit::Label(text);
    label->setFont(appFont(scaledToWidth(kPriceColumnsHeader.titleFont)));
    kit::themeTextColor(label, GlobalPicker::themeTextCaption());
    return label;
}

BVMarketBreedOneView::BVMarketBreedOneView(const QString& reuseIdentifier, QWidget* parent)
    : kit::CollectionReusableView(reuseIdentifier, parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundBase());
    m_titleLabel = columnLabel(sys::localized(QStringLiteral("品种")));
    m_buyPriceLabel = columnLabel(sys::localized(QStringLiteral("买入价")));
    m_sellPriceLabel = columnLabel(sys::localized(QStringLiteral("卖出价")));
    for (kit::Label* label : {m_buyPriceLabel, m_sellPriceLabel}) {
        label->setTextAlignment(kit::TextAlignment::Center);
        label->setAdjustsFontSizeToFitWidth(true);
    }
    for (kit::Label* label : {m_titleLabel, m_buyPriceLabel, m_sellPriceLabel}) addSubview(label);
    m_appliedScale = scaledToWidth(1);
    BVMarketBreedOneView::applyScale();
}

void BVMarketBreedOneView::applyScale() {
    for (kit::Label* label : {m_titleLabel, m_buyPriceLabel, m_sellPriceLabel}) label->setFont(appFont(scaledToWidth(kPriceColumnsHeader.titleFont)));
    m_titleLabel->remakeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kPriceColumnsHeader.sideInset));
        make.centerY().equalToSuperview();
    });
    m_buyPriceLabel->remakeConstraints([this](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kPriceColumnsHeader.sideInset));
        make.width().equalTo(scaledToWidth(kPriceColumnsHeader.priceColumnWidth));
        make.centerY().equalTo(m_titleLabel->anchors().centerY());
    });
    m_sellPriceLabel->remakeConstraints([this](kit::ConstraintMaker& make) {
        make.trailing().equalTo(m_buyPriceLabel->anchors().leading()).offset(-scaledToWidth(kPriceColumnsHeader.priceColumnGap));
        make.width().equalTo(scaledToWidth(kPriceColumnsHeader.priceColumnWidth));
        make.centerY().equalTo(m_titleLabel->anchors().centerY());
    });
}

void BVMarketBreedOneView::layoutSubviews() {
    const double scale = scaledToWidth(1);
    if (scale != m_appliedScale) {
        m_appliedScale = scale;
        applyScale();
    }
    kit::CollectionReusableView::layoutSubviews();
}

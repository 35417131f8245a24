#include "trade/market/BVMarketBreedOneView.h"

#include "base/AppFont.h"
#include "base/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "kit/Label.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"

kit::Label* BVMarketBreedOneView::columnLabel(const QString& text) {
    auto* label = new kit::Label(text);
    label->setFont(appFont(scaledToWidth(10)));
    kit::themeTextColor(label, GlobalPicker::themeTextPrimary().withAlpha(0.6));
    return label;
}

BVMarketBreedOneView::BVMarketBreedOneView(const QString& reuseIdentifier, QWidget* parent)
    : kit::CollectionReusableView(reuseIdentifier, parent) {
    const auto s = [](double v) { return scaledToWidth(v); };
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    m_titleLabel = columnLabel(sys::localized(QStringLiteral("品种")));
    m_buyPriceLabel = columnLabel(sys::localized(QStringLiteral("买入价")));
    m_sellPriceLabel = columnLabel(sys::localized(QStringLiteral("卖出价")));
    for (kit::Label* label : {m_titleLabel, m_buyPriceLabel, m_sellPriceLabel}) addSubview(label);
    m_titleLabel->makeConstraints([s](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s(16));
        make.centerY().equalToSuperview();
    });
    m_buyPriceLabel->setTextAlignment(kit::TextAlignment::Center);
    m_buyPriceLabel->makeConstraints([this, s](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-s(16));
        make.width().equalTo(s(80));
        make.centerY().equalTo(m_titleLabel->anchors().centerY());
    });
    m_sellPriceLabel->setTextAlignment(kit::TextAlignment::Center);
    m_sellPriceLabel->makeConstraints([this, s](kit::ConstraintMaker& make) {
        make.trailing().equalTo(m_buyPriceLabel->anchors().leading()).offset(-s(10));
        make.width().equalTo(s(80));
        make.centerY().equalTo(m_titleLabel->anchors().centerY());
    });
}

#include "moc_BVMarketBreedOneView.cpp"

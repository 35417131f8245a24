#include "trade/market/BVMarketBreedTwoView.h"

#include "base/display/ScreenMetrics.h"
#include "kit/text/Label.h"
#include "kit/layout/ConstraintMaker.h"
#include "sys/Localization.h"

namespace {

// Design lengths of the change list's column titles, scaled to the screen width where used.
struct ChangeColumnsHeaderStyle {
    double changeTrailing = 16;    // the change title from the trailing edge
    double priceTrailing = 106;    // the price title's trailing edge from the view's
};
constexpr ChangeColumnsHeaderStyle kChangeColumnsHeader{};

} // namespace

BVMarketBreedTwoView::BVMarketBreedTwoView(const QString& reuseIdentifier, QWidget* parent)
    : BVMarketBreedOneView(reuseIdentifier, parent) {
    m_buyPriceLabel->setText(sys::localized(QStringLiteral("涨跌幅")));
    m_sellPriceLabel->setText(QString());
    // These columns take the width of their titles.
    for (kit::Label* label : {m_buyPriceLabel, m_sellPriceLabel}) label->setAdjustsFontSizeToFitWidth(false);
    BVMarketBreedTwoView::applyScale();
}

void BVMarketBreedTwoView::applyScale() {
    BVMarketBreedOneView::applyScale();
    m_buyPriceLabel->remakeConstraints([this](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kChangeColumnsHeader.changeTrailing));
        make.centerY().equalTo(m_titleLabel->anchors().centerY());
    });
    m_sellPriceLabel->remakeConstraints([this](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kChangeColumnsHeader.priceTrailing));
        make.centerY().equalTo(m_titleLabel->anchors().centerY());
    });
}

void BVMarketBreedTwoView::setPriceTitle(const QString& title) { m_sellPriceLabel->setText(title); }

#include "moc_BVMarketBreedTwoView.cpp"

#include "trade/market/BVMarketBreedTwoView.h"

#include "base/ScreenMetrics.h"
#include "kit/Label.h"
#include "kit/layout/ConstraintMaker.h"
#include "sys/Localization.h"

BVMarketBreedTwoView::BVMarketBreedTwoView(const QString& reuseIdentifier, QWidget* parent)
    : BVMarketBreedOneView(reuseIdentifier, parent) {
    const auto s = [](double v) { return scaledToWidth(v); };
    m_buyPriceLabel->setText(sys::localized(QStringLiteral("涨跌幅")));
    m_sellPriceLabel->setText(QString());
    m_buyPriceLabel->remakeConstraints([this, s](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-s(16));
        make.centerY().equalTo(m_titleLabel->anchors().centerY());
    });
    m_sellPriceLabel->remakeConstraints([this, s](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-s(106));
        make.centerY().equalTo(m_titleLabel->anchors().centerY());
    });
}

void BVMarketBreedTwoView::setPriceTitle(const QString& title) { m_sellPriceLabel->setText(title); }

#include "moc_BVMarketBreedTwoView.cpp"

#include "positions/pending/BVEntrustOrderEditSynopsisView.h"

#include "base/display/ScreenMetrics.h"
#include "base/badge/BVInsetBadgeView.h"
#include "foundation/GlobalPicker.h"
#include "positions/palette/PositionsPalette.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/records/BVPSPositionItemModel.h"
#include "kit/text/Label.h"
#include "kit/theme/Theme.h"
#include "positions/pending/BVOrderCardStyle.h"
#include "sys/Localization.h"

using BVOrderCardStyle::cs;

BVEntrustOrderEditSynopsisView::BVEntrustOrderEditSynopsisView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    m_titleLabel = BVOrderCardStyle::label(14, kit::FontWeight::Medium, GlobalPicker::themeTextPrimary());
    m_stateView = new BVPositionTypeStateView;
    m_leverView = new BVPositionLeverView;
    m_effortLabel = BVOrderCardStyle::label(10, kit::FontWeight::Regular, GlobalPicker::themePositionsHint());
    m_lineView = BVOrderCardStyle::hairline();
    m_verticalLineView = BVOrderCardStyle::hairline();
    m_nowLabel = BVOrderCardStyle::label(12, kit::FontWeight::Regular, GlobalPicker::themePositionsSoftTitle());
    m_nowLabel->setText(sys::localized(QStringLiteral("当前价格")));
    m_nowValueLabel = BVOrderCardStyle::label(13, kit::FontWeight::Semibold, GlobalPicker::themeTextPrimary());
    m_ballLabel = BVOrderCardStyle::label(12, kit::FontWeight::Regular, GlobalPicker::themePositionsSoftTitle());
    m_ballLabel->setText(sys::localized(QStringLiteral("挂单价格")));
    m_ballValueLabel = BVOrderCardStyle::label(13, kit::FontWeight::Semibold, GlobalPicker::themeTextPrimary());
    for (kit::View* view : std::initializer_list<kit::View*>{m_titleLabel, m_stateView, m_leverView, m_effortLabel, m_lineView,
                                                            m_verticalLineView, m_nowLabel, m_nowValueLabel, m_ballLabel, m_ballValueLabel})
        addSubview(view);
}

void BVEntrustOrderEditSynopsisView::configure(const BVPSPositionItemModel& model) {
    m_stateView->setOrderType(model.orderType);
    m_leverView->setLeverage(model.multi);
    m_titleLabel->setText(model.qhname);
    m_effortLabel->setText(localizedDecimalText(model.nums) + model.tradeUnit);
    const int digits = int(model.priceDigits);
    m_ballValueLabel->setText(formattedText(model.price, digits));
    m_nowValueLabel->setText(formattedText(model.isBuy() ? model.buyPrice : model.sellPrice, digits));
    setNeedsLayout();
}

void BVEntrustOrderEditSynopsisView::setCurrentPrice(const QString& text) {
    m_nowValueLabel->setText(text);
    setNeedsLayout();
}

void BVEntrustOrderEditSynopsisView::layoutSubviews() {
    const double width = bounds().width();
    const double height = bounds().height();
    const BVOrderCardStyle::Placer place(width);
    const double titleHeight = cs(20);
    place(m_titleLabel, cs(32), cs(10), std::max(0.0, width - cs(64)), titleHeight);
    const double badgeCenter = cs(10) + titleHeight + cs(4) + cs(7.5);
    const double stateWidth = place.fit(m_stateView, cs(32), badgeCenter, cs(15));
    const double leverX = cs(32) + stateWidth + cs(4);
    const double leverWidth = place.fit(m_leverView, leverX, badgeCenter, cs(15));
    place.fit(m_effortLabel, leverX + leverWidth + cs(4), badgeCenter, cs(15));
    const double lineY = badgeCenter + cs(7.5) + cs(6);
    place(m_lineView, cs(32), lineY, std::max(0.0, width - cs(64)), BVOrderCardStyle::hairlineWidth());
    m_verticalLineView->setFrame({width / 2, lineY + cs(20), BVOrderCardStyle::hairlineWidth(), std::max(0.0, height - lineY - cs(40))});
    // Each value is centred on its caption, the two columns a quarter of the card from the centre.
    const double offset = (screenWidth() - cs(32)) * 0.25;
    const double captionY = height - cs(24) - cs(17);
    for (auto [caption, value, center] : {std::tuple{m_nowLabel, m_nowValueLabel, width / 2 - offset},
                                          std::tuple{m_ballLabel, m_ballValueLabel, width / 2 + offset}}) {
        const double captionWidth = caption->intrinsicContentSize().width();
        const double valueWidth = value->intrinsicContentSize().width();
        caption->setFrame({center - captionWidth / 2, captionY, captionWidth, cs(17)});
        value->setFrame({center - valueWidth / 2, captionY - cs(6) - cs(18), valueWidth, cs(18)});
    }
}

#include "moc_BVEntrustOrderEditSynopsisView.cpp"

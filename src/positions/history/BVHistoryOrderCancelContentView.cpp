#include "positions/history/BVHistoryOrderCancelContentView.h"

#include "base/badge/BVInsetBadgeView.h"
#include "foundation/GlobalPicker.h"
#include "positions/palette/PositionsPalette.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/records/BVPSPositionItemModel.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/text/Label.h"
#include "kit/image/ImageView.h"
#include "positions/pending/BVOrderCardStyle.h"
#include "sys/Localization.h"

using BVOrderCardStyle::cs;

BVHistoryOrderCancelContentView::BVHistoryOrderCancelContentView(QWidget* parent) : kit::View(parent) {
    BVHistoryCard::styleCard(this);
    m_titleLabel = BVOrderCardStyle::label(14, kit::FontWeight::Medium, GlobalPicker::themeTextPrimary());
    m_rightImageView = BVHistoryCard::chevron();
    m_stateView = new BVPositionTypeStateView;
    m_leverView = new BVPositionLeverView;
    m_effortLabel = BVOrderCardStyle::label(10, kit::FontWeight::Regular, GlobalPicker::themePositionsHint());
    m_lineView = BVOrderCardStyle::hairline();
    m_verticalLineView = BVOrderCardStyle::hairline();
    m_nowValueLabel = BVOrderCardStyle::label(13, kit::FontWeight::Semibold, GlobalPicker::themeTextPrimary());
    m_nowLabel = BVOrderCardStyle::label(12, kit::FontWeight::Regular, GlobalPicker::themePositionsSoftTitle());
    m_nowLabel->setNumberOfLines(0);
    m_nowLabel->setText(sys::localized(QStringLiteral("挂单价格")));
    m_stateLabel = BVOrderCardStyle::label(12, kit::FontWeight::Medium, GlobalPicker::themeTextPrimary());
    m_stateLabel->setNumberOfLines(0);
    m_stateLabel->setText(sys::localized(QStringLiteral("已撤销")));
    for (kit::View* view : std::initializer_list<kit::View*>{m_titleLabel, m_rightImageView, m_stateView, m_leverView, m_effortLabel, m_lineView,
                                                             m_verticalLineView, m_nowValueLabel, m_nowLabel, m_stateLabel})
        addSubview(view);
    QPointer<BVHistoryOrderCancelContentView> weak(this);
    BVHistoryCard::openInstrumentOnTap(this, [weak] { return weak ? weak->instrumentRoute() : QString(); });
}

void BVHistoryOrderCancelContentView::configure(const BVPSPositionItemModel& model) {
    m_pushInfo = std::make_pair(model.qhid, model.prono);
    m_titleLabel->setText(model.qhname);
    m_effortLabel->setText(localizedDecimalText(model.nums) + model.tradeUnit);
    m_stateView->setOrderType(model.orderType);
    m_leverView->setLeverage(model.multi);
    m_nowValueLabel->setText(formattedText(model.price, int(model.priceDigits)));
    setNeedsLayout();
}

QString BVHistoryOrderCancelContentView::instrumentRoute() const { return BVHistoryCard::instrumentRoute(m_pushInfo); }

double BVHistoryOrderCancelContentView::heightForWidth(double width) const {
    const double lineY = cs(10) + cs(20) + cs(10);
    return lineY + cs(12) + cs(18) + cs(6) + BVHistoryCard::labelHeight(m_nowLabel, width / 2 - cs(22)) + cs(14);
}

void BVHistoryOrderCancelContentView::layoutSubviews() {
    const double width = bounds().width(), height = bounds().height();
    const BVOrderCardStyle::Placer place(width);
    const double titleCenter = cs(20);
    const double effortStart = place.fitEnding(m_effortLabel, width - cs(14), titleCenter, cs(15));
    const double leverStart = place.fitEnding(m_leverView, effortStart - cs(4), titleCenter, cs(15));
    const double stateStart = place.fitEnding(m_stateView, leverStart - cs(4), titleCenter, cs(15));
    const double titleWidth = std::max(0.0, std::min(m_titleLabel->intrinsicContentSize().width(), stateStart - cs(4) - cs(7) - cs(6) - cs(16)));
    place(m_titleLabel, cs(16), cs(10), titleWidth, cs(20));
    place(m_rightImageView, cs(16) + titleWidth + cs(6), titleCenter - cs(6), cs(7), cs(12));
    const double lineY = cs(10) + cs(20) + cs(10);
    place(m_lineView, cs(16), lineY, std::max(0.0, width - cs(32)), BVOrderCardStyle::hairlineWidth());
    place(m_verticalLineView, width / 2, lineY + cs(10), BVOrderCardStyle::hairlineWidth(), std::max(0.0, height - lineY - cs(20)));
    place(m_nowValueLabel, cs(16), lineY + cs(12), width / 2 - cs(22), cs(18));
    const double captionWidth = width / 2 - cs(22);
    place(m_nowLabel, cs(16), lineY + cs(12) + cs(18) + cs(6), captionWidth, BVHistoryCard::labelHeight(m_nowLabel, captionWidth));
    const double stateWidth = std::max(0.0, width / 2 - cs(6) - cs(16));
    const double stateHeight = BVHistoryCard::labelHeight(m_stateLabel, stateWidth);
    m_stateLabel->setTextAlignment(place.rightToLeft ? kit::TextAlignment::Left : kit::TextAlignment::Right);
    place(m_stateLabel, width / 2 + cs(6), lineY + (height - lineY - stateHeight) / 2, stateWidth, stateHeight);
}

#include "moc_BVHistoryOrderCancelContentView.cpp"

#include "positions/history/BVHistoryOrderCancelContentView.h"

#include "base/badge/BVInsetBadgeView.h"
#include "base/display/DesignValues.h"
#include "base/display/ScreenMetrics.h"
#include "positions/palette/PositionsPalette.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/text/Label.h"
#include "kit/image/ImageView.h"
#include "positions/pending/BVOrderCardStyle.h"
#include "sys/Localization.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of a cancelled order's card, scaled to the screen width where used.
struct HistoryCancelCardStyle {
    double titleFont = Design::bodyFont;
    double lotsFont = 10;
    double valueFont = 13;
    double captionFont = Design::captionFont; // the price's caption and the state's
    double sideInset = Design::sideInset; // the title, the line and the price from the leading side
    double titleTop = 10;
    double titleHeight = 20;
    double titleCentre = 20;     // the badges' centre, down from the top
    double lineGap = 10;         // between the title and the line
    double badgeTrailing = 14;   // the lots from the trailing side
    double badgeGap = 4;         // between the badges, and before the chevron
    double badgeHeight = 15;
    double chevronGap = 6;       // between the title and its chevron
    double chevronWidth = 7;
    double chevronHeight = 12;
    double dividerInset = 10;    // the divider between the halves, from the line and from the bottom
    double valueTop = 12;        // under the line
    double valueHeight = 18;
    double captionGap = 6;       // between the price and its caption
    double columnShortfall = 22; // the price's column short of half the card
    double bottom = 14;          // under the caption
    double stateGap = 6;         // the state from the card's middle
};
constexpr HistoryCancelCardStyle kHistoryCancelCard{};

} // namespace

BVHistoryOrderCancelContentView::BVHistoryOrderCancelContentView(QWidget* parent) : kit::View(parent) {
    BVHistoryCard::styleCard(this);
    m_titleLabel = BVOrderCardStyle::label(kHistoryCancelCard.titleFont, kit::FontWeight::Medium, GlobalPicker::themeTextPrimary());
    m_rightImageView = BVHistoryCard::chevron();
    m_stateView = new BVPositionTypeStateView;
    m_leverView = new BVPositionLeverView;
    m_effortLabel = BVOrderCardStyle::label(kHistoryCancelCard.lotsFont, kit::FontWeight::Regular, GlobalPicker::themePositionsHint());
    m_lineView = BVOrderCardStyle::hairline();
    m_verticalLineView = BVOrderCardStyle::hairline();
    m_nowValueLabel = BVOrderCardStyle::label(kHistoryCancelCard.valueFont, kit::FontWeight::Semibold, GlobalPicker::themeTextPrimary());
    m_nowLabel = BVOrderCardStyle::label(kHistoryCancelCard.captionFont, kit::FontWeight::Regular, GlobalPicker::themePositionsSoftTitle());
    m_nowLabel->setNumberOfLines(0);
    m_nowLabel->setText(sys::localized(QStringLiteral("挂单价格")));
    m_stateLabel = BVOrderCardStyle::label(kHistoryCancelCard.captionFont, kit::FontWeight::Medium, GlobalPicker::themeTextPrimary());
    m_stateLabel->setNumberOfLines(0);
    m_stateLabel->setText(sys::localized(QStringLiteral("已撤销")));
    for (kit::View* view : std::initializer_list<kit::View*>{m_titleLabel, m_rightImageView, m_stateView, m_leverView, m_effortLabel, m_lineView,
                                                             m_verticalLineView, m_nowValueLabel, m_nowLabel, m_stateLabel})
        addSubview(view);
    QPointer<BVHistoryOrderCancelContentView> weak(this);
    BVHistoryCard::openInstrumentOnTap(this, [weak] { return weak ? weak->instrumentRoute() : QString(); });
}

void BVHistoryOrderCancelContentView::configure(const BVPSPositionItemModel& model) {
    m_pushInfo = std::make_pair(model.futureId, model.productCode);
    m_titleLabel->setText(model.futureName);
    m_effortLabel->setText(localizedDecimalText(model.nums) + model.tradeUnit);
    m_stateView->setOrderType(model.orderType);
    m_leverView->setLeverage(model.multi);
    m_nowValueLabel->setText(formattedText(model.price, int(model.priceDigits)));
    setNeedsLayout();
}

QString BVHistoryOrderCancelContentView::instrumentRoute() const { return BVHistoryCard::instrumentRoute(m_pushInfo); }

double BVHistoryOrderCancelContentView::heightForWidth(double width) const {
    const HistoryCancelCardStyle& k = kHistoryCancelCard;
    const double lineY = scaledToWidth(k.titleTop) + scaledToWidth(k.titleHeight) + scaledToWidth(k.lineGap);
    return lineY + scaledToWidth(k.valueTop) + scaledToWidth(k.valueHeight) + scaledToWidth(k.captionGap) + BVHistoryCard::labelHeight(m_nowLabel, width / 2 - scaledToWidth(k.columnShortfall)) +
           scaledToWidth(k.bottom);
}

void BVHistoryOrderCancelContentView::layoutSubviews() {
    const double width = bounds().width(), height = bounds().height();
    const HistoryCancelCardStyle& k = kHistoryCancelCard;
    const BVOrderCardStyle::Placer place(width);
    const double titleCenter = scaledToWidth(k.titleCentre), badge = scaledToWidth(k.badgeHeight), side = scaledToWidth(k.sideInset);
    const double effortStart = place.fitEnding(m_effortLabel, width - scaledToWidth(k.badgeTrailing), titleCenter, badge);
    const double leverStart = place.fitEnding(m_leverView, effortStart - scaledToWidth(k.badgeGap), titleCenter, badge);
    const double stateStart = place.fitEnding(m_stateView, leverStart - scaledToWidth(k.badgeGap), titleCenter, badge);
    const double titleWidth = std::max(0.0, std::min(m_titleLabel->intrinsicContentSize().width(),
                                                     stateStart - scaledToWidth(k.badgeGap) - scaledToWidth(k.chevronWidth) - scaledToWidth(k.chevronGap) - side));
    place(m_titleLabel, side, scaledToWidth(k.titleTop), titleWidth, scaledToWidth(k.titleHeight));
    place(m_rightImageView, side + titleWidth + scaledToWidth(k.chevronGap), titleCenter - scaledToWidth(k.chevronHeight / 2), scaledToWidth(k.chevronWidth), scaledToWidth(k.chevronHeight));
    const double lineY = scaledToWidth(k.titleTop) + scaledToWidth(k.titleHeight) + scaledToWidth(k.lineGap);
    place(m_lineView, side, lineY, std::max(0.0, width - scaledToWidth(2 * k.sideInset)), BVOrderCardStyle::hairlineWidth());
    place(m_verticalLineView, width / 2, lineY + scaledToWidth(k.dividerInset), BVOrderCardStyle::hairlineWidth(),
          std::max(0.0, height - lineY - scaledToWidth(2 * k.dividerInset)));
    place(m_nowValueLabel, side, lineY + scaledToWidth(k.valueTop), width / 2 - scaledToWidth(k.columnShortfall), scaledToWidth(k.valueHeight));
    const double captionWidth = width / 2 - scaledToWidth(k.columnShortfall);
    place(m_nowLabel, side, lineY + scaledToWidth(k.valueTop) + scaledToWidth(k.valueHeight) + scaledToWidth(k.captionGap), captionWidth,
          BVHistoryCard::labelHeight(m_nowLabel, captionWidth));
    const double stateWidth = std::max(0.0, width / 2 - scaledToWidth(k.stateGap) - side);
    const double stateHeight = BVHistoryCard::labelHeight(m_stateLabel, stateWidth);
    m_stateLabel->setTextAlignment(place.rightToLeft ? kit::TextAlignment::Left : kit::TextAlignment::Right);
    place(m_stateLabel, width / 2 + scaledToWidth(k.stateGap), lineY + (height - lineY - stateHeight) / 2, stateWidth, stateHeight);
}

#include "moc_BVHistoryOrderCancelContentView.cpp"

/*
 * Builds the summary of one pending order, fills it from a position model and places its parts by
 * hand. The constructor makes the ten subviews once; afterwards only their texts and frames
 * change. configure writes every value, while setCurrentPrice replaces just the current price as
 * quotes come in. Both end by asking for a layout, because layoutSubviews derives several frames
 * from the width of the text shown.
 */
#include "positions/pending/BVEntrustOrderEditSynopsisView.h"

#include "base/display/DesignValues.h"
#include "base/display/ScreenMetrics.h"
#include "base/badge/BVInsetBadgeView.h"
#include "positions/palette/PositionsPalette.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "kit/text/Label.h"
#include "kit/theme/Theme.h"
#include "positions/pending/BVOrderCardStyle.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of the edited order's synopsis, scaled to the screen width where used.
struct EditSynopsisStyle {
    double titleFont = Design::bodyFont;
    double lotsFont = 10;
    double captionFont = Design::captionFont;
    double valueFont = 13;
    double sideInset = 32;       // the title and the line from the sides
    double titleTop = 10;
    double titleHeight = 20;
    double badgeGap = 4;         // under the title, and between the badges and the lots
    double badgeHeight = 15;
    double lineGap = 6;          // between the badges and the line
    double dividerInset = 20;    // the divider between the prices, from the line and from the bottom
    // Both sides together, unlike sideInset, which is one side and is doubled where used.
    double cardMargins = 32;     // the card's width short of the screen's
    double captionBottom = 24;
    double captionHeight = 17;
    double valueGap = 6;         // between a value and its caption under it
    double valueHeight = 18;
};
constexpr EditSynopsisStyle kEditSynopsis{};

} // namespace

// Sets the two fixed captions; the name, lots and prices get their text in configure. The detail's
// information panel derives from this class, so it starts with these subviews too.
BVEntrustOrderEditSynopsisView::BVEntrustOrderEditSynopsisView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    m_titleLabel = BVOrderCardStyle::label(kEditSynopsis.titleFont, kit::FontWeight::Medium, GlobalPicker::themeTextPrimary());
    m_stateView = new BVPositionTypeStateView;
    m_leverView = new BVPositionLeverView;
    m_effortLabel = BVOrderCardStyle::label(kEditSynopsis.lotsFont, kit::FontWeight::Regular, GlobalPicker::themePositionsHint());
    m_lineView = BVOrderCardStyle::hairline();
    m_verticalLineView = BVOrderCardStyle::hairline();
    m_nowLabel = BVOrderCardStyle::label(kEditSynopsis.captionFont, kit::FontWeight::Regular, GlobalPicker::themePositionsSoftTitle());
    m_nowLabel->setText(sys::localized(QStringLiteral("当前价格")));
    m_nowValueLabel = BVOrderCardStyle::label(kEditSynopsis.valueFont, kit::FontWeight::Semibold, GlobalPicker::themeTextPrimary());
    m_ballLabel = BVOrderCardStyle::label(kEditSynopsis.captionFont, kit::FontWeight::Regular, GlobalPicker::themePositionsSoftTitle());
    m_ballLabel->setText(sys::localized(QStringLiteral("挂单价格")));
    m_ballValueLabel = BVOrderCardStyle::label(kEditSynopsis.valueFont, kit::FontWeight::Semibold, GlobalPicker::themeTextPrimary());
    // The element type is spelled out because the pointers have different classes and a plain
    // braced list would not deduce a common one.
    for (kit::View* view : std::initializer_list<kit::View*>{m_titleLabel, m_stateView, m_leverView, m_effortLabel, m_lineView,
                                                            m_verticalLineView, m_nowLabel, m_nowValueLabel, m_ballLabel, m_ballValueLabel})
        addSubview(view);
}

void BVEntrustOrderEditSynopsisView::configure(const BVPSPositionItemModel& model) {
    m_stateView->setOrderType(model.orderType);
    m_leverView->setLeverage(model.multi);
    m_titleLabel->setText(model.futureName);
    m_effortLabel->setText(localizedDecimalText(model.nums) + model.tradeUnit);
    // One digit count from the model serves both prices, so the two columns are formatted alike.
    const int digits = int(model.priceDigits);
    m_ballValueLabel->setText(formattedText(model.price, digits));
    // A buy order shows the model's buy price, any other its sell price. This is only the starting
    // value, until setCurrentPrice replaces it.
    m_nowValueLabel->setText(formattedText(model.isBuy() ? model.buyPrice : model.sellPrice, digits));
    setNeedsLayout();
}

// Shows the text unchanged, so the caller must already have formatted it to the instrument's
// digits.
void BVEntrustOrderEditSynopsisView::setCurrentPrice(const QString& text) {
    m_nowValueLabel->setText(text);
    setNeedsLayout();
}

// The name, badges and hairline are stacked from the top edge, the prices from the bottom edge. A
// change of height therefore moves the two groups apart or together and leaves the spacing inside
// each as it is.
void BVEntrustOrderEditSynopsisView::layoutSubviews() {
    const double width = bounds().width();
    const double height = bounds().height();
    const EditSynopsisStyle& k = kEditSynopsis;
    const BVOrderCardStyle::Placer place(width);
    const double titleHeight = scaledToWidth(k.titleHeight);
    const double side = scaledToWidth(k.sideInset), badge = scaledToWidth(k.badgeHeight);
    place(m_titleLabel, side, scaledToWidth(k.titleTop), std::max(0.0, width - scaledToWidth(2 * k.sideInset)), titleHeight);
    // The badges and lots share one centre line. At scale 1 it lies at 10 + 20 + 4 + 7.5 = 41.5.
    const double badgeCenter = scaledToWidth(k.titleTop) + titleHeight + scaledToWidth(k.badgeGap) + scaledToWidth(k.badgeHeight / 2);
    // The width returned by fit places the next item, so these three calls must stay in order from
    // left to right.
    const double stateWidth = place.fit(m_stateView, side, badgeCenter, badge);
    const double leverX = side + stateWidth + scaledToWidth(k.badgeGap);
    const double leverWidth = place.fit(m_leverView, leverX, badgeCenter, badge);
    place.fit(m_effortLabel, leverX + leverWidth + scaledToWidth(k.badgeGap), badgeCenter, badge);
    // At scale 1 this is 41.5 + 7.5 + 6 = 55.
    const double lineY = badgeCenter + scaledToWidth(k.badgeHeight / 2) + scaledToWidth(k.lineGap);
    place(m_lineView, side, lineY, std::max(0.0, width - scaledToWidth(2 * k.sideInset)), BVOrderCardStyle::hairlineWidth());
    // Keeps 20 clear under the hairline and above the bottom. With a height of 136 at scale 1 it
    // runs from 75 to 116, 41 long; below a height of 95 it shrinks to nothing instead of going
    // negative.
    m_verticalLineView->setFrame({width / 2, lineY + scaledToWidth(k.dividerInset), BVOrderCardStyle::hairlineWidth(),
                                  std::max(0.0, height - lineY - scaledToWidth(2 * k.dividerInset))});
    // Each value is centred on its caption, the two columns a quarter of the card from the centre.
    const double offset = (screenWidth() - scaledToWidth(k.cardMargins)) * 0.25;
    // With a height of 136 at scale 1 the captions start at 136 - 24 - 17 = 95, and the values
    // above them at 95 - 6 - 18 = 71.
    const double captionY = height - scaledToWidth(k.captionBottom) - scaledToWidth(k.captionHeight);
    for (auto [caption, value, center] : {std::tuple{m_nowLabel, m_nowValueLabel, width / 2 - offset},
                                          std::tuple{m_ballLabel, m_ballValueLabel, width / 2 + offset}}) {
        const double captionWidth = caption->intrinsicContentSize().width();
        const double valueWidth = value->intrinsicContentSize().width();
        caption->setFrame({center - captionWidth / 2, captionY, captionWidth, scaledToWidth(k.captionHeight)});
        value->setFrame({center - valueWidth / 2, captionY - scaledToWidth(k.valueGap) - scaledToWidth(k.valueHeight), valueWidth, scaledToWidth(k.valueHeight)});
    }
}

#include "moc_BVEntrustOrderEditSynopsisView.cpp"

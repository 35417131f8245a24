#include "positions/history/BVPSHistoryDetailContentView.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"

#include "base/display/DesignValues.h"
#include "base/display/ScreenMetrics.h"
#include "base/display/RightToLeft.h"
#include "base/badge/BVInsetBadgeView.h"
#include "base/screen/OwningViewController.h"
#include "base/sheet/BVPanModal.h"
#include "base/button/BVShareButton.h"
#include "positions/palette/PositionsPalette.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/gesture/Gestures.h"
#include "kit/image/ImageView.h"
#include "positions/detail/BVPLExplainViewController.h"
#include "positions/detail/BVPositionDetailViewController.h"
#include "positions/detail/BVPositionDetailRowParts.h"
#include "positions/pending/BVOrderCardStyle.h"
#include "sys/Localization.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of a closed order's card, scaled to the screen width where used.
struct HistoryDetailCardStyle {
    double titleFont = Design::bodyFont;
    double lotsFont = 10;
    double captionFont = 11;
    double valueFont = 13;
    double sideInset = Design::sideInset;
    // The title, its chevron and the share button
    double titleTop = 10;
    double titleHeight = 20;
    double titleCentre = 20;     // the chevron's centre, down from the top
    double chevronGap = 6;       // between the title and its chevron
    double chevronWidth = 7;
    double chevronHeight = 12;
    double shareSide = 16;
    double shareTrailing = 14;
    double shareGap = 8;         // kept clear before the share button
    double shareDrop = 2;        // the share button's centre under the title's bottom
    double shareHitTop = 10;     // the share button's touch area beyond each of its edges
    double shareHitLeft = 16;
    double shareHitBottom = 16;
    double shareHitRight = 14;
    // The badges and the line
    double badgeGap = 4;         // under the title, and between the badges and the lots
    double badgeHeight = 15;
    double lineGap = 10;         // between the badges and the line
    // The three columns
    double columnLineInset = 10; // the columns' dividers from the line and from the bottom
    double valuesTop = 14;       // under the line
    double valueHeight = 18;
    double captionGap = 6;       // between a value and its caption
    double captionInset = 6;     // a caption short of its column, on each side it keeps clear
    double bottom = 14;          // under the captions
    double infoSide = 12;
    double infoGap = 4;          // between the result's caption and its info mark
    double infoButtonSide = 36;  // the info mark's touch area, centred on it
};
constexpr HistoryDetailCardStyle kHistoryDetailCard{};

// Unscaled: the history cards' corner radius.
constexpr double kHistoryCardRadius = 14;

} // namespace

namespace BVHistoryCard {

QString instrumentRoute(const std::optional<std::pair<QString, QString>>& pushInfo) {
    if (!pushInfo) return {};
    return QStringLiteral("bv://trade/product/detail?a=") + QString::fromUtf8(QUrl::toPercentEncoding(pushInfo->first)) +
           QStringLiteral("&b=") + QString::fromUtf8(QUrl::toPercentEncoding(pushInfo->second));
}

void openInstrumentOnTap(kit::View* card, std::function<QString()> route) {
    auto* tap = new kit::TapGestureRecognizer;
    QPointer<kit::View> weak(card);
    tap->addAction([weak, route = std::move(route)](kit::GestureRecognizer*) {
        if (!weak) return;
        const QString target = route();
        kit::ViewController* owner = owningViewController(weak);
        if (target.isEmpty() || !owner || !owner->navigationController()) return;
        BVURLNavigator::shared().open(target, owner->navigationController());
    });
    card->addGestureRecognizer(tap);
}

kit::ImageView* chevron() {
    kit::Image arrow = kit::Image::named(QStringLiteral("ps_detail_right"));
    if (isInterfaceRightToLeft()) arrow = arrow.horizontallyFlipped();
    return new kit::ImageView(arrow);
}

void styleCard(kit::View* card) {
    card->setCornerRadius(kHistoryCardRadius);
    card->setClipsToBounds(true);
    kit::themeBackgroundColor(card, GlobalPicker::themeBackgroundElevated());
}

double labelHeight(kit::Label* label, double width) { return std::ceil(label->sizeThatFits({std::max(1.0, width), 10000}).height()); }

} // namespace BVHistoryCard

BVPSHistoryDetailContentView::BVPSHistoryDetailContentView(QWidget* parent) : kit::View(parent) {
    BVHistoryCard::styleCard(this);
    m_titleLabel = BVOrderCardStyle::label(kHistoryDetailCard.titleFont, kit::FontWeight::Medium, GlobalPicker::themeTextPrimary());
    m_rightImageView = BVHistoryCard::chevron();
    m_shareButton = makeShareButton();
    m_shareButton->setHitAreaInsets({-scaledToWidth(kHistoryDetailCard.shareHitTop), -scaledToWidth(kHistoryDetailCard.shareHitLeft), -scaledToWidth(kHistoryDetailCard.shareHitBottom),
                                     -scaledToWidth(kHistoryDetailCard.shareHitRight)});
    m_stateView = new BVPositionTypeStateView;
    m_leverView = new BVPositionLeverView;
    m_effortLabel = BVOrderCardStyle::label(kHistoryDetailCard.lotsFont, kit::FontWeight::Regular, GlobalPicker::themePositionsHint());
    m_lineView = BVOrderCardStyle::hairline();
    for (kit::View*& line : m_columnLines) line = BVOrderCardStyle::hairline();
    for (kit::View* view : std::initializer_list<kit::View*>{m_titleLabel, m_rightImageView, m_shareButton, m_stateView, m_leverView,
                                                             m_effortLabel, m_lineView, m_columnLines[0], m_columnLines[1]})
        addSubview(view);
    const char* captions[3] = {"开仓价格", "平仓价格", "平仓净盈亏"};
    for (int i = 0; i < 3; ++i) {
        m_captions[i] = BVOrderCardStyle::label(kHistoryDetailCard.captionFont, kit::FontWeight::Regular, GlobalPicker::themePositionsSoftTitle());
        m_captions[i]->setNumberOfLines(0);
        m_captions[i]->setText(sys::localized(QString::fromUtf8(captions[i])));
        m_values[i] = BVOrderCardStyle::label(kHistoryDetailCard.valueFont, kit::FontWeight::Semibold, GlobalPicker::themeTextPrimary());
        addSubview(m_captions[i]);
        addSubview(m_values[i]);
    }
    m_infoImageView = new kit::ImageView(kit::Image::named(QStringLiteral("trade_info")).withRenderingMode(kit::Image::RenderingMode::Template));
    m_infoImageView->setTintColor(GlobalPicker::inactiveGrey());
    m_infoButton = new kit::Button;
    m_infoButton->setBackgroundColor(Qt::transparent);
    addSubview(m_infoImageView);
    addSubview(m_infoButton);
    QPointer<BVPSHistoryDetailContentView> weak(this);
    m_infoButton->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->presentNetPLExplain();
    });
    BVHistoryCard::openInstrumentOnTap(this, [weak] { return weak ? weak->instrumentRoute() : QString(); });
}

BVPSHistoryDetailContentView::~BVPSHistoryDetailContentView() = default;

QString BVPSHistoryDetailContentView::floatValueText(const QString& ykprice) {
    const auto value = strictDouble(ykprice);
    return (value && *value > 0 ? QStringLiteral("$+") : QStringLiteral("$")) + formattedDecimal(ykprice, 2, true);
}

void BVPSHistoryDetailContentView::configure(const BVPSPositionItemModel& model) {
    m_pushInfo = std::make_pair(model.futureId, model.productCode);
    m_titleLabel->setText(model.futureName);
    m_effortLabel->setText(localizedDecimalText(model.nums) + QLatin1Char(' ') + model.tradeUnit);
    m_stateView->setOrderType(model.orderType);
    m_leverView->setLeverage(model.multi);
    m_values[0]->setText(formattedText(model.price, int(model.priceDigits)));
    m_values[1]->setText(formattedText(model.saleprice, int(model.priceDigits)));
    m_values[2]->setText(floatValueText(model.ykprice));
    const auto profit = strictDouble(model.ykprice);
    m_values[2]->setTextColor(profit ? detailProfitColor(*profit) : GlobalPicker::unchangedGrey());
    setNeedsLayout();
}

QString BVPSHistoryDetailContentView::instrumentRoute() const { return BVHistoryCard::instrumentRoute(m_pushInfo); }

void BVPSHistoryDetailContentView::presentNetPLExplain() {
    kit::ViewController* owner = owningViewController(this);
    if (!owner) return;
    auto* sheet = new BVPLExplainViewController;
    sheet->titleStr = sys::localized(QStringLiteral("平仓净盈亏"));
    sheet->reloadValues(values);
    presentPanModal(owner, sheet);
}

double BVPSHistoryDetailContentView::heightForWidth(double width) const {
    const HistoryDetailCardStyle& k = kHistoryDetailCard;
    const double column = (width - scaledToWidth(2 * k.sideInset)) / 3;
    double captions = 0;
    for (int i = 0; i < 2; ++i) captions = std::max(captions, BVHistoryCard::labelHeight(m_captions[i], column - scaledToWidth(k.captionInset)));
    captions = std::max(captions, BVHistoryCard::labelHeight(m_captions[2], column - scaledToWidth(k.captionInset) - scaledToWidth(k.infoSide + k.infoGap)));
    const double lineY = scaledToWidth(k.titleTop) + scaledToWidth(k.titleHeight) + scaledToWidth(k.badgeGap) + scaledToWidth(k.badgeHeight) + scaledToWidth(k.lineGap);
    return lineY + scaledToWidth(k.valuesTop) + scaledToWidth(k.valueHeight) + scaledToWidth(k.captionGap) + captions + scaledToWidth(k.bottom);
}

void BVPSHistoryDetailContentView::layoutSubviews() {
    const double width = bounds().width();
    const HistoryDetailCardStyle& k = kHistoryDetailCard;
    const BVOrderCardStyle::Placer place(width);
    const double side = scaledToWidth(k.sideInset), badge = scaledToWidth(k.badgeHeight), valueHeight = scaledToWidth(k.valueHeight);
    const double shareX = width - scaledToWidth(k.shareTrailing) - scaledToWidth(k.shareSide);
    const double titleWidth = std::min(m_titleLabel->intrinsicContentSize().width(),
                                       shareX - scaledToWidth(k.shareGap) - scaledToWidth(k.chevronWidth) - scaledToWidth(k.chevronGap) - side);
    place(m_titleLabel, side, scaledToWidth(k.titleTop), std::max(0.0, titleWidth), scaledToWidth(k.titleHeight));
    place(m_rightImageView, side + titleWidth + scaledToWidth(k.chevronGap), scaledToWidth(k.titleCentre) - scaledToWidth(k.chevronHeight / 2), scaledToWidth(k.chevronWidth), scaledToWidth(k.chevronHeight));
    place(m_shareButton, shareX, scaledToWidth(k.titleTop + k.titleHeight) + scaledToWidth(k.shareDrop) - scaledToWidth(k.shareSide / 2), scaledToWidth(k.shareSide), scaledToWidth(k.shareSide));
    const double badgeCenter = scaledToWidth(k.titleTop) + scaledToWidth(k.titleHeight) + scaledToWidth(k.badgeGap) + scaledToWidth(k.badgeHeight / 2);
    const double stateWidth = place.fit(m_stateView, side, badgeCenter, badge);
    const double leverWidth = place.fit(m_leverView, side + stateWidth + scaledToWidth(k.badgeGap), badgeCenter, badge);
    place.fit(m_effortLabel, side + stateWidth + scaledToWidth(k.badgeGap) + leverWidth + scaledToWidth(k.badgeGap), badgeCenter, badge);
    const double lineY = badgeCenter + scaledToWidth(k.badgeHeight / 2) + scaledToWidth(k.lineGap);
    const double lineWidth = std::max(0.0, width - scaledToWidth(2 * k.sideInset));
    place(m_lineView, side, lineY, lineWidth, BVOrderCardStyle::hairlineWidth());
    const double column = lineWidth / 3;
    const double valuesY = lineY + scaledToWidth(k.valuesTop), captionsY = valuesY + valueHeight + scaledToWidth(k.captionGap);
    const double bottom = bounds().height() - scaledToWidth(k.columnLineInset);
    for (int i = 0; i < 2; ++i)
        place(m_columnLines[i], side + column * (i + 1), lineY + scaledToWidth(k.columnLineInset), BVOrderCardStyle::hairlineWidth(),
              std::max(0.0, bottom - lineY - scaledToWidth(k.columnLineInset)));
    // Opening price at the start, closing price in the middle, the result at the end.
    const double captionInset = scaledToWidth(k.captionInset);
    place(m_values[0], side, valuesY, column, valueHeight);
    place(m_captions[0], side, captionsY, column - captionInset, BVHistoryCard::labelHeight(m_captions[0], column - captionInset));
    place(m_values[1], side + column, valuesY, column, valueHeight);
    m_values[1]->setTextAlignment(kit::TextAlignment::Center);
    m_captions[1]->setTextAlignment(kit::TextAlignment::Center);
    place(m_captions[1], side + column + captionInset, captionsY, column - scaledToWidth(2 * k.captionInset),
          BVHistoryCard::labelHeight(m_captions[1], column - scaledToWidth(2 * k.captionInset)));
    const bool rtl = place.rightToLeft;
    const auto trailing = rtl ? kit::TextAlignment::Left : kit::TextAlignment::Right;
    m_values[2]->setTextAlignment(trailing);
    m_captions[2]->setTextAlignment(trailing);
    place(m_values[2], side + 2 * column, valuesY, column, valueHeight);
    const double info = scaledToWidth(k.infoSide);
    const double infoWidth = info + scaledToWidth(k.infoGap);
    const double captionWidth = std::min(m_captions[2]->intrinsicContentSize().width(), column - captionInset - infoWidth);
    const double captionHeight = BVHistoryCard::labelHeight(m_captions[2], captionWidth);
    const double end = side + lineWidth;
    place(m_captions[2], end - infoWidth - captionWidth, captionsY, captionWidth, captionHeight);
    place(m_infoImageView, end - info, captionsY + (captionHeight - info) / 2, info, info);
    place(m_infoButton, end - scaledToWidth(k.infoSide / 2) - scaledToWidth(k.infoButtonSide / 2), captionsY + captionHeight / 2 - scaledToWidth(k.infoButtonSide / 2), scaledToWidth(k.infoButtonSide),
          scaledToWidth(k.infoButtonSide));
}

#include "moc_BVPSHistoryDetailContentView.cpp"

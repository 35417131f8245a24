#include "trade/orderform/BVTradeCouponViewController.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/badge/BVActivityTagViews.h"
#include "foundation/formatting/CouponExpiryText.h"
#include "foundation/models/account/BVDepositCouponsItemModel.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/text/TextMeasure.h"
#include "sys/Localization.h"
#include "base/orderform/OrderFormStyle.h"
#include "kit/layout/LeadingPlacer.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <algorithm>

namespace {

// Design lengths of the voucher sheet and its cards, scaled to the screen width where used.
struct CouponSheetStyle {
    // A card (the rest of its lengths are the card's own)
    double cardHeight = 101;
    double cardPadding = 15;         // the leading inset of the tags
    double idWidth = 117;            // the id's column at the trailing edge; the tags stop short of it
    double tagHeight = 22;
    double tagFontSize = Design::captionFont;
    double tagPadding = 12;          // added to a tag's text width
    // The sheet
    double sheetTitleTop = 20;
    double listTop = 58;
    double listBottomGap = 10;       // above the confirm button and under the last card
    double buttonHeight = 45;
    double buttonBottom = 6;         // above the safe area
    double emptyFontSize = 13;
    double longFormHeight = 430;
};
constexpr CouponSheetStyle kCouponSheet{};

// Unscaled: the tags' gaps in a row and between rows, the condition tag's extra width, the empty state's offset.
constexpr double kTagSpacing = 6;
constexpr double kTagRowSpacing = 2;
constexpr double kConditionTagExtra = 4;
constexpr double kEmptyVerticalOffset = -20;

const QString kCouponCellId = QStringLiteral("CouponCell");

} // namespace

BVCouponRedemptionCell::BVCouponRedemptionCell(const QString& reuseIdentifier, QWidget* parent)
    : BVVoucherCard(reuseIdentifier, parent) {
    timeLabel()->setTextColor(GlobalPicker::inactiveGrey());
    // The tags sit in one row that wraps, 6 apart and 2 between rows; they take no touches.
    m_tagCollectionView = new kit::View;
    m_tagCollectionView->setUserInteractionEnabled(false);
    contentView()->addSubview(m_tagCollectionView);
}

void BVCouponRedemptionCell::configure(const BVDepositCouponsItemModel& model) {
    for (kit::View* tag : m_tagViews) {
        tag->removeFromSuperview();
        tag->deleteLater();
    }
    m_tagViews.clear();
    m_itemSize.clear();
    BVVoucherCard::configure(model);
    timeLabel()->setText(couponExpiryText(model.expiretime));

    const QFont tagFont = appFont(scaledToWidth(kCouponSheet.tagFontSize));
    const QString condition = sys::localized(QStringLiteral("条件"));
    auto* conditionTag = new BVActivityIndicateView;
    conditionTag->color = GlobalPicker::themeBlueColor();
    conditionTag->termLabel()->setText(condition);
    conditionTag->termLabel()->setTextColor(GlobalPicker::textOnAccent());
    conditionTag->termLabel()->setFont(tagFont);
    m_tagViews.push_back(conditionTag);
    m_itemSize.emplace_back(kit::measureText(condition, tagFont, 10000).width() + scaledToWidth(kCouponSheet.tagPadding) + kConditionTagExtra,
                            scaledToWidth(kCouponSheet.tagHeight));

    const QString lots = model.tradeNums + sys::localized(QStringLiteral("手"));
    auto* lotsTag = new BVActivityValueView;
    lotsTag->titleLabel()->setText(lots);
    m_tagViews.push_back(lotsTag);
    m_itemSize.emplace_back(kit::measureText(lots, tagFont, 10000).width() + scaledToWidth(kCouponSheet.tagPadding), scaledToWidth(kCouponSheet.tagHeight));

    for (kit::View* tag : m_tagViews) m_tagCollectionView->addSubview(tag);
    setNeedsLayout();
}

// The tag row spans the card's body, centred vertically; the tags flow from its leading edge and
// wrap when the row is full.
void BVCouponRedemptionCell::layoutSubviews() {
    BVVoucherCard::layoutSubviews();
    // The card's own width, not its content view's: a list sizes the card first and its content
    // view only after this pass, which then wrapped the second tag out of the row.
    const double width = bounds().width() - scaledToWidth(kCouponSheet.cardPadding) - scaledToWidth(kCouponSheet.idWidth);
    const double rowHeight = scaledToWidth(kCouponSheet.tagHeight);
    leadingPlacer()(m_tagCollectionView, scaledToWidth(kCouponSheet.cardPadding), (bounds().height() - rowHeight) / 2, std::max(0.0, width), rowHeight);
    const kit::LeadingPlacer place{width, leadingPlacer().rightToLeft};
    double x = 0, y = 0;
    for (size_t i = 0; i < m_tagViews.size(); ++i) {
        const QSizeF size = m_itemSize[i];
        if (x > 0 && x + size.width() > width) {
            x = 0;
            y += size.height() + kTagRowSpacing;
        }
        place(m_tagViews[i], x, y, size.width(), size.height());
        x += size.width() + kTagSpacing;
    }
}

BVVoucherChooserSheet::Look BVTradeCouponViewController::look() const {
    Look shown;
    shown.title = sys::localized(QStringLiteral("使用抵金券"));
    shown.background = &GlobalPicker::themeBackgroundElevatedAlt();
    shown.titleTop = kCouponSheet.sheetTitleTop;
    shown.listTop = kCouponSheet.listTop;
    shown.cardHeight = kCouponSheet.cardHeight;
    shown.listBottomInset = kCouponSheet.listBottomGap;
    shown.listInsetAddsSafeArea = true;
    shown.buttonHeight = kCouponSheet.buttonHeight;
    shown.buttonBottom = kCouponSheet.buttonBottom;
    shown.emptyFontSize = kCouponSheet.emptyFontSize;
    shown.emptyVerticalOffset = kEmptyVerticalOffset;
    return shown;
}

void BVTradeCouponViewController::registerCards(kit::CollectionView* list) { list->registerCell<BVCouponRedemptionCell>(kCouponCellId); }

QString BVTradeCouponViewController::cardIdentifier() const { return kCouponCellId; }

BVPanModalFormHeight BVTradeCouponViewController::longForm() const { return BVPanModalFormHeight::content(scaledToWidth(kCouponSheet.longFormHeight)); }

#include "moc_BVTradeCouponViewController.cpp"

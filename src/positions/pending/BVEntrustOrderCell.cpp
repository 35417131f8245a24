#include "positions/pending/BVEntrustOrderCell.h"

#include "base/display/ScreenMetrics.h"
#include "base/text/AppFont.h"
#include "base/alert/BVAlertView.h"
#include "base/badge/BVInsetBadgeView.h"
#include "positions/palette/PositionsPalette.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "positions/pending/BVEntrustDeleteAlertView.h"
#include "positions/pending/BVEntrustOrderTexts.h"
#include "positions/pending/BVOrderCardStyle.h"
#include "sys/Localization.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>
#include <algorithm>

using BVOrderCardStyle::kSharedCard;
using BVOrderCardStyle::SharedCardStyle;

namespace {

// Design lengths of a pending order's card besides the shared ones, scaled to the screen width where
// used .
struct EntrustCardStyle {
    // First line: edit and cancel
    double deleteSide = 13;
    double deleteTop = 13.5;
    double buttonGap = 16;       // between the edit and cancel buttons
    double editSide = 17;
    double hitTop = 6;           // the buttons' touch areas beyond their top and bottom
    double hitBottom = 10;
    double hitNear = 8;          // and beyond the side toward the other button
    double hitFar = 16;          // and the side away from it
    // The "NEW" badge after the date
    double newFont = 8;
    double newGap = 6;
    double newWidth = 28;
    double newHeight = 14;
};
constexpr EntrustCardStyle kEntrustCard{};

} // namespace

BVEntrustOrderCell::BVEntrustOrderCell(const QString& reuseIdentifier, QWidget* parent)
    : kit::CollectionViewCell(reuseIdentifier, parent) {
    BVOrderCardStyle::styleCard(this);
    const EntrustCardStyle& k = kEntrustCard;
    const SharedCardStyle& c = kSharedCard;
    m_titleLabel = BVOrderCardStyle::label(c.titleFont, kit::FontWeight::Medium, GlobalPicker::themeTextPrimary());
    m_stateView = new BVPositionTypeStateView;
    m_deleteButton = new kit::Button;
    m_deleteButton->setHitAreaInsets({-scaledToWidth(k.hitTop), -scaledToWidth(k.hitNear), -scaledToWidth(k.hitBottom), -scaledToWidth(k.hitFar)});
    m_editButton = new kit::Button;
    m_editButton->setBackgroundImage(kit::Image::named(QStringLiteral("entrust_edit")));
    m_editButton->setHitAreaInsets({-scaledToWidth(k.hitTop), -scaledToWidth(k.hitFar), -scaledToWidth(k.hitBottom), -scaledToWidth(k.hitNear)});
    m_lineView = BVOrderCardStyle::hairline();
    m_timeImageView = BVOrderCardStyle::clockIcon();
    m_effortLabel = BVOrderCardStyle::label(c.lotsFont, kit::FontWeight::Regular, GlobalPicker::themeTextPrimary());
    m_leverView = new BVPositionLeverView;
    m_couponImageView = new kit::ImageView(kit::Image::named(QStringLiteral("coupon_icon")).withTintColor(GlobalPicker::highlightOrange()));
    m_orderIDLabel = BVOrderCardStyle::label(c.textFont, kit::FontWeight::Regular, GlobalPicker::themePositionsSecondaryText());
    m_dateLabel = BVOrderCardStyle::label(c.textFont, kit::FontWeight::Regular, GlobalPicker::themePositionsSecondaryText());
    m_newLabel = new kit::Label(QStringLiteral("NEW"));
    m_newLabel->setFont(appFont(scaledToWidth(k.newFont), kit::FontWeight::Semibold));
    m_newLabel->setTextAlignment(kit::TextAlignment::Center);
    m_newLabel->setTextColor(GlobalPicker::textOnAccent());
    m_newLabel->setBackgroundColor(GlobalPicker::themeBlueColor());
    m_newLabel->setCornerRadius(scaledToWidth(k.newHeight / 2));
    m_newLabel->setMaskedCorners(kit::TopLeftCorner | kit::TopRightCorner | kit::BottomRightCorner);
    m_newLabel->setClipsToBounds(true);
    m_currentLabel = BVOrderCardStyle::label(c.textFont, kit::FontWeight::Regular, GlobalPicker::themePositionsSecondaryText());
    m_nowPriceLabel = BVOrderCardStyle::label(c.textFont, kit::FontWeight::Regular, GlobalPicker::themePositionsSecondaryText());
    m_nowPriceTitleLabel = BVOrderCardStyle::label(c.textFont, kit::FontWeight::Regular, GlobalPicker::themePositionsSecondaryText());
    m_nowPriceTitleLabel->setText(sys::localized(QStringLiteral("当前价格")) + QStringLiteral(": "));
    for (kit::View* view : std::initializer_list<kit::View*>{m_titleLabel, m_stateView, m_deleteButton, m_editButton, m_lineView,
                                                            m_timeImageView, m_effortLabel, m_leverView, m_couponImageView,
                                                            m_orderIDLabel, m_dateLabel, m_newLabel, m_currentLabel,
                                                            m_nowPriceLabel, m_nowPriceTitleLabel})
        contentView()->addSubview(view);
    QPointer<BVEntrustOrderCell> weak(this);
    kit::Theme::bind(this, QStringLiteral("entrustCard"), [weak](int index) {
        if (weak)
            weak->m_deleteButton->setBackgroundImage(kit::Image::named(
                index == 0 ? QStringLiteral("tb_icon_order_list_selected_circle_disable_skin2")
                           : QStringLiteral("tb_icon_order_list_selected_circle_disable")));
    });
    m_editButton->addAction(kit::ControlEvent::TouchUpInside, [this] { editButtonAction(); });
    m_deleteButton->addAction(kit::ControlEvent::TouchUpInside, [this] { deleteButtonClickAction(); });
}

void BVEntrustOrderCell::configure(const BVPSPositionItemModel& item) {
    const BVEntrustOrderTexts texts = entrustOrderTexts(item);
    m_newLabel->setHidden(!texts.showsNew);
    m_title = texts.title;
    m_orderId = item.id;
    m_titleLabel->setText(texts.title);
    m_effortLabel->setText(texts.lots);
    m_leverView->setLeverage(item.multi);
    m_couponImageView->setHidden(!texts.showsCoupon);
    m_dateLabel->setText(texts.date);
    m_currentLabel->setText(texts.orderPrice);
    m_stateView->setOrderType(item.orderType);
    m_orderIDLabel->setText(texts.orderId);
    m_nowPriceLabel->setText(texts.nowPrice);
    setNeedsLayout();
}

void BVEntrustOrderCell::prepareForReuse() {
    kit::CollectionViewCell::prepareForReuse();
    delegate = nullptr;
}

void BVEntrustOrderCell::editButtonAction() {
    if (delegate) delegate->entrustOrderCellDidTapEdit(tag);
}

// The order is the one shown now; the row index is read when the user confirms.
void BVEntrustOrderCell::deleteButtonClickAction() {
    QPointer<BVEntrustOrderCell> weak(this);
    const QString orderId = m_orderId;
    BVAlertView::showAlert(new BVEntrustDeleteAlertView(m_title, [weak, orderId] {
        if (weak && weak->delegate) weak->delegate->entrustOrderCellDidConfirmDelete(weak->tag, orderId);
    }));
}

void BVEntrustOrderCell::layoutSubviews() {
    kit::CollectionViewCell::layoutSubviews();
    // The card's own size: a list sizes the card first and its content view only after this pass,
    // which then left the foot lines above the card's top.
    const double width = bounds().width();
    const double height = bounds().height();
    const EntrustCardStyle& k = kEntrustCard;
    const SharedCardStyle& c = kSharedCard;
    const BVOrderCardStyle::Placer place(width);
    const double side = scaledToWidth(c.sideInset), text = scaledToWidth(c.textHeight);
    // First line: name, badge, edit and cancel.
    const double deleteX = width - side - scaledToWidth(k.deleteSide);
    place(m_deleteButton, deleteX, scaledToWidth(k.deleteTop), scaledToWidth(k.deleteSide), scaledToWidth(k.deleteSide));
    const double lineCenter = scaledToWidth(k.deleteTop) + scaledToWidth(k.deleteSide / 2);
    const double editX = deleteX - scaledToWidth(k.buttonGap) - scaledToWidth(k.editSide);
    place(m_editButton, editX, lineCenter - scaledToWidth(k.editSide / 2), scaledToWidth(k.editSide), scaledToWidth(k.editSide));
    const double badgeWidth = m_stateView->intrinsicContentSize().width();
    const double titleRoom = std::max(0.0, editX - scaledToWidth(c.badgeGap) - badgeWidth - scaledToWidth(c.badgeGap) - side);
    const double titleWidth = std::min(titleRoom, m_titleLabel->intrinsicContentSize().width());
    place(m_titleLabel, side, lineCenter - scaledToWidth(c.titleHeight / 2), titleWidth, scaledToWidth(c.titleHeight));
    place(m_stateView, side + titleWidth + scaledToWidth(c.badgeGap), lineCenter - scaledToWidth(c.badgeHeight / 2), badgeWidth, scaledToWidth(c.badgeHeight));
    // Lots line.
    const auto [lotsCenter, leverEnd] = place.lotsLine(m_lineView, m_timeImageView, m_effortLabel, m_leverView);
    place(m_couponImageView, leverEnd + scaledToWidth(c.couponGap), lotsCenter - scaledToWidth(c.couponSide / 2), scaledToWidth(c.couponSide), scaledToWidth(c.couponSide));
    const double nowX = place.fitEnding(m_nowPriceLabel, width - side, lotsCenter, text);
    place.fitEnding(m_nowPriceTitleLabel, nowX, lotsCenter, text);
    // Foot: order number and order price, date and the "NEW" badge.
    const double dateCenter = height - scaledToWidth(c.footBottom) - scaledToWidth(c.textHeight / 2);
    const double dateWidth = place.fit(m_dateLabel, side, dateCenter, text);
    place(m_newLabel, side + dateWidth + scaledToWidth(k.newGap), dateCenter - scaledToWidth(k.newHeight / 2), scaledToWidth(k.newWidth), scaledToWidth(k.newHeight));
    const double idCenter = dateCenter - scaledToWidth(c.textHeight / 2) - scaledToWidth(c.footGap) - scaledToWidth(c.textHeight / 2);
    const double priceX = place.fitEnding(m_currentLabel, width - side, idCenter, text);
    const double idWidth = std::min(m_orderIDLabel->intrinsicContentSize().width(), std::max(0.0, priceX - scaledToWidth(c.idGap) - side));
    place(m_orderIDLabel, side, idCenter - scaledToWidth(c.textHeight / 2), idWidth, text);
}

#include "moc_BVEntrustOrderCell.cpp"

#include "positions/pending/BVEntrustOrderCell.h"

#include "base/text/AppFont.h"
#include "base/alert/BVAlertView.h"
#include "base/badge/BVInsetBadgeView.h"
#include "foundation/GlobalPicker.h"
#include "positions/palette/PositionsPalette.h"
#include "foundation/records/BVPSPositionItemModel.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "positions/pending/BVEntrustDeleteAlertView.h"
#include "positions/pending/BVEntrustOrderTexts.h"
#include "positions/pending/BVOrderCardStyle.h"
#include "sys/Localization.h"

#include <QPointer>
#include <algorithm>

using BVOrderCardStyle::cs;

BVEntrustOrderCell::BVEntrustOrderCell(const QString& reuseIdentifier, QWidget* parent)
    : kit::CollectionViewCell(reuseIdentifier, parent) {
    BVOrderCardStyle::styleCard(this);
    m_titleLabel = BVOrderCardStyle::label(14, kit::FontWeight::Medium, GlobalPicker::themeTextPrimary());
    m_stateView = new BVPositionTypeStateView;
    m_deleteButton = new kit::Button;
    m_deleteButton->setHitAreaInsets({-cs(6), -cs(8), -cs(10), -cs(16)});
    m_editButton = new kit::Button;
    m_editButton->setBackgroundImage(kit::Image::named(QStringLiteral("entrust_edit")));
    m_editButton->setHitAreaInsets({-cs(6), -cs(16), -cs(10), -cs(8)});
    m_lineView = BVOrderCardStyle::hairline();
    m_timeImageView = BVOrderCardStyle::clockIcon();
    m_effortLabel = BVOrderCardStyle::label(13, kit::FontWeight::Regular, GlobalPicker::themeTextPrimary());
    m_leverView = new BVPositionLeverView;
    m_couponImageView = new kit::ImageView(kit::Image::named(QStringLiteral("coupon_icon")).withTintColor(GlobalPicker::highlightOrange()));
    m_orderIDLabel = BVOrderCardStyle::label(12, kit::FontWeight::Regular, GlobalPicker::themePositionsSecondaryText());
    m_dateLabel = BVOrderCardStyle::label(12, kit::FontWeight::Regular, GlobalPicker::themePositionsSecondaryText());
    m_newLabel = new kit::Label(QStringLiteral("NEW"));
    m_newLabel->setFont(appFont(cs(8), kit::FontWeight::Semibold));
    m_newLabel->setTextAlignment(kit::TextAlignment::Center);
    m_newLabel->setTextColor(GlobalPicker::textOnAccent());
    m_newLabel->setBackgroundColor(GlobalPicker::themeBlueColor());
    m_newLabel->setCornerRadius(cs(7));
    m_newLabel->setMaskedCorners(kit::TopLeftCorner | kit::TopRightCorner | kit::BottomRightCorner);
    m_newLabel->setClipsToBounds(true);
    m_currentLabel = BVOrderCardStyle::label(12, kit::FontWeight::Regular, GlobalPicker::themePositionsSecondaryText());
    m_nowPriceLabel = BVOrderCardStyle::label(12, kit::FontWeight::Regular, GlobalPicker::themePositionsSecondaryText());
    m_nowPriceTitleLabel = BVOrderCardStyle::label(12, kit::FontWeight::Regular, GlobalPicker::themePositionsSecondaryText());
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
    const BVOrderCardStyle::Placer place(width);
    // First line: name, badge, edit and cancel.
    const double deleteX = width - cs(16) - cs(13);
    place(m_deleteButton, deleteX, cs(13.5), cs(13), cs(13));
    const double lineCenter = cs(13.5) + cs(6.5);
    const double editX = deleteX - cs(16) - cs(17);
    place(m_editButton, editX, lineCenter - cs(8.5), cs(17), cs(17));
    const double badgeWidth = m_stateView->intrinsicContentSize().width();
    const double titleRoom = std::max(0.0, editX - cs(4) - badgeWidth - cs(4) - cs(16));
    const double titleWidth = std::min(titleRoom, m_titleLabel->intrinsicContentSize().width());
    place(m_titleLabel, cs(16), lineCenter - cs(10), titleWidth, cs(20));
    place(m_stateView, cs(16) + titleWidth + cs(4), lineCenter - cs(7.5), badgeWidth, cs(15));
    place(m_lineView, cs(16), cs(40), std::max(0.0, width - cs(32)), BVOrderCardStyle::hairlineWidth());
    // Lots line.
    const double lotsCenter = cs(40) + cs(12) + cs(6);
    place(m_timeImageView, cs(16), lotsCenter - cs(6), cs(12), cs(12));
    const double effortWidth = place.fit(m_effortLabel, cs(34), lotsCenter, cs(18));
    const double leverX = cs(34) + effortWidth + cs(4);
    const double leverWidth = place.fit(m_leverView, leverX, lotsCenter, cs(15));
    place(m_couponImageView, leverX + leverWidth + cs(6), lotsCenter - cs(8), cs(16), cs(16));
    const double nowX = place.fitEnding(m_nowPriceLabel, width - cs(16), lotsCenter, cs(17));
    place.fitEnding(m_nowPriceTitleLabel, nowX, lotsCenter, cs(17));
    // Foot: order number and order price, date and the "NEW" badge.
    const double dateCenter = height - cs(13) - cs(8.5);
    const double dateWidth = place.fit(m_dateLabel, cs(16), dateCenter, cs(17));
    place(m_newLabel, cs(16) + dateWidth + cs(6), dateCenter - cs(7), cs(28), cs(14));
    const double idCenter = dateCenter - cs(8.5) - cs(8) - cs(8.5);
    const double priceX = place.fitEnding(m_currentLabel, width - cs(16), idCenter, cs(17));
    const double idWidth = std::min(m_orderIDLabel->intrinsicContentSize().width(), std::max(0.0, priceX - cs(8) - cs(16)));
    place(m_orderIDLabel, cs(16), idCenter - cs(8.5), idWidth, cs(17));
}

#include "moc_BVEntrustOrderCell.cpp"

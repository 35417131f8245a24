/*
 * Shows a caption, the order number and a copy button in one line. setValue puts the number into
 * the label, and the label is also the source for copying, so no second copy of the number is
 * kept. layoutSubviews places the three parts from left to right and lets only the number shrink,
 * which keeps the button inside the row.
 */
#include "account/funds/BVFundsChangeOrderIdView.h"

#include "account/funds/BVFundsAmountText.h"
#include "account/funds/BVFundsChangeRowParts.h"
#include "account/palette/AccountPalette.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVProgressHUD.h"
#include "base/button/ButtonLayout.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/text/ThemedLabel.h"
#include "base/screen/OwningViewController.h"
#include "base/screen/BVDetailViews.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/ViewController.h"
#include "kit/gesture/Gestures.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/palette/TextColors.h"

#include <QClipboard>
#include <QDebug>
#include <QGuiApplication>
#include <QPointer>
#include <QUrl>
#include <algorithm>

using BVFundsChangeRowParts::placeRow;
using BVFundsChangeRowParts::titled;

namespace {
// Design lengths of the order id row.
struct FundsOrderIdStyle {
    double font = 12;
    double sideInset = Design::sideInset; // the caption and the copy button from the row's sides
    double titleGap = 2;        // between the caption and the id
    double iconGap = 4;         // between the id and the copy button
    double iconSide = 12;
    // With a scale of one these make the 12 by 12 picture a touch area 44 wide and 32 tall.
    double hitVertical = 10;    // the copy button's touch area above and below
    double hitSide = 16;        // and at either side
};
constexpr FundsOrderIdStyle kFundsOrderId;
} // namespace

BVFundsChangeOrderIdView::BVFundsChangeOrderIdView(QWidget* parent) : kit::View(parent) {
    // The row sits above the card, so what is behind it shows through.
    setBackgroundColor(Qt::transparent);
    m_titleLabel = makeThemedLabel(kFundsOrderId.font, kit::FontWeight::Regular, 0.6);
    m_titleLabel->setText(titled("订单ID"));
    m_valueLabel = makeThemedLabel(kFundsOrderId.font, kit::FontWeight::Regular, 1);
    m_copyButton = new kit::Button;
    // Without the picture the button stays bare but keeps its place and its touch area.
    if (kit::Image::exists(QStringLiteral("trade_copy")))
        m_copyButton->setBackgroundImage(kit::Image::named(QStringLiteral("trade_copy")).withTintColor(GlobalPicker::themeBlueColor()));
    const auto& st = kFundsOrderId;
    setHitAreaInsets(m_copyButton, {scaledToWidth(st.hitVertical), scaledToWidth(st.hitSide), scaledToWidth(st.hitVertical), scaledToWidth(st.hitSide)});
    for (kit::View* view : std::initializer_list<kit::View*>{m_titleLabel, m_valueLabel, m_copyButton}) addSubview(view);
    // The handler holds a guarded pointer, so a tap delivered after the row is gone does nothing.
    QPointer<BVFundsChangeOrderIdView> weak(this);
    m_copyButton->tap().subscribe([weak](const rx::Unit&) {
        if (weak) weak->copyOrderId();
    }).disposed(objectDisposeBag(this));
}

// The button follows the end of the number, so a new number moves it and needs a new layout.
void BVFundsChangeOrderIdView::setValue(const QString& value) {
    m_valueLabel->setText(value);
    setNeedsLayout();
}

void BVFundsChangeOrderIdView::copyOrderId() {
    // The number is read back from the label, so a copy takes what setValue last put there. An
    // application without a clipboard gives null, hence the check.
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(m_valueLabel->text());
    BVProgressHUD::show(0, sys::localized(QStringLiteral("复制成功")));
}

void BVFundsChangeOrderIdView::layoutSubviews() {
    const double width = bounds().width();
    const double height = bounds().height();
    const auto& st = kFundsOrderId;
    // Set before measuring, since the sizes below depend on the fonts.
    m_titleLabel->setFont(appFont(scaledToWidth(st.font)));
    m_valueLabel->setFont(appFont(scaledToWidth(st.font)));
    const QSizeF title = m_titleLabel->intrinsicContentSize();
    const QSizeF value = m_valueLabel->intrinsicContentSize();
    const double icon = scaledToWidth(st.iconSide);
    // The caption takes its full width, and the number starts right after it.
    const double valueX = scaledToWidth(st.sideInset) + title.width() + scaledToWidth(st.titleGap);
    // With a scale of one, insets of 14, a row of 300 and a caption of 40, the number starts at 56
    // and has 214 at most. A number 250 wide is cut to 214 and the button lands at 274, ending at
    // 286, exactly the inset from the edge. A number 100 wide keeps its width and the button
    // follows at 160.
    const double valueWidth = std::min(value.width(), std::max(0.0, width - valueX - scaledToWidth(st.iconGap) - icon - scaledToWidth(st.sideInset)));
    placeRow(m_titleLabel, {scaledToWidth(st.sideInset), (height - title.height()) / 2, title.width(), title.height()}, width);
    placeRow(m_valueLabel, {valueX, (height - value.height()) / 2, valueWidth, value.height()}, width);
    // The button is centred by its own side: in a row 38 tall it starts at 13.
    placeRow(m_copyButton, {valueX + valueWidth + scaledToWidth(st.iconGap), (height - icon) / 2, icon, icon}, width);
}

#include "moc_BVFundsChangeOrderIdView.cpp"

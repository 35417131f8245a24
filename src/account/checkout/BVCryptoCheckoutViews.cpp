#include "account/checkout/BVCryptoCheckoutViews.h"

#include "account/checkout/BVBankCountDownView.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/alert/BVToastService.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "base/share/BVQRCode.h"
#include "base/share/BVQRCodeView.h"
#include "base/sheet/BVPanModal.h"
#include "account/palette/AccountPalette.h"
#include "foundation/formatting/NumberText.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/ImageView.h"
#include "kit/image/Image.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/text/AttributedText.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QPointer>

namespace {

// Design lengths of the crypto checkout's network card and body, scaled to the screen width where used.
struct CryptoCheckoutStyle {
    double sides = 16;               // the texts and the rows from the cards' sides
    double wayTitleFont = Design::subtitleFont;
    double wayValueFont = Design::bodyFont;
    double priceFont = Design::subtitleFont; // the amount's line
    double addressFont = Design::captionFont;
    double codeTop = 18;
    double saveGap = 10;             // the save button under the QR code
    double priceGap = 16;            // the amount under the save button
    double addressInset = 64;        // the address narrower than the card
    double rowGap = 12;              // above the address, the countdown and the pay button
    double countDownHeight = 26;
    double payHeight = 36;
    double payBottom = 16;
    double voucherGap = 12;          // the voucher tile under the countdown
    double voucherHeight = 162;
    double voucherHeightTablet = 240;
};
constexpr CryptoCheckoutStyle kCryptoCheckout;

// Unscaled: the network card's corners and the space between the address and its copy picture.
constexpr double kCryptoWayCornerRadius = 14;
constexpr QSizeF kAddressCopySpacer{4, 1};

kit::Label* richLabel() {
    auto* label = new kit::Label;
    label->setNumberOfLines(0);
    label->setTextAlignment(kit::TextAlignment::Center);
    return label;
}

} // namespace

BVCryptoCheckoutWayView::BVCryptoCheckoutWayView(QWidget* parent) : kit::View(parent) {
    setCornerRadius(kCryptoWayCornerRadius);
    setClipsToBounds(true);
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    auto* title = new kit::Label;
    title->setFont(appFont(scaledToWidth(kCryptoCheckout.wayTitleFont), kit::FontWeight::Medium));
    kit::themeTextColor(title, GlobalPicker::themeTextPrimary());
    title->setText(sys::localized(QStringLiteral("充币网络")));
    m_value = new kit::Label;
    m_value->setFont(appFont(scaledToWidth(kCryptoCheckout.wayValueFont), kit::FontWeight::Medium));
    kit::themeTextColor(m_value, GlobalPicker::themeTextPrimary());
    addSubview(title);
    addSubview(m_value);
    title->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kCryptoCheckout.sides));
        make.centerY().equalToSuperview();
    });
    m_value->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kCryptoCheckout.sides));
        make.centerY().equalToSuperview();
    });
}

void BVCryptoCheckoutWayView::configure(const QString& value) { m_value->setText(value); }

BVCryptoCheckoutContentView::BVCryptoCheckoutContentView(QWidget* parent) : BVCheckoutContentView(parent) {
    m_real = richLabel();
    m_link = richLabel();
    m_countDown = new BVBankCountDownView;
    for (kit::View* v : std::initializer_list<kit::View*>{m_real, m_link, m_countDown}) {
        addSubview(v);
        v->setHidden(true);
    }
    for (kit::View* v : voucherViews()) v->raise();
    QPointer<BVCryptoCheckoutContentView> weak(this);
    payButton()->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->presentSchemesSheet();
    });
    // Both lines are drawn in the theme's colour of the moment.
    kit::Theme::bind(this, QStringLiteral("cryptoLines"), [weak](int) {
        if (!weak) return;
        weak->updateRealLabel();
        weak->updateLinkLabel();
    });
    setShowSubViews({codeImageView(), saveButton(), m_real, m_link, m_countDown, payButton()});
}

void BVCryptoCheckoutContentView::configure(const BVBankCheckoutOrderInfo& orderInfo) {
    m_priceText = parsedDouble(orderInfo.price) ? formattedDecimal(orderInfo.price, 2, true) : QString();
    updateRealLabel();
    m_countDown->start(orderInfo.expireTime);
    emit rowsChanged();
}

void BVCryptoCheckoutContentView::configure(const BVCryptoCheckoutPayinfo& payInfo) {
    showCode(BVQRCode::encode(payInfo.addr));
    m_address = payInfo.addr;
    updateLinkLabel();
    emit rowsChanged();
}

void BVCryptoCheckoutContentView::configure(const QList<BVCryptoChannel>& channels) { m_channels = channels; }

void BVCryptoCheckoutContentView::schemesDidCancel() { revealVoucherArea(); }

void BVCryptoCheckoutContentView::updateRealLabel() {
    if (m_priceText.isEmpty()) return;
    kit::TextAttributes caption;
    caption.font = appFont(scaledToWidth(kCryptoCheckout.priceFont));
    caption.color = GlobalPicker::themeTextPrimary().current();
    kit::TextAttributes price;
    price.font = appFont(scaledToWidth(kCryptoCheckout.priceFont), kit::FontWeight::Medium);
    price.color = GlobalPicker::depositCreditedRed();
    kit::AttributedText text(sys::localized(QStringLiteral("支付金额")) + QStringLiteral(": "), caption);
    text.append(m_priceText, price);
    QPointer<BVCryptoCheckoutContentView> weak(this);
    text.appendAttachment(checkoutCopyAttachment(*price.font, [weak] {
        if (!weak) return;
        QGuiApplication::clipboard()->setText(removingGroupingSeparators(weak->m_priceText, QLocale()));
        BVToastService::app()->show(BVToastService::Message, sys::localized(QStringLiteral("复制成功")));
    }));
    m_real->setAttributedText(text);
}

void BVCryptoCheckoutContentView::updateLinkLabel() {
    if (m_address.isEmpty()) return;
    kit::TextAttributes plain;
    plain.font = appFont(scaledToWidth(kCryptoCheckout.addressFont));
    plain.color = GlobalPicker::themeTextPrimary().current();
    plain.paragraph = kit::ParagraphStyle{kit::TextAlignment::Center, 0, kit::LineBreakMode::CharWrap};
    kit::AttributedText text(m_address, plain);
    kit::TextAttachment spacer;
    spacer.size = kAddressCopySpacer;
    spacer.alignFont = plain.font;
    text.appendAttachment(spacer, plain);
    QPointer<BVCryptoCheckoutContentView> weak(this);
    text.appendAttachment(checkoutCopyAttachment(*plain.font, [weak] {
        if (!weak) return;
        QGuiApplication::clipboard()->setText(weak->m_address);
        BVToastService::app()->show(BVToastService::Message, weak->m_address + QStringLiteral("\n") + sys::localized(QStringLiteral("复制成功")));
    }), plain);
    m_link->setAttributedText(text);
}

void BVCryptoCheckoutContentView::presentSchemesSheet() {
    kit::ViewController* owner = owningViewController(this);
    if (!owner) return;
    auto* sheet = new BVCryptoSchemesViewController;
    sheet->channels = m_channels;
    sheet->delegate = this;
    presentPanModal(owner, sheet);
}

void BVCryptoCheckoutContentView::revealVoucherArea() {
    if (showsVoucherArea()) return;
    QList<kit::View*> rows = showSubViews();
    rows.removeLast();
    rows << voucherViews();
    setShowSubViews(rows);
}

void BVCryptoCheckoutContentView::placeRow(kit::View* row, kit::View* previous, kit::ConstraintMaker& make) {
    const auto& st = kCryptoCheckout;
    const double sides = scaledToWidth(st.sides);
    if (row == codeImageView()) {
        placeVoucherRow(row, previous, 0, 0, make);
        make.top().equalToSuperview().offset(scaledToWidth(st.codeTop));
    } else if (row == saveButton()) {
        placeVoucherRow(row, previous, 0, 0, make);
        make.top().equalTo(previous->anchors().bottom()).offset(scaledToWidth(st.saveGap));
    } else if (row == m_real) {
        make.centerX().equalToSuperview();
        make.top().equalTo(previous->anchors().bottom()).offset(scaledToWidth(st.priceGap));
    } else if (row == m_link) {
        make.centerX().equalToSuperview();
        make.width().equalToSuperview().offset(-scaledToWidth(st.addressInset));
        make.top().equalTo(m_real->anchors().bottom()).offset(scaledToWidth(st.rowGap));
    } else if (row == m_countDown) {
        make.leading().equalToSuperview().offset(sides);
        make.trailing().equalToSuperview().offset(-sides);
        make.top().equalTo(m_link->anchors().bottom()).offset(scaledToWidth(st.rowGap));
        make.height().equalTo(scaledToWidth(st.countDownHeight));
    } else if (row == payButton()) {
        make.leading().equalToSuperview().offset(sides);
        make.trailing().equalToSuperview().offset(-sides);
        make.top().equalTo(previous->anchors().bottom()).offset(scaledToWidth(st.rowGap));
        make.height().equalTo(scaledToWidth(st.payHeight));
        make.bottom().equalToSuperview().offset(-scaledToWidth(st.payBottom));
    } else {
        placeVoucherRow(row, m_countDown, st.voucherGap, isIPad() ? st.voucherHeightTablet : st.voucherHeight, make);
    }
}

#include "moc_BVCryptoCheckoutViews.cpp"

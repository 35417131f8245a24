#include "account/checkout/BVCryptoCheckoutViews.h"

#include "account/checkout/BVBankCountDownView.h"
#include "base/text/AppFont.h"
#include "base/alert/BVToastService.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "base/share/BVQRCode.h"
#include "base/share/BVQRCodeView.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/GlobalPicker.h"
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

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QPointer>

namespace {

constexpr double kSides = 16;

kit::Label* richLabel() {
    auto* label = new kit::Label;
    label->setNumberOfLines(0);
    label->setTextAlignment(kit::TextAlignment::Center);
    return label;
}

} // namespace

BVCryptoCheckoutWayView::BVCryptoCheckoutWayView(QWidget* parent) : kit::View(parent) {
    setCornerRadius(14);
    setClipsToBounds(true);
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    auto* title = new kit::Label;
    title->setFont(appFont(scaledToWidth(16), kit::FontWeight::Medium));
    kit::themeTextColor(title, GlobalPicker::themeTextPrimary());
    title->setText(sys::localized(QStringLiteral("充币网络")));
    m_value = new kit::Label;
    m_value->setFont(appFont(scaledToWidth(14), kit::FontWeight::Medium));
    kit::themeTextColor(m_value, GlobalPicker::themeTextPrimary());
    addSubview(title);
    addSubview(m_value);
    title->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kSides));
        make.centerY().equalToSuperview();
    });
    m_value->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kSides));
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
    caption.font = appFont(scaledToWidth(16));
    caption.color = GlobalPicker::themeTextPrimary().current();
    kit::TextAttributes price;
    price.font = appFont(scaledToWidth(16), kit::FontWeight::Medium);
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
    plain.font = appFont(scaledToWidth(12));
    plain.color = GlobalPicker::themeTextPrimary().current();
    plain.paragraph = kit::ParagraphStyle{kit::TextAlignment::Center, 0, kit::LineBreakMode::CharWrap};
    kit::AttributedText text(m_address, plain);
    kit::TextAttachment spacer;
    spacer.size = QSizeF(4, 1);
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
    const double sides = scaledToWidth(kSides);
    if (row == codeImageView()) {
        placeVoucherRow(row, previous, 0, 0, make);
        make.top().equalToSuperview().offset(scaledToWidth(18));
    } else if (row == saveButton()) {
        placeVoucherRow(row, previous, 0, 0, make);
        make.top().equalTo(previous->anchors().bottom()).offset(scaledToWidth(10));
    } else if (row == m_real) {
        make.centerX().equalToSuperview();
        make.top().equalTo(previous->anchors().bottom()).offset(scaledToWidth(16));
    } else if (row == m_link) {
        make.centerX().equalToSuperview();
        make.width().equalToSuperview().offset(-scaledToWidth(64));
        make.top().equalTo(m_real->anchors().bottom()).offset(scaledToWidth(12));
    } else if (row == m_countDown) {
        make.leading().equalToSuperview().offset(sides);
        make.trailing().equalToSuperview().offset(-sides);
        make.top().equalTo(m_link->anchors().bottom()).offset(scaledToWidth(12));
        make.height().equalTo(scaledToWidth(26));
    } else if (row == payButton()) {
        make.leading().equalToSuperview().offset(sides);
        make.trailing().equalToSuperview().offset(-sides);
        make.top().equalTo(previous->anchors().bottom()).offset(scaledToWidth(12));
        make.height().equalTo(scaledToWidth(36));
        make.bottom().equalToSuperview().offset(-scaledToWidth(16));
    } else {
        placeVoucherRow(row, m_countDown, 12, isIPad() ? 240 : 162, make);
    }
}

#include "moc_BVCryptoCheckoutViews.cpp"

#include "account/checkout/BVBankCheckoutContentView.h"

#include "account/checkout/BVBankCheckoutParts.h"
#include "account/checkout/BVBankCountDownView.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/alert/BVToastService.h"
#include "base/display/ScreenMetrics.h"
#include "base/share/BVQRCodeView.h"
#include "base/money/BVMoneyPageViews.h"
#include "account/palette/AccountPalette.h"
#include "foundation/formatting/DateText.h"
#include "kit/text/Label.h"
#include "kit/app/Application.h"
#include "kit/control/Button.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/Priority.h"
#include "kit/text/AttributedText.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>
#include <QRegularExpression>
#include <QUrl>

namespace {

// Design lengths of the bank checkout's body and its rows, scaled to the screen width where used
// (the money page's labels scale their font sizes themselves).
struct BankCheckoutContentStyle {
    // A titled row
    double rowHeight = 45;
    double rowTitleFont = Design::captionFont;
    double rowValueFont = Design::bodyFont;
    double valueGap = 12;            // between a row's title and its value
    double copySide = 16;
    double copyGap = 8;              // between a value and its copy button
    // The body
    double sides = 16;               // the rows and texts from the card's sides
    double tipsFont = Design::captionFont;
    double tipsLineSpacing = 8;
    double rowGap = 12;              // above the countdown, the tips and the pay button
    double countDownHeight = 26;
    double codeTop = 18;             // the QR picture under the countdown
    double saveGap = 10;             // the save button under the QR picture
    double payHeight = 36;
    double payBottom = 16;
    double voucherGap = 8;           // the voucher tile under the tips
    double voucherHeight = 102;
};
constexpr BankCheckoutContentStyle kBankCheckoutContent;

// Unscaled: the rows' hairline and the line above the rows.
constexpr double kBankRowLineHeight = 0.33;
constexpr double kBankTopLineHeight = 1;

// The hairline along a row's bottom edge.
void addRowLine(kit::View* row) {
    auto* line = new kit::View;
    kit::themeBackgroundColor(line, GlobalPicker::themeCheckoutRowLine());
    row->addSubview(line);
    line->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().bottom().equalToSuperview();
        make.height().equalTo(kBankRowLineHeight);
    });
}

} // namespace

BankCopyView::BankCopyView(const QString& title, QWidget* parent) : kit::View(parent) {
    m_title = BVMoneyPageViews::label(kBankCheckoutContent.rowTitleFont, kit::FontWeight::Regular, 0.3);
    m_title->setText(sys::localized(title));
    m_title->setContentHuggingPriority(kit::Priority::required, kit::Axis::Horizontal);
    m_copy = checkoutCopyButton();
    m_value = BVMoneyPageViews::label(kBankCheckoutContent.rowValueFont, kit::FontWeight::Regular, 1);
    m_value->setNumberOfLines(1);
    m_value->setAdjustsFontSizeToFitWidth(true);
    m_value->setMinimumScaleFactor(0.5);
    m_value->setCompressionResistancePriority(kit::Priority::low, kit::Axis::Horizontal);
    for (kit::View* v : std::initializer_list<kit::View*>{m_title, m_copy, m_value}) addSubview(v);
    addRowLine(this);
    m_title->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview();
        make.centerY().equalToSuperview();
    });
    m_copy->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview();
        make.centerY().equalToSuperview();
        make.width().height().equalTo(scaledToWidth(kBankCheckoutContent.copySide));
    });
    m_value->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_title->anchors().trailing()).offset(scaledToWidth(kBankCheckoutContent.valueGap));
        make.trailing().equalTo(m_copy->anchors().leading()).offset(-scaledToWidth(kBankCheckoutContent.copyGap));
        make.centerY().equalToSuperview();
    });
    QPointer<BankCopyView> weak(this);
    m_copy->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) BVBankCheckoutParts::copyWithToast(weak->m_value->text());
    });
}

void BankCopyView::setValue(const QString& value) { m_value->setText(value); }

BVBankTimeView::BVBankTimeView(QWidget* parent) : kit::View(parent) {
    auto* title = BVMoneyPageViews::label(kBankCheckoutContent.rowTitleFont, kit::FontWeight::Regular, 0.3);
    title->setText(sys::localized(QStringLiteral("订单时间")));
    title->setContentHuggingPriority(kit::Priority::required, kit::Axis::Horizontal);
    m_value = BVMoneyPageViews::label(kBankCheckoutContent.rowValueFont, kit::FontWeight::Regular, 0.3);
    m_value->setNumberOfLines(1);
    m_value->setAdjustsFontSizeToFitWidth(true);
    m_value->setMinimumScaleFactor(0.5);
    m_value->setCompressionResistancePriority(kit::Priority::low, kit::Axis::Horizontal);
    addSubview(title);
    addSubview(m_value);
    addRowLine(this);
    title->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview();
        make.centerY().equalToSuperview();
    });
    m_value->makeConstraints([title](kit::ConstraintMaker& make) {
        make.leading().equalTo(title->anchors().trailing()).offset(scaledToWidth(kBankCheckoutContent.valueGap));
        make.trailing().equalToSuperview();
        make.centerY().equalToSuperview();
    });
}

BVBankCheckoutContentView::BVBankCheckoutContentView(QWidget* parent) : BVCheckoutContentView(parent) {
    m_topLine = new kit::View;
    m_name = new BankCopyView(QStringLiteral("收款姓名"));
    m_bank = new BankCopyView(QStringLiteral("收款银行"));
    m_number = new BankCopyView(QStringLiteral("收款卡号"));
    m_orderId = new BankCopyView(QStringLiteral("订单ID"));
    m_time = new BVBankTimeView;
    m_countDown = new BVBankCountDownView;
    m_tips = BVMoneyPageViews::label(kBankCheckoutContent.tipsFont, kit::FontWeight::Regular, 1);
    m_tips->setNumberOfLines(0);
    // The payee bank and the two banking words in red, in whatever language the tips are written.
    kit::Theme::bind(m_tips, QStringLiteral("bankTips"), [tips = m_tips](int theme) {
        const QString text = sys::localized(QStringLiteral("银行卡入金提示"));
        tips->setAttributedText(checkoutTipsText(text, GlobalPicker::themeTextPrimary().at(theme), scaledToWidth(kBankCheckoutContent.tipsLineSpacing),
                                                 {QRegularExpression(sys::localized(QStringLiteral("银行卡3")))}, GlobalPicker::warningRed(),
                                                 {sys::localized(QStringLiteral("银行卡1")), sys::localized(QStringLiteral("银行卡2"))}));
    });
    for (kit::View* v : std::initializer_list<kit::View*>{m_topLine, m_name, m_bank, m_number, m_orderId, m_time, m_countDown, m_tips}) {
        addSubview(v);
        v->setHidden(true);
    }
    // The rows under the voucher's tile and photo: move the shared views to the top of the stack.
    for (kit::View* v : voucherViews()) v->raise();
    QPointer<BVBankCheckoutContentView> weak(this);
    payButton()->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->openPaymentApp();
    });
}

void BVBankCheckoutContentView::configure(const BVBankCheckoutPayInfo& payInfo) {
    m_appChannel = payInfo.channels.isEmpty() ? std::nullopt : std::optional(payInfo.channels.first());
    m_name->setValue(payInfo.payShoukuan);
    m_bank->setValue(payInfo.payBankname);
    m_number->setValue(payInfo.payAccount);
    QList<kit::View*> rows{m_topLine};
    if (!payInfo.payShoukuan.isEmpty()) rows.append(m_name);
    if (!payInfo.payBankname.isEmpty()) rows.append(m_bank);
    if (!payInfo.payAccount.isEmpty()) rows.append(m_number);
    rows << m_orderId << m_time << m_countDown;
    if (!payInfo.qrcode.isEmpty()) {
        loadCode(QUrl(payInfo.qrcode));
        rows << codeImageView() << saveButton();
    }
    rows << m_tips;
    // A repeated record keeps the voucher area once it came.
    if (showsVoucherArea()) rows << voucherViews();
    else rows << payButton();
    setShowSubViews(rows);
}

void BVBankCheckoutContentView::configure(const BVBankCheckoutOrderInfo& orderInfo) {
    m_orderId->setValue(orderInfo.ordersn);
    m_time->valueLabel()->setText(timestampDateTimeText(orderInfo.createTime));
    m_countDown->start(orderInfo.expireTime);
}

void BVBankCheckoutContentView::revealVoucherArea() {
    if (showSubViews().isEmpty() || showsVoucherArea()) return;
    QList<kit::View*> rows = showSubViews();
    rows.removeLast();
    rows << voucherViews();
    setShowSubViews(rows);
}

void BVBankCheckoutContentView::placeRow(kit::View* row, kit::View* previous, kit::ConstraintMaker& make) {
    const auto& st = kBankCheckoutContent;
    const double sides = scaledToWidth(st.sides);
    const auto besides = [&] {
        make.leading().equalToSuperview().offset(sides);
        make.trailing().equalToSuperview().offset(-sides);
    };
    if (row == m_topLine) {
        make.leading().trailing().top().equalToSuperview();
        make.height().equalTo(kBankTopLineHeight);
    } else if (row == m_name || row == m_bank || row == m_number || row == m_orderId || row == m_time) {
        besides();
        make.top().equalTo(previous->anchors().bottom());
        make.height().equalTo(scaledToWidth(st.rowHeight));
    } else if (row == m_countDown) {
        besides();
        make.top().equalTo(previous->anchors().bottom()).offset(scaledToWidth(st.rowGap));
        make.height().equalTo(scaledToWidth(st.countDownHeight));
    } else if (row == codeImageView()) {
        placeVoucherRow(row, previous, 0, 0, make);
        make.top().equalTo(previous->anchors().bottom()).offset(scaledToWidth(st.codeTop));
    } else if (row == saveButton()) {
        placeVoucherRow(row, previous, 0, 0, make);
        make.top().equalTo(previous->anchors().bottom()).offset(scaledToWidth(st.saveGap));
    } else if (row == m_tips) {
        besides();
        make.top().equalTo(previous->anchors().bottom()).offset(scaledToWidth(st.rowGap));
    } else if (row == payButton()) {
        besides();
        make.top().equalTo(previous->anchors().bottom()).offset(scaledToWidth(st.rowGap));
        make.height().equalTo(scaledToWidth(st.payHeight));
        make.bottom().equalToSuperview().offset(-scaledToWidth(st.payBottom));
    } else {
        placeVoucherRow(row, m_tips, st.voucherGap, st.voucherHeight, make);
    }
}

void BVBankCheckoutContentView::openPaymentApp() {
    if (!m_appChannel) return;
    const QUrl url(m_appChannel->scheme);
    if (!url.isValid() || url.scheme().isEmpty() || !kit::Application::shared().openURL(url))
        BVToastService::app()->show(BVToastService::Failure, sys::localized(QStringLiteral("请在设备上安装必要应用后再尝试")));
}

#include "moc_BVBankCheckoutContentView.cpp"

/*
 * Builds the card header that shows the sum to pay and lets the user copy it. The constructor lays
 * out the title at the top left, the amount at the bottom left and a copy button on the amount's
 * line; configure() later fills in the order. The formatted number is kept in m_amountValue apart
 * from the label, because the label carries the currency symbol and the copied text must not.
 */
#include "account/checkout/BVBankCheckoutTopView.h"

#include "account/checkout/BVBankCheckoutParts.h"
#include "account/checkout/BVCheckoutContentView.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/money/BVMoneyPageViews.h"
#include "account/palette/AccountPalette.h"
#include "foundation/formatting/NumberText.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"

#include <QLocale>
#include <QPointer>

namespace {

// Design lengths of the bank checkout's header, scaled to the screen width where used (the money
// page's labels scale their font sizes themselves).
struct BankCheckoutTopStyle {
    double sides = 16;               // the texts and the copy button from the card's sides
    double titleFont = Design::subtitleFont;
    double amountFont = 30;
    double titleTop = 12;
    double amountBottom = 16;
    double copySide = 16;
};
constexpr BankCheckoutTopStyle kBankCheckoutTop;

// Unscaled: the card's corners.
constexpr double kBankTopCornerRadius = 14;

} // namespace

BVBankCheckoutTopView::BVBankCheckoutTopView(QWidget* parent) : kit::View(parent) {
    setCornerRadius(kBankTopCornerRadius);
    setClipsToBounds(true);
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    auto* title = BVMoneyPageViews::label(kBankCheckoutTop.titleFont, kit::FontWeight::Medium, 1);
    title->setText(sys::localized(QStringLiteral("实应付款金额")));
    m_amount = new kit::Label;
    m_amount->setFont(appFont(scaledToWidth(kBankCheckoutTop.amountFont), kit::FontWeight::Medium));
    m_amount->setTextColor(GlobalPicker::depositCreditedRed());
    m_copy = checkoutCopyButton();
    for (kit::View* v : std::initializer_list<kit::View*>{title, m_amount, m_copy}) addSubview(v);
    title->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kBankCheckoutTop.sides));
        make.top().equalToSuperview().offset(scaledToWidth(kBankCheckoutTop.titleTop));
    });
    m_amount->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kBankCheckoutTop.sides));
        make.bottom().equalToSuperview().offset(-scaledToWidth(kBankCheckoutTop.amountBottom));
    });
    m_copy->makeConstraints([this](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kBankCheckoutTop.sides));
        // Centred on the amount label rather than the card, so the button follows the amount if
        // its font or bottom gap changes.
        make.centerY().equalTo(m_amount);
        make.width().height().equalTo(scaledToWidth(kBankCheckoutTop.copySide));
    });
    QPointer<BVBankCheckoutTopView> weak(this);
    // The text is read at tap time, not when the action is set up, so a later configure() is
    // picked up. Grouping marks are stripped by the rules of the default locale: where it groups
    // with commas, 1,234.50 would be copied as 1234.50.
    m_copy->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) BVBankCheckoutParts::copyWithToast(removingGroupingSeparators(weak->m_amountValue, QLocale()));
    });
}

void BVBankCheckoutTopView::configure(const BVBankCheckoutOrderInfo& orderInfo) {
    // Stored before the symbol is joined on, so the stored value stays a bare number for the copy
    // action and for amountValue().
    m_amountValue = formattedDecimal(orderInfo.payprice, 2, true);
    m_amount->setText(orderInfo.currencySymbol + m_amountValue);
}

#include "moc_BVBankCheckoutTopView.cpp"

#include "account/deposit/BVDepositRealView.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/money/BVMoneyPageViews.h"
#include "foundation/GlobalPicker.h"
#include "account/palette/AccountPalette.h"
#include "foundation/formatting/NumberText.h"
#include "kit/text/Label.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"

namespace {

// Design lengths of the credited card, scaled where used.
struct DepositRealStyle {
    double side = 14;
    double trailing = 12;
    double titleTop = 10;
    double panelTop = 42;
    double panelBottom = 16;
    double inset = 12;
    double titleFont = 16;
    double noteFont = 12;      // the voucher's note
    double unitFont = 14;
    double amountFont = 14;    // the credited amount
};
constexpr DepositRealStyle kReal{};
constexpr double kRealCornerRadius = 14;

double rv(double v) { return scaledToWidth(v); }

kit::Label* creditedAmountLabel() {
    auto* label = new kit::Label;
    label->setFont(appFont(rv(kReal.amountFont), kit::FontWeight::Semibold));
    label->setTextColor(GlobalPicker::depositCreditedRed());
    return label;
}

} // namespace

BVDepositRealView::BVDepositRealView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    setCornerRadius(kRealCornerRadius);
    setClipsToBounds(true);
    auto* title = BVMoneyPageViews::label(kReal.titleFont, kit::FontWeight::Medium);
    title->setText(sys::localized(QStringLiteral("实际到账金额")));
    auto* panel = new kit::View;
    kit::themeBackgroundColor(panel, GlobalPicker::themeBackgroundPage());
    panel->setCornerRadius(kRealCornerRadius);
    panel->setClipsToBounds(true);
    addSubview(title);
    addSubview(panel);
    m_value = creditedAmountLabel();
    m_give = BVMoneyPageViews::label(kReal.noteFont, kit::FontWeight::Regular, 0.5);
    m_give->setText(sys::localized(QStringLiteral("附1张抵金券")));
    auto* unit = BVMoneyPageViews::label(kReal.unitFont, kit::FontWeight::Medium);
    unit->setText(QStringLiteral("USD"));
    // Over the amount of the voucher face, on the panel's own colour, so that it covers it.
    m_valueNoCoupon = creditedAmountLabel();
    kit::themeBackgroundColor(m_valueNoCoupon, GlobalPicker::themeBackgroundPage());
    for (kit::View* v : std::initializer_list<kit::View*>{m_value, m_give, unit, m_valueNoCoupon}) panel->addSubview(v);
    title->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(rv(kReal.side));
        make.top().equalToSuperview().offset(rv(kReal.titleTop));
    });
    panel->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(rv(kReal.side));
        make.trailing().equalToSuperview().offset(-rv(kReal.trailing));
        make.top().equalToSuperview().offset(rv(kReal.panelTop));
        make.bottom().equalToSuperview().offset(-rv(kReal.panelBottom));
    });
    m_value->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().top().equalToSuperview().offset(rv(kReal.inset));
    });
    m_give->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(rv(kReal.inset));
        make.bottom().equalToSuperview().offset(-rv(kReal.inset));
    });
    unit->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-rv(kReal.inset));
        make.centerY().equalToSuperview();
    });
    m_valueNoCoupon->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(rv(kReal.inset));
        make.top().bottom().equalToSuperview();
    });
}

void BVDepositRealView::arrivalValue(const QString& amount, bool hasCoupon) {
    const QString shown = formattedDecimal(amount, 2, true);
    m_value->setText(shown);
    m_valueNoCoupon->setText(amount.isEmpty() ? QStringLiteral("0.0") : shown);
    m_give->setHidden(!hasCoupon);
    m_valueNoCoupon->setHidden(hasCoupon);
}

#include "moc_BVDepositRealView.cpp"

/*
 * Draws the credited amount card as a title above an inner panel that has two faces, one with a
 * voucher and one without. The constructor builds both faces at once, and arrivalValue fills them
 * and switches between them by hiding labels. Lengths and fonts are design values passed through
 * scaledToWidth, first in the constructor and then again in applyLengths before each layout pass.
 */
#include "account/deposit/BVDepositRealView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/money/BVMoneyPageViews.h"
#include "account/palette/AccountPalette.h"
#include "foundation/formatting/NumberText.h"
#include "kit/text/Label.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"

namespace {

// Design lengths of the credited card, scaled where used.
struct DepositRealStyle {
    double side = 14;
    double trailing = 12;
    // Measured from the top of the card, as panelTop is too, so moving the title does not move the
    // panel.
    double titleTop = 10;
    double panelTop = 42;
    double panelBottom = 16;
    // Shared by the labels inside the panel, on whichever sides they are pinned.
    double inset = 12;
    double titleFont = Design::subtitleFont;
    double noteFont = Design::captionFont; // the voucher's note
    double unitFont = Design::bodyFont;
    double amountFont = Design::bodyFont; // the credited amount
};
constexpr DepositRealStyle kReal{};
// Used as it is for both the card and the panel, without scaling to the width.
constexpr double kRealCornerRadius = 14;

// Both faces take their amount label from here, so they start with the same font and colour. The
// covering of one by the other relies on the equal font, since equal text then takes equal width.
kit::Label* creditedAmountLabel() {
    auto* label = new kit::Label;
    label->setFont(appFont(scaledToWidth(kReal.amountFont), kit::FontWeight::Semibold));
    label->setTextColor(GlobalPicker::depositCreditedRed());
    return label;
}

} // namespace

BVDepositRealView::BVDepositRealView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    setCornerRadius(kRealCornerRadius);
    setClipsToBounds(true);
    m_title = BVMoneyPageViews::label(kReal.titleFont, kit::FontWeight::Medium);
    m_title->setText(sys::localized(QStringLiteral("实际到账金额")));
    m_panel = new kit::View;
    kit::themeBackgroundColor(m_panel, GlobalPicker::themeBackgroundPage());
    m_panel->setCornerRadius(kRealCornerRadius);
    m_panel->setClipsToBounds(true);
    addSubview(m_title);
    addSubview(m_panel);
    m_value = creditedAmountLabel();
    m_give = BVMoneyPageViews::label(kReal.noteFont, kit::FontWeight::Regular, 0.5);
    m_give->setText(sys::localized(QStringLiteral("附1张抵金券")));
    m_unit = BVMoneyPageViews::label(kReal.unitFont, kit::FontWeight::Medium);
    // A fixed code that does not pass through localization, unlike the title and the voucher note.
    m_unit->setText(QStringLiteral("USD"));
    // Over the amount of the voucher face, on the panel's own colour, so that it covers it.
    m_valueNoCoupon = creditedAmountLabel();
    kit::themeBackgroundColor(m_valueNoCoupon, GlobalPicker::themeBackgroundPage());
    // The order matters: m_valueNoCoupon is added last so that it lies above m_value, which stays
    // visible underneath.
    for (kit::View* v : std::initializer_list<kit::View*>{m_value, m_give, m_unit, m_valueNoCoupon}) m_panel->addSubview(v);
    m_title->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kReal.side));
        make.top().equalToSuperview().offset(scaledToWidth(kReal.titleTop));
    });
    m_panel->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kReal.side));
        // Trailing and bottom offsets are negative because they move the edge inward from the
        // superview's edge.
        make.trailing().equalToSuperview().offset(-scaledToWidth(kReal.trailing));
        make.top().equalToSuperview().offset(scaledToWidth(kReal.panelTop));
        make.bottom().equalToSuperview().offset(-scaledToWidth(kReal.panelBottom));
    });
    // Pinned to the top, leaving the lower part of the panel to the voucher note, which is pinned
    // to the bottom.
    m_value->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().top().equalToSuperview().offset(scaledToWidth(kReal.inset));
    });
    m_give->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kReal.inset));
        make.bottom().equalToSuperview().offset(-scaledToWidth(kReal.inset));
    });
    m_unit->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kReal.inset));
        make.centerY().equalToSuperview();
    });
    // Spans the full height of the panel from the same leading inset as m_value, so its background
    // covers the amount near the top while its own text belongs to the whole height.
    m_valueNoCoupon->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kReal.inset));
        make.top().bottom().equalToSuperview();
    });
}

// Repeats the scaled fonts and offsets of the constructor with the current width. A scaled length
// added in one place must be added in the other, or it will keep its first size or jump at the
// first layout pass.
void BVDepositRealView::applyLengths() {
    m_title->setFont(appFont(scaledToWidth(kReal.titleFont), kit::FontWeight::Medium));
    m_value->setFont(appFont(scaledToWidth(kReal.amountFont), kit::FontWeight::Semibold));
    m_give->setFont(appFont(scaledToWidth(kReal.noteFont)));
    m_unit->setFont(appFont(scaledToWidth(kReal.unitFont), kit::FontWeight::Medium));
    m_valueNoCoupon->setFont(appFont(scaledToWidth(kReal.amountFont), kit::FontWeight::Semibold));
    m_title->updateConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kReal.side));
        make.top().equalToSuperview().offset(scaledToWidth(kReal.titleTop));
    });
    m_panel->updateConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kReal.side));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kReal.trailing));
        make.top().equalToSuperview().offset(scaledToWidth(kReal.panelTop));
        make.bottom().equalToSuperview().offset(-scaledToWidth(kReal.panelBottom));
    });
    m_value->updateConstraints([](kit::ConstraintMaker& make) {
        make.leading().top().equalToSuperview().offset(scaledToWidth(kReal.inset));
    });
    m_give->updateConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kReal.inset));
        make.bottom().equalToSuperview().offset(-scaledToWidth(kReal.inset));
    });
    // The vertical centring set in the constructor has no scaled length, so it is not restated;
    // the same goes for the top and bottom of m_valueNoCoupon below.
    m_unit->updateConstraints([](kit::ConstraintMaker& make) { make.trailing().equalToSuperview().offset(-scaledToWidth(kReal.inset)); });
    m_valueNoCoupon->updateConstraints([](kit::ConstraintMaker& make) { make.leading().equalToSuperview().offset(scaledToWidth(kReal.inset)); });
}

void BVDepositRealView::layoutSubviews() {
    // Must come before the base class pass, so that the pass works with the lengths of the current
    // width.
    applyLengths();
    kit::View::layoutSubviews();
}

void BVDepositRealView::arrivalValue(const QString& amount, bool hasCoupon) {
    // For example, "1234.5" becomes "1,234.50" in an English locale.
    const QString shown = formattedDecimal(amount, 2, true);
    m_value->setText(shown);
    // An empty amount has no formatted text, so this face shows a placeholder while m_value stays
    // blank.
    m_valueNoCoupon->setText(amount.isEmpty() ? QStringLiteral("0.0") : shown);
    m_give->setHidden(!hasCoupon);
    // Hidden exactly when the note is shown. m_value is not switched: this label covers it when
    // there is no voucher and uncovers it when there is one.
    m_valueNoCoupon->setHidden(hasCoupon);
}

#include "moc_BVDepositRealView.cpp"

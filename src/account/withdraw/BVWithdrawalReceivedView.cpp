#include "account/withdraw/BVWithdrawalReceivedView.h"

#include "account/palette/AccountPalette.h"
#include "base/display/DesignValues.h"
#include "base/display/ScreenMetrics.h"
#include "base/text/AppFont.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/text/Label.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"

#include <QLocale>

namespace {

// Design lengths of the card, scaled where they are used.
struct WithdrawReceivedStyle {
    double titleFont = Design::subtitleFont;
    double titleTop = 10;
    double titleLeading = 14;
    double wellTop = 42;
    double wellLeading = 14;
    double wellTrailing = 12;
    double wellBottom = 16;
    double wellPadding = 12;  // the amount, the tip and the unit from the well's sides
    double amountFont = Design::bodyFont; // the amount and its unit
    double tipFont = Design::captionFont;
};
constexpr WithdrawReceivedStyle kWithdrawReceived;

// Unscaled: the card's and the well's corners.
constexpr double kWithdrawReceivedRadius = 14;

} // namespace

BVWithdrawalReceivedView::BVWithdrawalReceivedView(QWidget* parent)
    : kit::View(parent), m_title(new kit::Label(sys::localized(QStringLiteral("到账金额")))), m_well(new kit::View), m_value(new kit::Label),
      m_unit(new kit::Label(QStringLiteral("USD"))), m_lowTips(new kit::Label(sys::localized(QStringLiteral("单笔出金金额最低$10")))) {
    setCornerRadius(kWithdrawReceivedRadius);
    setClipsToBounds(true);
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    kit::themeTextColor(m_title, GlobalPicker::themeTextPrimary());
    m_well->setCornerRadius(kWithdrawReceivedRadius);
    m_well->setClipsToBounds(true);
    kit::themeBackgroundColor(m_well, GlobalPicker::themeBackgroundPage());
    m_value->setTextColor(GlobalPicker::depositCreditedRed());
    kit::themeTextColor(m_unit, GlobalPicker::themeTextPrimary());
    m_lowTips->setTextColor(GlobalPicker::depositCreditedRed());
    m_lowTips->setTextAlignment(kit::TextAlignment::Natural);
    kit::themeBackgroundColor(m_lowTips, GlobalPicker::themeBackgroundElevated());
    m_lowTips->setHidden(true);
    addSubview(m_title);
    addSubview(m_well);
    for (kit::View* v : std::initializer_list<kit::View*>{m_value, m_unit, m_lowTips}) m_well->addSubview(v);
    applyScale();
}

void BVWithdrawalReceivedView::showCurrency(const QString& code) { m_unit->setText(code); }

void BVWithdrawalReceivedView::showReceived(const QString& money) {
    QString plain = money;
    plain.replace(QLocale().decimalPoint(), QStringLiteral("."));
    m_value->setText(formattedDecimal(plain, 2, true));
}

void BVWithdrawalReceivedView::showBelow(bool below) {
    m_lowTips->setHidden(below);
    m_value->setHidden(!below);
    m_unit->setHidden(!below);
}

// Fonts and lengths follow the screen's scale (a turn, a split view): set anew when the screen's
// width has changed since the last pass.
void BVWithdrawalReceivedView::layoutSubviews() {
    kit::View::layoutSubviews();
    if (screenWidth() != m_scaledFor) applyScale();
}

void BVWithdrawalReceivedView::applyScale() {
    const WithdrawReceivedStyle& s = kWithdrawReceived;
    m_scaledFor = screenWidth();
    m_title->setFont(appFont(scaledToWidth(s.titleFont), kit::FontWeight::Medium));
    m_value->setFont(appFont(scaledToWidth(s.amountFont), kit::FontWeight::Semibold));
    m_unit->setFont(appFont(scaledToWidth(s.amountFont), kit::FontWeight::Medium));
    m_lowTips->setFont(appFont(scaledToWidth(s.tipFont), kit::FontWeight::Medium));
    m_title->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(s.titleTop));
        make.leading().equalToSuperview().offset(scaledToWidth(s.titleLeading));
    });
    m_well->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(s.wellTop));
        make.leading().equalToSuperview().offset(scaledToWidth(s.wellLeading));
        make.trailing().equalToSuperview().offset(-scaledToWidth(s.wellTrailing));
        make.bottom().equalToSuperview().offset(-scaledToWidth(s.wellBottom));
    });
    for (kit::Label* label : {m_value, m_lowTips})
        label->remakeConstraints([&](kit::ConstraintMaker& make) {
            make.leading().equalToSuperview().offset(scaledToWidth(s.wellPadding));
            make.centerY().equalToSuperview();
        });
    m_unit->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(s.wellPadding));
        make.centerY().equalToSuperview();
    });
}

#include "moc_BVWithdrawalReceivedView.cpp"

/*
 * Lets one text field take either an e-mail address or a phone number and moves the country part
 * in or out as the text changes. Typed text passes through one subscription, which decides whether
 * the country part shows, requests a layout, publishes the text in the relay and updates the
 * suggestion strip. A picked suggestion comes back from the strip and is written to the relay and
 * the field. The width that showCountry stores is what layoutSubviews uses to place both parts.
 */
#include "account/login/BVLoginPhoneNumberView.h"

#include "account/login/BVLoginEmailTipsView.h"
#include "account/login/BVLoginPhoneSelect.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "account/palette/AccountPalette.h"
#include "kit/control/TextField.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QRegularExpression>

namespace {

// Design lengths of the sign-in account field, scaled to the screen width where used.
struct PhoneFieldStyle {
    double textFont = Design::bodyFont;
    double fieldGap = 8;         // the text field after the country part and before the end
    double stripHeight = 38;     // the e-mail suggestions above the keyboard
};
constexpr PhoneFieldStyle kPhoneField{};
// Unscaled: the field's corners.
constexpr double kFieldCornerRadius = 12;

} // namespace

BVLoginPhoneNumberView::BVLoginPhoneNumberView(QWidget* parent)
    : kit::View(parent), m_select(new BVLoginPhoneSelect), m_tips(new BVLoginEmailTipsView), m_field(new kit::TextField) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundMuted());
    setCornerRadius(kFieldCornerRadius);
    setClipsToBounds(true);
    addSubview(m_select);
    addSubview(m_field);
    m_field->setFont(appFont(scaledToWidth(kPhoneField.textFont), kit::FontWeight::Semibold));
    m_field->setPlaceholder(sys::localized(QStringLiteral("邮箱/手机号码(不含国际区号)")));
    m_field->setPlaceholderColor(GlobalPicker::placeholderGrey());
    m_field->setPlaceholderFont(appFont(scaledToWidth(kPhoneField.textFont)));  // regular, unlike the typed text
    kit::themeTextColor(m_field, GlobalPicker::themeTextPrimary());
    m_field->setClearButtonMode(kit::ViewMode::WhileEditing);
    // The suggestions ride above the keyboard; the keyboard keeps their room while they hide.
    m_tips->setFrame(QRectF(0, 0, screenWidth(), scaledToWidth(kPhoneField.stripHeight)));
    m_field->setInputAccessoryView(m_tips);
    // Repeated equal texts are dropped, so setting the field to the text it already holds causes
    // no second relay value or layout.
    m_bag.insert(m_field->textValues().distinctUntilChanged().subscribe([this](const QString& text) {
        static const QRegularExpression phone(QStringLiteral("^[0-9]{3,}$"));
        // The whole text must be digits, three at least: "123" shows the country part, while "12"
        // and "123a" hide it.
        m_selectShown = phone.match(text).hasMatch();
        setNeedsLayout();
        accountValueRelay.accept(text);
        m_tips->show(text);
    }));
    // A picked suggestion replaces the whole text. The relay gets it before the field does, so the
    // relay's listeners see the full address first.
    m_bag.insert(m_tips->contentOutput.asObservable().subscribe([this](const QString& text) {
        accountValueRelay.accept(text);
        m_field->setText(text);
        m_tips->show(text);
    }));
}

void BVLoginPhoneNumberView::showCountry(const BVCountryModel& country) {
    // The width depends on the dialling code, so a new country needs a new layout even while the
    // part is hidden; otherwise the field would keep its old offset.
    m_selectWidth = m_select->showCountry(country);
    setNeedsLayout();
}

void BVLoginPhoneNumberView::layoutSubviews() {
    const double h = bounds().height();
    // A hidden country part is moved left by its own width and cut off by the view's clipping, not
    // removed. With a width of 100, a gap of 8 and a view 300 wide, the field starts at 8 and is
    // 284 wide while hidden, and starts at 108 with 184 left while shown.
    const double x = m_selectShown ? 0 : -m_selectWidth;
    m_select->setFrame({x, 0, m_selectWidth, h});
    const double fieldX = x + m_selectWidth + scaledToWidth(kPhoneField.fieldGap);
    m_field->setFrame({fieldX, 0, bounds().width() - fieldX - scaledToWidth(kPhoneField.fieldGap), h});
}

#include "moc_BVLoginPhoneNumberView.cpp"

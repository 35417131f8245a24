#include "account/login/BVSecurityVerifyCodeView.h"

#include "account/login/BVLoginForm.h"
#include "account/palette/AccountPalette.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "network/BVConsole.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QFontMetricsF>

namespace {

// Design lengths of the code entry, scaled to the screen width where used.
struct VerifyCodeStyle {
    double cornerRadius = 12;
    double sendFont = Design::subtitleFont;
    double codeFont = Design::subtitleFont;
    double placeholderFont = Design::bodyFont;
    double sendPadding = 32;         // added to the send button's title width
    double fieldInset = 12;          // the field from the leading edge
    double fieldGap = 32;            // taken off the field's width beside the send button
};
constexpr VerifyCodeStyle kVerifyCode;

} // namespace

BVSecurityVerifyCodeView::BVSecurityVerifyCodeView(QWidget* parent)
    : kit::View(parent), m_field(new kit::TextField), m_send(new kit::Button(sys::localized(QStringLiteral("发送")))) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundMuted());
    setCornerRadius(scaledToWidth(kVerifyCode.cornerRadius));
    setClipsToBounds(true);
    addSubview(m_field);
    addSubview(m_send);
    m_send->setTitleColor(GlobalPicker::themeBlueColor(), kit::StateNormal);
    m_send->setTitleColor(GlobalPicker::accentDisabled(), kit::StateDisabled);
    m_send->setTitleColor(GlobalPicker::placeholderGrey(), kit::StateSelected);
    m_field->setKeyboardType(kit::KeyboardType::NumberPad);
    m_field->setClearButtonMode(kit::ViewMode::WhileEditing);
    kit::themeTextColor(m_field, GlobalPicker::themeTextPrimary());
    kit::themeKeyboardAppearance(m_field);
    m_field->setPlaceholderColor(GlobalPicker::placeholderGrey());
    setPlaceholder(sys::localized(QStringLiteral("请输入")));
    m_bag.insert(startCountdownSubject.asObservable().subscribe([this](const rx::Unit&) { startCountdown(); }));
    m_bag.insert(m_send->tap().subscribe([this](const rx::Unit&) {
        m_field->becomeFirstResponder();
        sendCodeSubject.onNext({});
    }));
}

void BVSecurityVerifyCodeView::setPlaceholder(const QString& text) { m_field->setPlaceholder(text); }

void BVSecurityVerifyCodeView::clearCode() {
    m_field->setText(QString());
    m_field->resignFirstResponder();
}

void BVSecurityVerifyCodeView::startCountdown() {
    m_countdown = rx::DisposeBag();
    m_clock = rx::SharingScheduler::current();
    m_startTime = m_clock->now();
    tick();
    m_send->setSelected(true);
    m_send->setUserInteractionEnabled(false);
    m_countdown.insert(rx::interval(std::chrono::seconds(1), m_clock).subscribe([this](int) { tick(); }));
}

void BVSecurityVerifyCodeView::tick() {
    if (!m_startTime) return;
    const qint64 whole = std::chrono::duration_cast<std::chrono::seconds>(m_clock->now() - *m_startTime).count();
    const qint64 remaining = countDownSeconds - whole;
    m_send->setTitle(QString::number(std::max<qint64>(remaining, 0)) + QLatin1Char('s'), kit::StateSelected);
    if (remaining >= 1) return;
    BVConsole::print(QStringLiteral("倒计时结束"));
    m_startTime.reset();
    m_send->setSelected(false);
    m_send->setUserInteractionEnabled(true);
    m_countdown = rx::DisposeBag();
}

void BVSecurityVerifyCodeView::layoutSubviews() {
    const auto& st = kVerifyCode;
    m_send->titleLabel()->setFont(appFont(scaledToWidth(st.sendFont)));
    m_field->setFont(appFont(scaledToWidth(st.codeFont), kit::FontWeight::Semibold));
    m_field->setPlaceholderFont(appFont(scaledToWidth(st.placeholderFont)));  // regular, unlike the typed code
    const double sendWidth = QFontMetricsF(appFont(scaledToWidth(st.sendFont))).horizontalAdvance(m_send->title()) + scaledToWidth(st.sendPadding);
    const double w = bounds().width(), h = bounds().height();
    // The button at the trailing end, the field from the leading one: mirrored right to left.
    const kit::LeadingPlacer place{w, isRightToLeft()};
    place(m_send, {w - sendWidth, 0, sendWidth, h});
    place(m_field, {scaledToWidth(st.fieldInset), 0, std::max(0.0, w - sendWidth - scaledToWidth(st.fieldGap)), h});
}

#include "moc_BVSecurityVerifyCodeView.cpp"

#include "account/login/BVVerifyPasswordView.h"

#include "account/login/BVLoginForm.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "kit/image/Image.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of the password entry and the "other ways" divider, scaled to the screen width where used.
struct VerifyPasswordStyle {
    double textFont = Design::subtitleFont;
    double placeholderFont = Design::bodyFont;
    double eyeWidth = 46;            // the eye button at the trailing end
    double fieldInset = 12;          // the field from the leading edge
    double dividerFont = Design::captionFont;
    double dividerGap = 10;          // between the divider's text and its lines
};
constexpr VerifyPasswordStyle kVerifyPassword;

// Unscaled: the entry's corners and the divider's line.
constexpr double kPasswordCornerRadius = 12;
constexpr double kDividerLineHeight = 1;

} // namespace

BVVerifyPasswordView::BVVerifyPasswordView(QWidget* parent)
    : kit::View(parent), m_field(new kit::TextField), m_hide(new kit::Button) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundMuted());
    setCornerRadius(kPasswordCornerRadius);
    setClipsToBounds(true);
    addSubview(m_field);
    addSubview(m_hide);
    m_field->setFont(appFont(scaledToWidth(kVerifyPassword.textFont), kit::FontWeight::Semibold));
    setPlaceholder(sys::localized(QStringLiteral("请输入")));
    m_field->setPlaceholderColor(GlobalPicker::placeholderGrey());
    m_field->setPlaceholderFont(appFont(scaledToWidth(kVerifyPassword.placeholderFont)));  // regular, unlike the typed text
    kit::themeTextColor(m_field, GlobalPicker::themeTextPrimary());
    m_field->setClearButtonMode(kit::ViewMode::WhileEditing);
    m_field->setSecureTextEntry(true);
    // The eye's pictures are a pair per theme and follow a switch of theme.
    kit::Theme::bind(m_hide, QStringLiteral("eye"), [button = m_hide](int index) {
        const bool dark = index == 0;
        button->setImage(kit::Image::named(dark ? QStringLiteral("display_pwd_lt") : QStringLiteral("display_pwd")), kit::StateNormal);
        button->setImage(kit::Image::named(dark ? QStringLiteral("hide_pwd_lt") : QStringLiteral("hide_pwd")), kit::StateSelected);
    });
    m_bag.insert(m_hide->tap().subscribe([this](const rx::Unit&) {
        m_hide->setSelected(!m_hide->isSelected());
        m_field->setSecureTextEntry(!m_hide->isSelected());
    }));
    m_bag.insert(m_field->textValues().subscribe([this](const QString& text) { valueRelay.accept(text); }));
}

void BVVerifyPasswordView::setPlaceholder(const QString& text) { m_field->setPlaceholder(text); }

void BVVerifyPasswordView::layoutSubviews() {
    const double button = scaledToWidth(kVerifyPassword.eyeWidth);
    const double inset = scaledToWidth(kVerifyPassword.fieldInset);
    // The eye at the trailing end, the field from 12 after the leading edge up to it.
    const bool rtl = isRightToLeft();
    const double width = bounds().width(), height = bounds().height();
    m_hide->setFrame({rtl ? 0 : width - button, 0, button, height});
    m_field->setFrame({rtl ? button : inset, 0, width - button - inset, height});
}

BVLoginLineView::BVLoginLineView(QWidget* parent)
    : kit::View(parent), m_tip(new kit::Label(sys::localized(QStringLiteral("其他方式登录")))), m_left(new kit::View), m_right(new kit::View) {
    addSubview(m_tip);
    addSubview(m_left);
    addSubview(m_right);
    kit::themeTextColor(m_tip, GlobalPicker::themeTextFaded());
    kit::themeBackgroundColor(m_left, GlobalPicker::themeFillToggle());
    kit::themeBackgroundColor(m_right, GlobalPicker::themeFillToggle());
}

void BVLoginLineView::layoutSubviews() {
    m_tip->setFont(appFont(scaledToWidth(kVerifyPassword.dividerFont)));
    const QSizeF tip = m_tip->intrinsicContentSize();
    const double w = bounds().width();
    const double h = bounds().height();
    const double x = (w - tip.width()) / 2;
    const double gap = scaledToWidth(kVerifyPassword.dividerGap);
    m_tip->setFrame({x, (h - tip.height()) / 2, tip.width(), tip.height()});
    m_left->setFrame({0, h / 2, std::max(0.0, x - gap), kDividerLineHeight});
    m_right->setFrame({x + tip.width() + gap, h / 2, std::max(0.0, w - x - tip.width() - gap), kDividerLineHeight});
}

#include "moc_BVVerifyPasswordView.cpp"

#include "account/login/BVVerifyPasswordView.h"

#include "account/login/BVLoginForm.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "kit/image/Image.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

BVVerifyPasswordView::BVVerifyPasswordView(QWidget* parent)
    : kit::View(parent), m_field(new kit::TextField), m_hide(new kit::Button) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundMuted());
    setCornerRadius(12);
    setClipsToBounds(true);
    addSubview(m_field);
    addSubview(m_hide);
    m_field->setFont(appFont(scaledToWidth(16), kit::FontWeight::Semibold));
    setPlaceholder(sys::localized(QStringLiteral("请输入")));
    m_field->setPlaceholderColor(GlobalPicker::placeholderGrey());
    m_field->setPlaceholderFont(appFont(scaledToWidth(14)));  // regular, unlike the typed text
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
    const double button = scaledToWidth(46);
    const double inset = scaledToWidth(12);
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
    m_tip->setAlpha(0.5);
    kit::themeTextColor(m_tip, GlobalPicker::themeTextPrimary());
    kit::themeBackgroundColor(m_left, GlobalPicker::themeFillToggle());
    kit::themeBackgroundColor(m_right, GlobalPicker::themeFillToggle());
}

void BVLoginLineView::layoutSubviews() {
    m_tip->setFont(appFont(scaledToWidth(12)));
    const QSizeF tip = m_tip->intrinsicContentSize();
    const double w = bounds().width();
    const double h = bounds().height();
    const double x = (w - tip.width()) / 2;
    const double gap = scaledToWidth(10);
    m_tip->setFrame({x, (h - tip.height()) / 2, tip.width(), tip.height()});
    m_left->setFrame({0, h / 2, std::max(0.0, x - gap), 1});
    m_right->setFrame({x + tip.width() + gap, h / 2, std::max(0.0, w - x - tip.width() - gap), 1});
}

#include "moc_BVVerifyPasswordView.cpp"

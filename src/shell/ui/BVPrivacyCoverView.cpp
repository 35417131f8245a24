#include "shell/ui/BVPrivacyCoverView.h"

#include "base/display/ScreenMetrics.h"
#include "base/text/AppFont.h"
#include "kit/text/Label.h"
#include "kit/image/ImageView.h"
#include "kit/controller/Window.h"
#include "shell/ui/ShellTheme.h"
#include "sys/Device.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of the logo, scaled where used to the cover's width (up to kPrivacyScaleWidth).
struct PrivacyCoverStyle {
    double uprightLogoTrim = 100;   // upright, the logo narrower than the cover
    double uprightLogoTop = 180;
    double sidewaysLogoTrim = 200;  // on its side, the logo lower than the cover
    double sidewaysLogoRise = 20;   // its middle above the cover's
};
constexpr PrivacyCoverStyle kPrivacyCover{};

// Unscaled: the widest cover the lengths scale up to, the logo picture's proportions, and the line
// under it: its font (scaled to the screen width where used), the shield's side and its gap to the text, the room the row leaves at the
// sides, the most the text grows and the row's bottom above the safe area (tablets, phones).
constexpr double kPrivacyScaleWidth = 375;
constexpr double kPrivacyLogoWidth = 572;
constexpr double kPrivacyLogoHeight = 366;
constexpr double kPrivacyLineFont = 12;
constexpr double kPrivacyShieldSide = 12;
constexpr double kPrivacyShieldGap = 4;
constexpr double kPrivacyRowSideRoom = 60;
constexpr double kPrivacyLineMaxHeight = 200;
constexpr double kPrivacyRowBottomTablet = 36;
constexpr double kPrivacyRowBottomPhone = 16;

} // namespace

BVPrivacyCoverView::BVPrivacyCoverView(QWidget* parent)
    : kit::View(parent), m_logo(new kit::ImageView), m_shield(new kit::ImageView), m_line(new kit::Label) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundBase());
    m_logo->setContentMode(kit::ContentMode::ScaleAspectFit);
    kit::Theme::bind(m_logo, QStringLiteral("logo"), [this](int index) {
        m_logo->setImage(kit::Image::named(index == 0 ? QStringLiteral("logos_safety_lt") : QStringLiteral("logos_safety")));
    });
    m_shield->setImage(kit::Image::named(QStringLiteral("checkmark_shield")).withTintColor(GlobalPicker::themeBlueColor()));
    m_line->setText(sys::localized(QStringLiteral("Brisvale全方位保障您的信息安全")));
    m_line->setNumberOfLines(0);
    m_line->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_line, GlobalPicker::themeTextPrimary());
    for (kit::View* v : std::initializer_list<kit::View*>{m_logo, m_shield, m_line}) addSubview(v);
}

void BVPrivacyCoverView::layoutSubviews() {
    const double w = bounds().width(), h = bounds().height();
    const auto s = [w](double length) { return ShellTheme::scaled(length, std::min(w, kPrivacyScaleWidth)); };
    if (w <= h) {
        const double logoWidth = w - s(kPrivacyCover.uprightLogoTrim);
        m_logo->setFrame({(w - logoWidth) / 2, s(kPrivacyCover.uprightLogoTop), logoWidth, logoWidth * kPrivacyLogoHeight / kPrivacyLogoWidth});
    } else {
        const double logoHeight = h - s(kPrivacyCover.sidewaysLogoTrim);
        const double logoWidth = logoHeight * kPrivacyLogoWidth / kPrivacyLogoHeight;
        m_logo->setFrame({(w - logoWidth) / 2, h / 2 - s(kPrivacyCover.sidewaysLogoRise) - logoHeight / 2, logoWidth, logoHeight});
    }
    const kit::Window* window = kit::Window::keyWindow();
    const double bottomInset = window ? window->safeAreaInsets().bottom : 0;
    const double textLeading = kPrivacyShieldSide + kPrivacyShieldGap;
    const double rowMax = w - kPrivacyRowSideRoom;
    m_line->setFont(appFont(scaledToWidth(kPrivacyLineFont)));
    const QSizeF text = m_line->sizeThatFits({rowMax - textLeading, kPrivacyLineMaxHeight});
    const double rowWidth = textLeading + text.width();
    const double bottom = h - bottomInset - (sys::Device::isPad() ? kPrivacyRowBottomTablet : kPrivacyRowBottomPhone);
    const double left = (w - rowWidth) / 2;
    m_shield->setFrame({left, bottom - text.height() / 2 - kPrivacyShieldSide / 2, kPrivacyShieldSide, kPrivacyShieldSide});
    m_line->setFrame({left + textLeading, bottom - text.height(), text.width(), text.height()});
}

#include "moc_BVPrivacyCoverView.cpp"

#include "account/login/BVLoginForm.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/BaseViewController.h"
#include "account/palette/AccountPalette.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of the login pages' shared parts, scaled to the screen width where used.
struct LoginFormStyle {
    double titleFont = 22;
    double captionFont = Design::bodyFont;
    double linkFont = Design::captionFont;
    double signInSide = 46;          // a round sign-in button
    double signInRadius = 23;
    double signInIconSide = 26;      // the picture in it
    double facebookIconSide = 28;
    double signInBottom = 26;        // the buttons above the safe area
    double signInGap = 50;           // between the buttons
};
constexpr LoginFormStyle kLoginForm;

// Unscaled: the next button's corners.
constexpr double kNextButtonCornerRadius = 12;

} // namespace

namespace BVLoginForm {

kit::Label* title(const QString& source) {
    auto* label = new kit::Label(source.isEmpty() ? QString() : sys::localized(source));
    label->setFont(appFont(scaledToWidth(kLoginForm.titleFont), kit::FontWeight::Medium));
    label->setNumberOfLines(0);
    kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
    return label;
}

kit::Label* caption(const QString& source) {
    auto* label = new kit::Label(source.isEmpty() ? QString() : sys::localized(source));
    label->setFont(appFont(scaledToWidth(kLoginForm.captionFont)));
    label->setNumberOfLines(0);
    kit::themeTextColor(label, GlobalPicker::themeTextFaded());
    return label;
}

kit::Button* nextButton(const QString& source, double fontSize) {
    auto* button = new kit::Button(sys::localized(source));
    button->setBackgroundColor(GlobalPicker::themeBlueColor(), kit::StateNormal);
    button->setBackgroundColor(GlobalPicker::accentDisabled(), kit::StateDisabled);
    button->setTitleColor(GlobalPicker::textOnAccent(), kit::StateNormal);
    button->setTitleColor(GlobalPicker::textOnAccentDisabled(), kit::StateDisabled);
    button->titleLabel()->setFont(appFont(scaledToWidth(fontSize), kit::FontWeight::Medium));
    button->setCornerRadius(kNextButtonCornerRadius);
    button->setClipsToBounds(true);
    return button;
}

kit::Button* linkButton(const QString& source) {
    auto* button = new kit::Button(sys::localized(source));
    button->setTitleColor(GlobalPicker::themeBlueColor(), kit::StateNormal);
    button->titleLabel()->setFont(appFont(scaledToWidth(kLoginForm.linkFont)));
    return button;
}

void paintPage(BaseViewController* screen) {
    kit::themeBackgroundColor(screen->view(), GlobalPicker::themeBackgroundLogin());
    kit::themeBackgroundColor(screen->xNavBar(), GlobalPicker::themeBackgroundLogin());
}

namespace {
// How a service's picture is coloured: its own colours, or its shape in the theme's text colour
// or in the accent colour.
enum class IconTint { own, text, accent };

// A round button with the service's picture centred in it.
kit::Button* signInButton(kit::View* parent, const QString& image, double side, IconTint tint) {
    auto* button = new kit::Button;
    kit::themeBackgroundColor(button, GlobalPicker::themeBackgroundLoginButton());
    button->setCornerRadius(scaledToWidth(kLoginForm.signInRadius));
    button->setClipsToBounds(true);
    kit::Image picture = kit::Image::named(image);
    if (tint != IconTint::own) picture = picture.withRenderingMode(kit::Image::RenderingMode::Template);
    auto* icon = new kit::ImageView(picture);
    icon->setObjectName(QStringLiteral("signInIcon"));
    icon->setUserInteractionEnabled(false);
    if (tint == IconTint::text)
        kit::Theme::bind(icon, QStringLiteral("tintColor"), [icon](int index) { icon->setTintColor(GlobalPicker::themeTextPrimary().at(index)); });
    else if (tint == IconTint::accent) icon->setTintColor(GlobalPicker::themeBlueColor());
    button->addSubview(icon);
    icon->makeConstraints([side](kit::ConstraintMaker& make) {
        make.center().equalToSuperview();
        make.width().height().equalTo(scaledToWidth(side));
    });
    parent->addSubview(button);
    return button;
}
} // namespace

kit::ImageView* signInIcon(const kit::Button* button) {
    return button ? button->findChild<kit::ImageView*>(QStringLiteral("signInIcon"), Qt::FindDirectChildrenOnly) : nullptr;
}

SignInButtons signInButtons(kit::View* parent) {
    SignInButtons b{signInButton(parent, QStringLiteral("google_circle"), kLoginForm.signInIconSide, IconTint::own),
                    signInButton(parent, QStringLiteral("apple_circle"), kLoginForm.signInIconSide, IconTint::text),
                    signInButton(parent, QStringLiteral("facebook_circle"), kLoginForm.facebookIconSide, IconTint::accent)};
    const double size = scaledToWidth(kLoginForm.signInSide);
    b.google->makeConstraints([&](kit::ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.bottom().equalToSuperview().offset(-(scaledToWidth(kLoginForm.signInBottom) + bottomSafeAreaInset()));
        make.width().height().equalTo(size);
    });
    b.apple->makeConstraints([&](kit::ConstraintMaker& make) {
        make.trailing().equalTo(b.google->anchors().leading()).offset(-scaledToWidth(kLoginForm.signInGap));
        make.bottom().equalTo(b.google);
        make.width().height().equalTo(size);
    });
    b.facebook->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalTo(b.google->anchors().trailing()).offset(scaledToWidth(kLoginForm.signInGap));
        make.bottom().equalTo(b.google);
        make.width().height().equalTo(size);
    });
    return b;
}

kit::Button* checkBox() {
    auto* box = new kit::Button;
    box->setBackgroundImage(kit::Image::named(QStringLiteral("pwd_nol")), kit::StateNormal);
    box->setBackgroundImage(kit::Image::named(QStringLiteral("pwd_sel")), kit::StateSelected);
    box->setSelected(true);
    return box;
}

void column(kit::View* parent, const std::vector<Row>& rows) {
    kit::View* above = nullptr;
    for (const Row& row : rows) {
        parent->addSubview(row.view);
        row.view->makeConstraints([&](kit::ConstraintMaker& make) {
            if (above) make.top().equalTo(above->anchors().bottom()).offset(scaledToWidth(row.gap));
            else make.top().equalToSuperview().offset(navigationBarTotalHeight() + scaledToWidth(row.gap));
            make.leading().equalToSuperview().offset(scaledToWidth(row.leading));
            if (row.trailing >= 0) make.trailing().equalToSuperview().offset(-scaledToWidth(row.trailing));
            if (row.height > 0) make.height().equalTo(scaledToWidth(row.height));
        });
        above = row.view;
    }
}

} // namespace BVLoginForm

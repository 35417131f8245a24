/*
 * Builds a sheet with an image, a title, a reason and two buttons, and tells its presenter how
 * high it has to be. The height is worked out from the texts alone, while the views are laid out
 * by constraints, so the two rest on the same style values and must change together. Loading the
 * view creates the parts, fills in the reason and connects the buttons. Verifying dismisses the
 * sheet and passes `completion` along; the other button just dismisses.
 */
#include "base/popup/BVAlertsNotPassedViewController.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include <cmath>
#include "base/model/BVHasDisposeBag.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/theme/Theme.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "rx/Observable.h"
#include "sys/Localization.h"

namespace {

// Design lengths of the sheet, scaled to the screen width where used.
struct NotPassedStyle {
    // The image and the gaps down the sheet take 42 + 100 + 5 + 10 + 18 + 2 = 177 of this, leaving
    // 123 for the two buttons and the room below them. A change to any of those lengths calls for
    // a matching change here.
    double formHeight = 300;  // the sheet's height less its title and tip
    double imageTop = 42;
    double imageSide = 100;
    double titleTop = 5;      // the title under the image
    double titleFont = Design::titleFont;
    double textInset = 30;    // the title and the tip from the sides
    double tipTop = 10;
    double tipFont = Design::captionFont;
    double buttonInset = 16;
    double checkTop = 18;     // the verify button under the tip
    double laterTop = 2;      // the other button under it
    double buttonHeight = Design::buttonHeight;
    double buttonFont = Design::bodyFont;
};
constexpr NotPassedStyle kNotPassed{};

// Unscaled: the buttons' corner radius.
constexpr double kNotPassedButtonRadius = 12;

// Shared by the height calculation and the label, so the text measured is the text shown.
QString notPassedTitle() { return sys::localized(QStringLiteral("身份验证未完成")); }

} // namespace

BVAlertsNotPassedViewController::BVAlertsNotPassedViewController(QObject* parent) : kit::ViewController(parent) {}
BVAlertsNotPassedViewController::~BVAlertsNotPassedViewController() = default;

// Uses just `tipsStr` and the style, no views, so it also works before the view is loaded. The
// width and fonts must match those of the labels in `setupUI` and `subTitleLabel`, or the wrapping
// would differ and the sheet would come out too short or too tall. At scale 1 on a screen 375 wide
// the texts wrap at 375 - 60 = 315; a title 24 high and a reason 34 high give 24 + 300 + 34 = 358.
BVPanModalFormHeight BVAlertsNotPassedViewController::longForm() const {
    const double width = screenWidth() - scaledToWidth(2 * kNotPassed.textInset);
    const double a = std::ceil(wrappedTextHeight(notPassedTitle(), appFont(scaledToWidth(kNotPassed.titleFont), kit::FontWeight::Medium), width));
    // Rounded up so that a fractional text height doesn't take room from the buttons. A missing
    // reason is measured as an empty text.
    const double b = std::ceil(textHeight(tipsStr.value_or(QString()), appFont(scaledToWidth(kNotPassed.tipFont)), width));
    return BVPanModalFormHeight::content(a + scaledToWidth(kNotPassed.formHeight) + b);
}

// Made on the first call and the same button afterwards, so a caller may ask for it before the
// view is loaded. It has no superview until `setupUI` adds it.
kit::Button* BVAlertsNotPassedViewController::checkButton() {
    if (!m_checkButton) {
        m_checkButton = new kit::Button(sys::localized(QStringLiteral("立即验证")));
        m_checkButton->setBackgroundColor(GlobalPicker::themeBlueColor());
        m_checkButton->setClipsToBounds(true);
        m_checkButton->setCornerRadius(kNotPassedButtonRadius);
        m_checkButton->setTitleColor(GlobalPicker::textOnAccent());
        m_checkButton->titleLabel()->setFont(appFont(scaledToWidth(kNotPassed.buttonFont), kit::FontWeight::Medium));
    }
    return m_checkButton;
}

kit::Button* BVAlertsNotPassedViewController::notCheckButton() {
    if (!m_notCheckButton) {
        m_notCheckButton = new kit::Button(sys::localized(QStringLiteral("暂不验证")));
        m_notCheckButton->setBackgroundColor(Qt::transparent);
        m_notCheckButton->setClipsToBounds(true);
        m_notCheckButton->setCornerRadius(kNotPassedButtonRadius);
        m_notCheckButton->setTitleColor(GlobalPicker::themeBlueColor());
        m_notCheckButton->titleLabel()->setFont(appFont(scaledToWidth(kNotPassed.buttonFont)));
    }
    return m_notCheckButton;
}

// Created without a text, which `viewDidLoad` fills in. The unlimited line count goes with
// `longForm`, which allows for a wrapped reason.
kit::Label* BVAlertsNotPassedViewController::subTitleLabel() {
    if (!m_subTitleLabel) {
        m_subTitleLabel = new kit::Label;
        kit::themeTextColor(m_subTitleLabel, GlobalPicker::themeTextFaded());
        m_subTitleLabel->setFont(appFont(scaledToWidth(kNotPassed.tipFont)));
        m_subTitleLabel->setNumberOfLines(0);
        m_subTitleLabel->setTextAlignment(kit::TextAlignment::Center);
    }
    return m_subTitleLabel;
}

void BVAlertsNotPassedViewController::viewDidLoad() {
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundElevatedAlt());
    setupUI();
    // The reason is copied into the label once, here; setting `tipsStr` later changes what
    // `longForm` returns but not the text on screen.
    subTitleLabel()->setText(tipsStr.value_or(QString()));
    // The handlers capture `this` unguarded, so their subscriptions go into the dispose bag
    // obtained for this controller.
    checkButton()->tap().subscribe([this](const rx::Unit&) { continueAction(); }).disposed(objectDisposeBag(this));
    notCheckButton()->tap().subscribe([this](const rx::Unit&) { dismiss(true); }).disposed(objectDisposeBag(this));
}

void BVAlertsNotPassedViewController::continueAction() {
    // The completion outlives the sheet: it runs once the sheet is gone.
    dismiss(true, completion);
}

// Each part's top hangs from the bottom of the part above, so a title or reason that wraps onto
// more lines pushes everything below it down. Nothing is tied to the sheet's bottom edge; the room
// there comes from `longForm`.
void BVAlertsNotPassedViewController::setupUI() {
    m_cardImageView = new kit::ImageView(kit::Image::named(QStringLiteral("trade_user_card")));
    m_titleLabel = new kit::Label(notPassedTitle());
    m_titleLabel->setFont(appFont(scaledToWidth(kNotPassed.titleFont), kit::FontWeight::Medium));
    m_titleLabel->setNumberOfLines(0);
    m_titleLabel->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextProminent());
    // All five views join the hierarchy before any constraint is made, since the constraints refer
    // to the superview and to sibling views.
    for (kit::View* v : std::initializer_list<kit::View*>{m_cardImageView, m_titleLabel, subTitleLabel(), checkButton(), notCheckButton()})
        view()->addSubview(v);
    m_cardImageView->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kNotPassed.imageTop));
        make.centerX().equalToSuperview();
        make.width().height().equalTo(scaledToWidth(kNotPassed.imageSide));
    });
    m_titleLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_cardImageView->anchors().bottom()).offset(scaledToWidth(kNotPassed.titleTop));
        make.leading().equalToSuperview().offset(scaledToWidth(kNotPassed.textInset));
        // Offsets are added to the edge, so the trailing one is negative to move the text inwards.
        // Leading and trailing, unlike left and right, follow the layout direction.
        make.trailing().equalToSuperview().offset(-scaledToWidth(kNotPassed.textInset));
    });
    subTitleLabel()->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(scaledToWidth(kNotPassed.tipTop));
        make.leading().equalToSuperview().offset(scaledToWidth(kNotPassed.textInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kNotPassed.textInset));
    });
    // At scale 1, with a title 24 high and a reason 34 high, the title runs from 147 to 171, the
    // reason from 181 to 215, and this button starts at 233.
    checkButton()->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kNotPassed.buttonInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kNotPassed.buttonInset));
        make.top().equalTo(subTitleLabel()->anchors().bottom()).offset(scaledToWidth(kNotPassed.checkTop));
        make.height().equalTo(scaledToWidth(kNotPassed.buttonHeight));
    });
    notCheckButton()->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kNotPassed.buttonInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kNotPassed.buttonInset));
        make.top().equalTo(checkButton()->anchors().bottom()).offset(scaledToWidth(kNotPassed.laterTop));
        make.height().equalTo(scaledToWidth(kNotPassed.buttonHeight));
    });
}

#include "moc_BVAlertsNotPassedViewController.cpp"

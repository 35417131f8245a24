/*
 * Builds a bottom sheet with a wrapped title and two stacked buttons, and works out its own height
 * from the same text and measures. longForm computes that height from the style values alone and
 * reads none of the views, while viewDidLoad creates the views and then connects the taps. Both
 * paths read kPushPrompt, so a changed length has to suit the measured height as well as the
 * constraints.
 */
#include "trade/alerts/page/BVAlertPermissionsViewController.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/button/ButtonLayout.h"
#include "base/display/ScreenMetrics.h"
#include "base/button/BVSheetButton.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/theme/Theme.h"
#include "kit/text/Label.h"
#include "kit/anim/Animate.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/layout/ConstraintMaker.h"
#include "rx/Observable.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QFontMetricsF>
#include <cmath>

namespace {

struct PushPromptStyle {
    double titleFontSize = Design::titleFont;
    double titleTop = 30;
    double sideInset = 22;           // the title and both buttons from each side
    double buttonsTop = 32;          // the enable button below the title
    double buttonGap = 2;            // the cancel button below the enable one
    double buttonHeight = Design::buttonHeight;
    // Covers everything except the title: 30 above it, 32 and 2 around the enable button make 64,
    // which leaves 108 for the two buttons and the space under them. Change it together with those
    // lengths.
    double contentExtra = 172;       // the sheet's height beyond the wrapped title
};
constexpr PushPromptStyle kPushPrompt{};

QString permissionPromptTitle() { return sys::localized(QStringLiteral("请开启推送通知以接收价格提醒")); }

} // namespace

BVAlertPermissionsViewController::BVAlertPermissionsViewController(QObject* parent) : kit::ViewController(parent) {}

BVPanModalFormHeight BVAlertPermissionsViewController::longForm() const {
    // The font and the width must match those setupUI gives the label, or the text wraps
    // differently from what was measured and the sheet comes out too tall or too short. Rounding
    // up keeps a fractional line height from cutting the last line.
    const double title = std::ceil(wrappedTextHeight(permissionPromptTitle(), appFont(scaledToWidth(kPushPrompt.titleFontSize), kit::FontWeight::Medium),
                                                     screenWidth() - 2 * scaledToWidth(kPushPrompt.sideInset)));
    return BVPanModalFormHeight::content(title + scaledToWidth(kPushPrompt.contentExtra));
}

void BVAlertPermissionsViewController::viewDidLoad() {
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundElevatedAlt());
    // Has to run before the taps are connected, because both button pointers are null until then.
    setupUI();
    // The handler emits through this copy, which relies on copies of a PublishSubject sharing
    // their subscribers.
    const auto subject = openAadContinue;
    m_enableButton->tap()
        .subscribe([this, subject](const rx::Unit&) {
            // Emits before closing, so listeners hear of the choice while the sheet is still up.
            subject.onNext({});
            dismiss(true);
        })
        .disposed(objectDisposeBag(this));
    m_cancelButton->tap().subscribe([this](const rx::Unit&) { dismiss(true); }).disposed(objectDisposeBag(this));
}

void BVAlertPermissionsViewController::setupUI() {
    m_titleLabel = new kit::Label(permissionPromptTitle());
    m_titleLabel->setFont(appFont(scaledToWidth(kPushPrompt.titleFontSize), kit::FontWeight::Medium));
    // Zero lifts the line limit, which the wrapped height in longForm counts on.
    m_titleLabel->setNumberOfLines(0);
    m_titleLabel->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextProminent());
    m_enableButton = makeSheetButton(sys::localized(QStringLiteral("开启并设置提醒")), true);
    m_cancelButton = makeSheetButton(sys::localized(QStringLiteral("取消")), false);
    view()->addSubview(m_titleLabel);
    view()->addSubview(m_enableButton);
    view()->addSubview(m_cancelButton);
    // No height is set here: the label's own wrapped height pushes both buttons down.
    m_titleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kPushPrompt.titleTop));
        make.leading().equalToSuperview().offset(scaledToWidth(kPushPrompt.sideInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kPushPrompt.sideInset));
    });
    m_enableButton->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kPushPrompt.sideInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kPushPrompt.sideInset));
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(scaledToWidth(kPushPrompt.buttonsTop));
        make.height().equalTo(scaledToWidth(kPushPrompt.buttonHeight));
    });
    // Hangs from the enable button and not from the sheet's bottom, so the space left underneath
    // comes only from the height longForm returns.
    m_cancelButton->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kPushPrompt.sideInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kPushPrompt.sideInset));
        make.top().equalTo(m_enableButton->anchors().bottom()).offset(scaledToWidth(kPushPrompt.buttonGap));
        make.height().equalTo(scaledToWidth(kPushPrompt.buttonHeight));
    });
}

#include "moc_BVAlertPermissionsViewController.cpp"

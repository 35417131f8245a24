/*
 * Shows a pan-modal prompt that asks the user to turn on push notifications. viewDidLoad calls
 * setupUI before it subscribes to the taps, since the button pointers are set there. Going on
 * emits on openAadContinue and then dismisses, while cancelling dismisses without an event, so a
 * listener hears consent alone.
 */
#include "trade/alerts/BVAlertPermissionsViewController.h"

#include "base/AppFont.h"
#include "base/BVHasDisposeBag.h"
#include "base/ButtonLayout.h"
#include "base/ScreenMetrics.h"
#include "base/widgets/BVSheetButton.h"
#include "foundation/GlobalPicker.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/theme/Theme.h"
#include "kit/Label.h"
#include "kit/anim/Animate.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/layout/ConstraintMaker.h"
#include "rx/Observable.h"
#include "sys/Localization.h"

#include <QFontMetricsF>
#include <cmath>

namespace {

// Shared by the label and longForm, so the height is measured on the very text that is shown.
QString permissionPromptTitle() { return sys::localized(QStringLiteral("请开启推送通知以接收价格提醒")); }

} // namespace

BVAlertPermissionsViewController::BVAlertPermissionsViewController(QObject* parent) : kit::ViewController(parent) {}

// Adds 172 scaled units to the wrapped title: 30 above it, 32 below it, 44 for each button and 2
// between them make 152, and 20 stay free under the cancel button. A changed offset in setupUI has
// to be carried over here.
BVPanModalFormHeight BVAlertPermissionsViewController::longForm() const {
    // The 44 taken off is the title's two side margins of 22. Font and width must match the
    // label's, or the text could wrap to another number of lines.
    const double title = std::ceil(wrappedTextHeight(permissionPromptTitle(), appFont(scaledToWidth(18), kit::FontWeight::Medium),
                                                     screenWidth() - scaledToWidth(44)));
    return BVPanModalFormHeight::content(title + scaledToWidth(172));
}

void BVAlertPermissionsViewController::viewDidLoad() {
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundElevatedAlt());
    setupUI();
    const auto subject = openAadContinue;
    m_enableButton->tap()
        .subscribe([this, subject](const rx::Unit&) {
            // Emits before the dismissal starts, so the listener is told first.
            subject.onNext({});
            dismiss(true);
        })
        .disposed(objectDisposeBag(this));
    m_cancelButton->tap().subscribe([this](const rx::Unit&) { dismiss(true); }).disposed(objectDisposeBag(this));
}

void BVAlertPermissionsViewController::setupUI() {
    m_titleLabel = new kit::Label(permissionPromptTitle());
    m_titleLabel->setFont(appFont(scaledToWidth(18), kit::FontWeight::Medium));
    m_titleLabel->setAlpha(0.9);
    m_titleLabel->setNumberOfLines(0);
    m_titleLabel->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    m_enableButton = makeSheetButton(sys::localized(QStringLiteral("开启并设置提醒")), true);
    m_cancelButton = makeSheetButton(sys::localized(QStringLiteral("取消")), false);
    view()->addSubview(m_titleLabel);
    view()->addSubview(m_enableButton);
    view()->addSubview(m_cancelButton);
    m_titleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(30));
        make.leading().equalToSuperview().offset(scaledToWidth(22));
        make.trailing().equalToSuperview().offset(-scaledToWidth(22));
    });
    m_enableButton->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(22));
        make.trailing().equalToSuperview().offset(-scaledToWidth(22));
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(scaledToWidth(32));
        make.height().equalTo(scaledToWidth(44));
    });
    m_cancelButton->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(22));
        make.trailing().equalToSuperview().offset(-scaledToWidth(22));
        make.top().equalTo(m_enableButton->anchors().bottom()).offset(scaledToWidth(2));
        make.height().equalTo(scaledToWidth(44));
    });
}

#include "moc_BVAlertPermissionsViewController.cpp"

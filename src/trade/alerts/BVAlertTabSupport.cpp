/*
 * Holds helpers for the alert tabs: watching the notification permission, showing the prompt,
 * opening the system settings and building the save button. The watch reports on two subjects, the
 * plain permission at the start and on each activation, and the answer after a trip to the
 * settings. The caller's two callbacks say whether such a trip is pending and clear it.
 */
#include "trade/alerts/BVAlertTabSupport.h"

#include "base/AppFont.h"
#include "base/BVHasDisposeBag.h"
#include "base/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/GlobalPicker.h"
#include "kit/Label.h"
#include "kit/app/Application.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "sys/NotificationAuthorization.h"
#include "sys/NotificationCenter.h"
#include "trade/alerts/BVAlertPermissionViews.h"

#include <QImage>
#include <QPointer>
#include <QUrl>

namespace BVAlertTabSupport {

void watchPermission(QObject* owner, rx::PublishSubject<bool> permissionChange, rx::PublishSubject<bool> systemHandle,
                     std::function<bool()> sentToSettings, std::function<void()> resetSentToSettings) {
    using Status = sys::NotificationAuthorization::Status;
    const auto readAuthorized = [permissionChange] {
        sys::NotificationAuthorization::currentSettings([permissionChange](Status s) { permissionChange.onNext(s == Status::authorized); });
    };
    // The observer checks this before it touches the callbacks. The settings queries capture just
    // the subjects, so their answers may arrive after the owner has gone.
    QPointer<QObject> guard(owner);
    sys::NotificationCenter::defaultCenter().addObserver(
        kit::Application::didBecomeActiveNotification,
        [guard, readAuthorized, systemHandle, sentToSettings, resetSentToSettings](const sys::Notification&) {
            if (!guard) return;
            if (sentToSettings()) {
                // Cleared before the query, so one trip gives one systemHandle event. Coming back
                // with provisional permission sends true there but false on permissionChange,
                // which counts authorized alone.
                resetSentToSettings();
                sys::NotificationAuthorization::currentSettings([systemHandle](Status s) {
                    systemHandle.onNext(s == Status::authorized || s == Status::provisional);
                });
            }
            readAuthorized();
        },
        objectDisposeBag(owner));
    readAuthorized();
}

void presentPermissionPrompt(kit::ViewController* screen, rx::PublishSubject<rx::Unit> continueSubject) {
    auto* prompt = new BVAlertPermissionsViewController;
    // Subscribed before the prompt is shown, so no tap is missed; the subscription lives in the
    // screen's bag.
    prompt->openAadContinue.asObservable()
        .subscribe([continueSubject](const rx::Unit&) { continueSubject.onNext({}); })
        .disposed(objectDisposeBag(screen));
    presentPanModal(screen, prompt);
}

void openSystemSettings() {
    const QUrl url(sys::NotificationAuthorization::openSettingsURLString());
    if (url.isValid() && kit::Application::shared().canOpenURL(url)) kit::Application::shared().openURL(url);
}

kit::Button* makeSaveButton(const QString& source) {
    auto* button = new kit::Button(sys::localized(source));
    button->setClipsToBounds(true);
    button->setCornerRadius(12);
    button->titleLabel()->setFont(appFont(scaledToWidth(14), kit::FontWeight::Medium));
    button->setTitleColor(Qt::white);
    button->setTitleColor(QColor(255, 255, 255, 128), kit::StateDisabled);
    // One pixel of solid colour serves as the background, clipped to the rounded corners. The
    // disabled fill has half the opacity, in step with the disabled title's 128 of 255.
    QImage fill(1, 1, QImage::Format_ARGB32);
    fill.fill(GlobalPicker::themeBlueColor());
    button->setBackgroundImage(kit::Image::fromImage(fill));
    QColor dim = GlobalPicker::themeBlueColor();
    dim.setAlphaF(0.5);
    fill.fill(dim);
    button->setBackgroundImage(kit::Image::fromImage(fill), kit::StateDisabled);
    return button;
}

} // namespace BVAlertTabSupport

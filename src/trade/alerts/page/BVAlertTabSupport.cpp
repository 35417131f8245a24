/*
 * Holds the shared workings of the alert tabs: permission reads, the prompt sheet, the save
 * button, the card column and the loading bindings. Results travel through the subjects and
 * callbacks the caller passes in, and subscriptions are tied to the dispose bag of the owner or
 * screen. The card column is a scroll view that measures its own content after the constraints
 * have placed the cards.
 */
#include "trade/alerts/page/BVAlertTabSupport.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/model/BVBaseViewModel.h"
#include "base/alert/BVErrorView.h"
#include "base/progress/BVLoading.h"
#include "base/progress/BVProgressHUD.h"
#include "base/screen/BVBaseViewController.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "kit/text/Label.h"
#include "kit/app/Application.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/scroll/ScrollView.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "sys/NotificationAuthorization.h"
#include "sys/NotificationCenter.h"
#include "trade/alerts/page/BVAlertPermissionsViewController.h"
#include "trade/palette/TradePalette.h"
#include "base/model/ActivityIndicator.h"
#include "base/model/ErrorTracker.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QImage>
#include <algorithm>
#include <QPointer>
#include <QUrl>

namespace {

// Design lengths of an alert tab's cards and its save button, scaled to the screen width where used.
struct AlertTabStyle {
    double sideInset = Design::sideInset; // the cards and the button from the screen's sides
    double cardGap = 14;             // between cards, and under the last one
    double infoHeight = 103;
    double buttonBottom = 6;         // above the safe area, and between the cards and the button
    double buttonHeight = Design::buttonHeight;
    double saveButtonFont = Design::bodyFont;
};
constexpr AlertTabStyle kAlertTab{};

// Unscaled: the save button's corner radius.
constexpr double kAlertSaveButtonRadius = 12;

// The cards of an alert tab scroll above the button: on a short screen the last option does not
// lie under it. The cards keep their constraints inside `content`, which is as wide as the list
// and as tall as its cards.
class AlertTabCards : public kit::ScrollView {
public:
    kit::View* content = new kit::View;
    AlertTabCards() {
        setAlwaysBounceVertical(false);
        setShowsVerticalScrollIndicator(false);
        setContentInsetAdjustmentBehavior(kit::ContentInsetAdjustment::Never);
        content->setBackgroundColor(Qt::transparent);
        addSubview(content);
    }

protected:
    // Works in two passes, since the content height is known only once the cards are laid out. At
    // scale 1, a 103 high price card, a 200 high middle card and a 100 high last card end at 103 +
    // 14 + 200 + 14 + 100 = 431, so the content becomes 445 high with the gap under it.
    void layoutSubviews() override {
        kit::ScrollView::layoutSubviews();
        const double width = bounds().width();
        // A provisional frame gives the constraints the real width to resolve against; its height
        // is at least that of the visible area.
        content->setFrame(QRectF(0, 0, width, std::max(content->frame().height(), bounds().height())));
        content->layoutIfNeeded();
        double bottom = 0;
        // Takes the lowest edge of all the cards, so the result does not depend on the order in
        // which they were added.
        for (kit::View* card : content->subviews()) bottom = std::max(bottom, card->frame().bottom());
        const double height = bottom + scaledToWidth(kAlertTab.cardGap);
        content->setFrame(QRectF(0, 0, width, height));
        setContentSize(QSizeF(width, height));
    }
};

} // namespace

namespace BVAlertTabSupport {

// Keeps two answers apart. A provisional status gives false on permissionChange but true on
// systemHandle, and systemHandle fires only after a trip to the settings, while permissionChange
// fires after each read.
void watchPermission(QObject* owner, rx::PublishSubject<bool> permissionChange, rx::PublishSubject<bool> systemHandle,
                     std::function<bool()> sentToSettings, std::function<void()> resetSentToSettings) {
    using Status = sys::NotificationAuthorization::Status;
    const auto readAuthorized = [permissionChange] {
        // The callback holds the subject and not the owner, so an answer that arrives late does
        // not touch an owner that is gone.
        sys::NotificationAuthorization::currentSettings([permissionChange](Status s) { permissionChange.onNext(s == Status::authorized); });
    };
    QPointer<QObject> guard(owner);
    sys::NotificationCenter::defaultCenter().addObserver(
        kit::Application::didBecomeActiveNotification,
        [guard, readAuthorized, systemHandle, sentToSettings, resetSentToSettings](const sys::Notification&) {
            // QPointer turns null when the owner is destroyed, which stops the caller's callbacks
            // from running after that.
            if (!guard) return;
            if (sentToSettings()) {
                // Reset before the read, so one trip to the settings is reported once and the next
                // ordinary activation skips this branch.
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
    // Connected before the sheet is shown, so its tap cannot come first. The subscription sits in
    // the screen's bag and lasts as long as the screen, not the sheet.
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
    // Clipping is needed for the rounded corners, as the background is an image that would
    // otherwise fill the square ones.
    button->setClipsToBounds(true);
    button->setCornerRadius(kAlertSaveButtonRadius);
    button->titleLabel()->setFont(appFont(scaledToWidth(kAlertTab.saveButtonFont), kit::FontWeight::Medium));
    button->setTitleColor(GlobalPicker::textOnAccent());
    button->setTitleColor(GlobalPicker::textOnAccentDisabled(), kit::StateDisabled);
    // One pixel is enough for a flat colour that stretches over the button. A QImage detaches when
    // written to, so the same one can be refilled for the disabled state.
    QImage fill(1, 1, QImage::Format_ARGB32);
    fill.fill(GlobalPicker::themeBlueColor());
    button->setBackgroundImage(kit::Image::fromImage(fill));
    fill.fill(GlobalPicker::accentDisabledFill());
    button->setBackgroundImage(kit::Image::fromImage(fill), kit::StateDisabled);
    return button;
}

// Every view is added to its parent before any constraint is made, because the constraints refer
// to the superview and to sibling views. The cards go into the scrolling content, while the button
// stays on the tab's own view and does not scroll.
void layoutTab(kit::ViewController* tab, kit::View* info, kit::View* middle, kit::View* setting, kit::Button* button,
               double settingHeight) {
    kit::themeBackgroundColor(tab->view(), GlobalPicker::themeBackgroundPage());
    auto* cards = new AlertTabCards;
    tab->view()->addSubview(cards);
    tab->view()->addSubview(button);
    for (kit::View* v : std::initializer_list<kit::View*>{info, middle, setting}) cards->content->addSubview(v);
    info->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.leading().equalToSuperview().offset(scaledToWidth(kAlertTab.sideInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kAlertTab.sideInset));
        make.height().equalTo(scaledToWidth(kAlertTab.infoHeight));
    });
    // Takes an unscaled design height and scales it here, so callers must not scale it first. A
    // height of 0 adds no height constraint and leaves the card to size itself.
    const auto below = [](kit::View* view, kit::View* above, double height) {
        view->makeConstraints([above, height](kit::ConstraintMaker& make) {
            make.top().equalTo(above->anchors().bottom()).offset(scaledToWidth(kAlertTab.cardGap));
            make.leading().equalToSuperview().offset(scaledToWidth(kAlertTab.sideInset));
            make.trailing().equalToSuperview().offset(-scaledToWidth(kAlertTab.sideInset));
            if (height > 0) make.height().equalTo(scaledToWidth(height));
        });
    };
    below(middle, info, 0);
    below(setting, middle, settingHeight);
    button->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kAlertTab.sideInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kAlertTab.sideInset));
        // The safe area inset is a real screen length and is added unscaled; only the design
        // margin is scaled.
        make.bottom().equalToSuperview().offset(-(bottomSafeAreaInset() + scaledToWidth(kAlertTab.buttonBottom)));
        make.height().equalTo(scaledToWidth(kAlertTab.buttonHeight));
    });
    // The list's bottom hangs from the button's top, so a change in the button's height or the
    // safe area resizes the list with it.
    cards->makeConstraints([button](kit::ConstraintMaker& make) {
        make.top().leading().trailing().equalToSuperview();
        make.bottom().equalTo(button->anchors().top()).offset(-scaledToWidth(kAlertTab.buttonBottom));
    });
}

// Drives two separate loading signals: loading covers the screen's own view, and hudLoading goes
// to the progress HUD.
void bindScreenLoading(BVBaseViewControllerCore* screen, BVBaseViewModel& viewModel) {
    auto& bag = objectDisposeBag(screen);
    QPointer<BVBaseViewControllerCore> weak(screen);
    viewModel.loading.asDriver()
        .drive([weak](bool loading) {
            if (weak) BVLoading::loadingBinder(weak->view(), loading);
        })
        .disposed(bag);
    BVProgressHUD::loadingBinder(viewModel.hudLoading.asDriver().asObservable()).disposed(bag);
    viewModel.error.asDriver()
        .drive([weak](const rx::Error&) {
            if (!weak) return;
            // Shown first and then raised, so that the error view lies above the screen's other
            // subviews.
            weak->errorView()->showBelowNavigationBar();
            weak->errorView()->raise();
        })
        .disposed(bag);
}

} // namespace BVAlertTabSupport

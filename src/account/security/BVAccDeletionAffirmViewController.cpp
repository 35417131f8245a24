/*
 * Runs the second sheet of account deletion, where a reason can be typed and the closing request
 * is sent. The controller builds the sheet from the parts in BVAccountDeletionSheet and passes the
 * text and the continue tap to its view model's transform. On success the view model changes the
 * shared user relay and emits closeSuccess, which closes the sheet and schedules a toast. A failed
 * request goes to BVLostAnswer and emits nothing, so the sheet stays open. The controller also
 * listens to the relay to show the nickname and id.
 */
#include "account/security/BVAccDeletionAffirmViewController.h"

#include "account/endpoints/BVAccountEndpoints.h"
#include "account/login/BVLoginForm.h"
#include "account/palette/AccountPalette.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/progress/BVProgressHUD.h"
#include "base/alert/BVToastService.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/models/account/BVUserModel.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/control/TextView.h"
#include "kit/layout/ConstraintMaker.h"
#include "network/BVRequestService.h"
#include "shared/order/BVLostAnswer.h"
#include "kit/theme/Theme.h"
#include "sys/Dispatch.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "base/model/ActivityIndicator.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of the account closing confirmation, scaled to the screen's width.
struct DeletionAffirmStyle {
    // The rows top to bottom: the gap above each and its inset from the sheet's sides.
    double titleTop = 22;
    double messageGap = 8;
    double fieldGap = 10;       // the typed confirmation under the message
    double fieldHeight = 126;
    double tipGap = 10;         // the two tips under the field, one after the other
    double textSide = 20;
    double continueGap = 12;
    double laterGap = 2;
    double buttonSide = 22;
    double buttonHeight = Design::buttonHeight;
    // Has to follow changes to the lengths above: the gaps and the field take 22 + 8 + 10 + 126 +
    // 10 + 12 + 2 = 190 of it, and the remaining 134 must hold the title, the message and both
    // buttons.
    double fixedHeight = 324;   // the sheet's height besides its two tips
    double titleFont = Design::subtitleFont;
    double messageFont = Design::bodyFont;
    double fieldFont = Design::bodyFont;
    double fieldInset = 12;     // the typed text from the field's edges
    double hintTop = 11;        // the placeholder in the field
    double hintLeading = 14;
    double tipFont = 11;
    double buttonFont = Design::bodyFont;
};
constexpr DeletionAffirmStyle kDeletionAffirm;
constexpr double kAffirmFieldRadius = 12;  // not scaled
constexpr int kSubmittedToastDelayMs = 100;

} // namespace

// The view model gets a copy of the relay and, by default, the live services. The code relies on
// relay copies sharing one value, so that its changes reach the other holders.
BVAccDeletionAffirmViewController::BVAccDeletionAffirmViewController(const rx::BehaviorRelay<std::optional<BVUserModel>>& user, QObject* parent)
    : BaseViewController(parent), m_viewModel(user) {}

// Measures the two tips with the font size and side inset that their labels get in viewDidLoad,
// then adds the fixed rest. A change to either has to be made in both places, or the height no
// longer fits the text. Tips that wrap to 30 and 45 give 75 plus the scaled 324.
BVPanModalFormHeight BVAccDeletionAffirmViewController::longForm() const {
    const QFont font = appFont(scaledToWidth(kDeletionAffirm.tipFont));
    const double width = screenWidth() - scaledToWidth(2 * kDeletionAffirm.textSide);
    return BVPanModalFormHeight::content(wrappedTextHeight(sys::localized(QStringLiteral("删除账户提示语1")), font, width) +
                                         wrappedTextHeight(sys::localized(QStringLiteral("删除账户提示语2")), font, width) +
                                         scaledToWidth(kDeletionAffirm.fixedHeight));
}

void BVAccDeletionAffirmViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    xNavBar()->setHidden(true);
    // The title and the message start empty and are filled by the user subscription below.
    m_title = BVAccountDeletionSheet::sheetLabel(QString(), kDeletionAffirm.titleFont, kit::FontWeight::Medium, GlobalPicker::themeTextSheetTitle());
    m_subTitle = BVAccountDeletionSheet::sheetLabel(QString(), kDeletionAffirm.messageFont, kit::FontWeight::Regular, GlobalPicker::themeTextSheetHint());
    auto* bg = new kit::View;
    kit::themeBackgroundColor(bg, GlobalPicker::themeBackgroundElevated());
    bg->setCornerRadius(kAffirmFieldRadius);
    bg->setClipsToBounds(true);
    m_edit = new kit::TextView;
    m_edit->setFont(appFont(scaledToWidth(kDeletionAffirm.fieldFont)));
    m_edit->setTextInset(scaledToWidth(kDeletionAffirm.fieldInset));
    m_edit->setShowsVerticalScrollIndicator(false);
    kit::TextView* edit = m_edit;
    kit::Theme::bind(m_edit, QStringLiteral("textColor"), [edit](int index) { edit->setTextColor(GlobalPicker::themeTextPrimary().at(index)); });
    bg->addSubview(m_edit);
    m_edit->makeConstraints([&](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
    // The placeholder shows exactly while nothing is typed.
    m_hint = BVAccountDeletionSheet::sheetLabel(sys::localized(QStringLiteral("删除账户原因（选填）")), kDeletionAffirm.fieldFont, kit::FontWeight::Regular,
                                                GlobalPicker::themeTextSheetHint());
    // sheetLabel sets no line limit, so the placeholder is held to one line here.
    m_hint->setNumberOfLines(1);
    // The placeholder is added after the text view and lies over it; with interaction off, a tap
    // on it is left to the field below.
    m_hint->setUserInteractionEnabled(false);
    bg->addSubview(m_hint);
    m_hint->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kDeletionAffirm.hintTop));
        make.leading().equalToSuperview().offset(scaledToWidth(kDeletionAffirm.hintLeading));
    });
    auto* tips1 = BVAccountDeletionSheet::sheetLabel(sys::localized(QStringLiteral("删除账户提示语1")), kDeletionAffirm.tipFont, kit::FontWeight::Regular, GlobalPicker::themeTextSheetHint());
    auto* tips2 = BVAccountDeletionSheet::sheetLabel(sys::localized(QStringLiteral("删除账户提示语2")), kDeletionAffirm.tipFont, kit::FontWeight::Regular, GlobalPicker::themeTextPrimary());
    tips2->setTextColor(GlobalPicker::deletionWarningText());
    m_continue = BVLoginForm::nextButton(QStringLiteral("继续注销"), kDeletionAffirm.buttonFont);
    m_later = BVAccountDeletionSheet::makeLaterButton(QStringLiteral("保留账户"));
    auto* service = BVAccountDeletionSheet::serviceIcon(false);
    kit::View* root = view();
    // The order is top to bottom, each row hanging from the one before it. A height of 0 leaves a
    // row to its content, so the labels can wrap, while the field and the buttons get fixed
    // heights.
    BVAccountDeletionSheet::stack(root, {{m_title, kDeletionAffirm.titleTop, kDeletionAffirm.textSide, 0},
                                         {m_subTitle, kDeletionAffirm.messageGap, kDeletionAffirm.textSide, 0},
                                         {bg, kDeletionAffirm.fieldGap, kDeletionAffirm.textSide, kDeletionAffirm.fieldHeight},
                                         {tips1, kDeletionAffirm.tipGap, kDeletionAffirm.textSide, 0},
                                         {tips2, 0, kDeletionAffirm.textSide, 0},
                 {m_continue, kDeletionAffirm.continueGap, kDeletionAffirm.buttonSide, kDeletionAffirm.buttonHeight},
                                         {m_later, kDeletionAffirm.laterGap, kDeletionAffirm.buttonSide, kDeletionAffirm.buttonHeight}});
    // Comes after stack, because the icon is centred on m_title and the title must already be in
    // root.
    BVAccountDeletionSheet::placeServiceButton(root, service, m_title);

    QPointer<BVAccDeletionAffirmViewController> weak(this);
    // A missing record leaves the labels as they are. The relay also emits when the closing
    // request marks the record, which sets the texts again.
    m_bag.insert(m_viewModel.user().subscribe([weak](const std::optional<BVUserModel>& user) {
        if (!weak || !user) return;
        weak->m_title->setText(user->nickname);
        weak->m_subTitle->setText(QStringLiteral("UID:") + user->id);
    }));
    m_bag.insert(service->tap().subscribe([weak](const rx::Unit&) {
        // The notification is posted from the callback given to the dismissal. That closure
        // captures nothing, so it does not need the controller to be alive.
        if (weak)
            dismissPanModal(weak, true, [] { sys::NotificationCenter::defaultCenter().post(QStringLiteral("DeleteService")); });
    }));
    m_bag.insert(m_later->tap().subscribe([weak](const rx::Unit&) { if (weak) dismissPanModal(weak, true); }));
    const auto out = m_viewModel.transform({m_edit->textValues(), m_continue->tap()});
    m_bag.insert(m_edit->textValues().subscribe([weak](const QString& text) {
        if (weak) weak->m_hint->setHidden(!text.isEmpty());
    }));
    // The sheet goes at once; the toast follows it a moment later.
    m_bag.insert(out.closeSuccess.subscribe([weak](const rx::Unit&) {
        // The closure captures nothing, so the toast appears even when the controller is gone 100
        // ms later.
        sys::Dispatch::mainAfter(kSubmittedToastDelayMs, [] { BVProgressHUD::show(BVProgressHUD::Success, sys::localized(QStringLiteral("已提交"))); });
        if (weak) dismissPanModal(weak, true);
    }));
    m_bag.insert(BVProgressHUD::loadingBinder(m_viewModel.hudLoading.asObservable()));
}

BVAccDeletionAffirmViewModel::Services BVAccDeletionAffirmViewModel::Services::live() {
    return {BVRequestService::app(), BVToastService::app()};
}

BVAccDeletionAffirmViewModel::BVAccDeletionAffirmViewModel(rx::BehaviorRelay<std::optional<BVUserModel>> user, Services services)
    : m_requests(std::move(services.requests)), m_user(std::move(user)), m_toast(std::move(services.toast)) {}

BVAccDeletionAffirmViewModel::AffirmOutput BVAccDeletionAffirmViewModel::transform(const AffirmInput& input) {
    // withLatestFrom drops a tap that has no text to pair with, so the empty start value is what
    // lets a user confirm without typing a reason.
    const rx::Observable<QString> reason = input.reasonInput.startWith(QString()).shareReplay(1);
    // The closures below take copies instead of this, but hud points at a member, so the view
    // model has to outlive the stream.
    const auto requests = m_requests;
    const auto users = m_user;
    const ActivityIndicator* hud = &hudLoading;
    // A lost answer loads the user record again, which tells whether the deletion was filed.
    const auto toast = m_toast;
    // Fetches the user record and replaces the one in the relay, so the relay's subscribers, the
    // sheet's labels among them, see the new state.
    const auto reloadUser = [requests, users] {
        return requests->requestJSON(BVEndpoint::userInfo()).asObservable().map([users](const sys::JSON& json) {
            users.accept(BVUserModel(json));
            return rx::Unit{};
        });
    };
    AffirmOutput out;
    // flatMapFirst drops taps until the inner stream ends; after that a new tap can send again.
    // deferred puts off creating the request until trackActivity subscribes, so the activity
    // covers it from its start. share keeps several subscribers of closeSuccess from each sending
    // a request.
    out.closeSuccess = input.confirmTrigger.withLatestFrom(reason)
                           .flatMapFirst([requests, users, hud, toast, reloadUser](const QString& text) {
                               return trackActivity(rx::deferred([requests, text, toast, reloadUser] {
                                                        return requests->requestJSON(BVEndpoint::closeAccount(text)).asObservable().catchError(
                                                            [toast, reloadUser](const rx::Error& e) {
                                                                // An error passed on from here would end the whole
                                                                // closeSuccess stream, and later taps would do
                                                                // nothing. It is swapped for an empty stream, so the
                                                                // user can tap again.
                                                                BVLostAnswer::reloadIfLost(e, toast, reloadUser);
                                                                return rx::empty<sys::JSON>();
                                                            });
                                                    }),
                                                    *hud)
                                   .flatMap([users](const sys::JSON&) {
                                       // Without a user record there is nothing to mark, and nothing to tell.
                                       std::optional<BVUserModel> user = users.value();
                                       if (!user) return rx::empty<rx::Unit>();
                                       // The status is set on a copy and the copy is accepted,
                                       // because accept is what notifies the relay's subscribers.
                                       // closeSuccess emits after that, with the record already
                                       // marked.
                                       user->status = QStringLiteral("shutdown");
                                       users.accept(user);
                                       return rx::just(rx::Unit{});
                                   });
                           })
                           .share();
    return out;
}

#include "moc_BVAccDeletionAffirmViewController.cpp"

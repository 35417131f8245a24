#include "account/security/BVAccountDeletionViewController.h"

#include "account/login/BVLoginForm.h"
#include "base/AppFont.h"
#include "base/BVProgressHUD.h"
#include "base/BVToastService.h"
#include "base/BaseNavigationBar.h"
#include "base/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/GlobalPicker.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/records/BVUserModel.h"
#include "kit/Label.h"
#include "kit/control/Button.h"
#include "kit/control/TextView.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/text/AttributedText.h"
#include "kit/theme/Theme.h"
#include "network/BVAPI.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "shared/order/BVLostAnswer.h"
#include "sys/Dispatch.h"
#include "sys/JSON.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"

#include <QPointer>

namespace {

kit::Label* sheetLabel(const QString& text, double size, kit::FontWeight weight, double alpha) {
    auto* label = new kit::Label(text);
    label->setFont(appFont(scaledToWidth(size), weight));
    label->setNumberOfLines(0);
    kit::themeTextColor(label, GlobalPicker::themeTextPrimary().withAlpha(alpha));
    return label;
}

// The customer-service icon: tinted in the theme's text colour (following a switch of theme), and
// taking touches 10 beyond its frame on every side.
kit::Button* serviceIcon() {
    auto* button = new kit::Button;
    button->setImage(kit::Image::named(QStringLiteral("nav_service")).withRenderingMode(kit::Image::RenderingMode::Template));
    kit::Theme::bind(button, QStringLiteral("serviceTint"), [button](int index) { button->setTintColor(GlobalPicker::themeTextPrimary().at(index)); });
    button->setAlpha(0.8);
    const double slack = scaledToWidth(10);
    button->setHitAreaInsets({-slack, -slack, -slack, -slack});
    return button;
}

kit::Button* makeLaterButton(const QString& source) {
    auto* button = new kit::Button(sys::localized(source));
    button->setTitleColor(GlobalPicker::themeBlueColor());
    button->titleLabel()->setFont(appFont(scaledToWidth(14)));
    return button;
}

// A step of the closing sheet: a round icon on the leading side, title and description on a card.
kit::View* stepCard(const QString& title, const QString& detail, const QString& icon) {
    auto* card = new kit::View;
    kit::themeBackgroundColor(card, GlobalPicker::themeBackgroundElevated());
    card->setCornerRadius(14);
    card->setClipsToBounds(true);
    auto* circle = new kit::View;
    QColor fill = GlobalPicker::themeBlueColor();
    fill.setAlphaF(0.2);
    circle->setBackgroundColor(fill);
    circle->setCornerRadius(scaledToWidth(22));
    circle->setClipsToBounds(true);
    auto* image = new kit::ImageView(kit::Image::named(icon).withRenderingMode(kit::Image::RenderingMode::Template));
    kit::themeTintColor(image, GlobalPicker::themeTextPrimary());
    circle->addSubview(image);
    auto* top = sheetLabel(sys::localized(title), 14, kit::FontWeight::Medium, 1);
    auto* dis = sheetLabel(sys::localized(detail), 12, kit::FontWeight::Regular, 0.6);
    card->addSubview(circle);
    card->addSubview(top);
    card->addSubview(dis);
    circle->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(16));
        make.leading().equalToSuperview().offset(scaledToWidth(10));
        make.width().equalTo(scaledToWidth(44));
        make.height().equalTo(scaledToWidth(44));
    });
    image->makeConstraints([&](kit::ConstraintMaker& make) {
        make.center().equalToSuperview();
        make.width().equalTo(scaledToWidth(24));
        make.height().equalTo(scaledToWidth(24));
    });
    top->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(16));
        make.leading().equalTo(circle->anchors().trailing()).offset(scaledToWidth(6));
        make.trailing().equalToSuperview().offset(-scaledToWidth(22));
    });
    dis->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(top->anchors().bottom()).offset(scaledToWidth(4));
        make.leading().equalTo(top->anchors().leading());
        make.trailing().equalToSuperview().offset(-scaledToWidth(22));
        make.bottom().equalToSuperview().offset(-scaledToWidth(16));
    });
    return card;
}

// Stacks `rows` (view, gap above, side inset, height or 0) under the sheet's top.
void stack(kit::View* parent, std::initializer_list<std::tuple<kit::View*, double, double, double>> rows) {
    kit::View* above = nullptr;
    for (const auto& [view, gap, side, height] : rows) {
        parent->addSubview(view);
        view->makeConstraints([&](kit::ConstraintMaker& make) {
            if (above) make.top().equalTo(above->anchors().bottom()).offset(scaledToWidth(gap));
            else make.top().equalToSuperview().offset(scaledToWidth(gap));
            make.leading().equalToSuperview().offset(scaledToWidth(side));
            make.trailing().equalToSuperview().offset(-scaledToWidth(side));
            if (height > 0) make.height().equalTo(scaledToWidth(height));
        });
        above = view;
    }
}

void placeServiceButton(kit::View* parent, kit::Button* button) {
    parent->addSubview(button);
    button->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(20));
        make.trailing().equalToSuperview().offset(-scaledToWidth(20));
        make.width().equalTo(scaledToWidth(22));
        make.height().equalTo(scaledToWidth(22));
    });
}

} // namespace

BVAccountDeletionViewController::BVAccountDeletionViewController(rx::BehaviorRelay<std::optional<BVUserModel>> user, QObject* parent)
    : BaseViewController(parent), m_user(std::move(user)) {}

BVPanModalFormHeight BVAccountDeletionViewController::longForm() const {
    const double w = screenWidth();
    const QFont regular = appFont(scaledToWidth(12)), medium = appFont(scaledToWidth(14), kit::FontWeight::Medium);
    const auto h = [](const char* source, const QFont& font, double width) {
        return wrappedTextHeight(sys::localized(QString::fromUtf8(source)), font, width);
    };
    const double steps = w - scaledToWidth(110);
    return BVPanModalFormHeight::content(h("您需要完成并确认下列操作", regular, w - scaledToWidth(40)) + h("关闭未平仓头寸", medium, steps) +
                                         h("关闭未平仓头寸提示语", regular, steps) + h("提取资金", medium, steps) +
                                         h("提取资金提示语", regular, steps) +
                                         h("了解更多隐私政策内容，请点击这里", regular, w - scaledToWidth(32)) + scaledToWidth(278));
}

void BVAccountDeletionViewController::tapPrivacyLink() {
    QPointer<BVAccountDeletionViewController> weak(this);
    dismissPanModal(this, true, [weak] { if (weak && weak->clickCallBack) weak->clickCallBack(); });
}

void BVAccountDeletionViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    xNavBar()->setHidden(true);
    auto* title = sheetLabel(sys::localized(QStringLiteral("申请删除账户")), 14, kit::FontWeight::Medium, 0.9);
    auto* subTitle = sheetLabel(sys::localized(QStringLiteral("您需要完成并确认下列操作")), 12, kit::FontWeight::Regular, 0.5);
    kit::View* close = stepCard(QStringLiteral("关闭未平仓头寸"), QStringLiteral("关闭未平仓头寸提示语"), QStringLiteral("acc_delete_icon1"));
    kit::View* extract = stepCard(QStringLiteral("提取资金"), QStringLiteral("提取资金提示语"), QStringLiteral("acc_delete_icon2"));
    const QString sentence = sys::localized(QStringLiteral("了解更多隐私政策内容，请点击这里"));
    const QString link = sys::localized(QStringLiteral("点击这里"));
    m_remind = sheetLabel(QString(), 12, kit::FontWeight::Regular, 0.9);
    kit::TextAttributes plain;
    plain.font = appFont(scaledToWidth(12));
    kit::ParagraphStyle spaced;
    spaced.lineSpacing = 6;
    plain.paragraph = spaced;
    kit::TextAttributes accent;
    accent.font = appFont(scaledToWidth(12), kit::FontWeight::Medium);
    accent.paragraph = spaced;
    accent.color = GlobalPicker::themeBlueColor();
    // Without the phrase the whole sentence is the link.
    const qsizetype at = sentence.indexOf(link);
    const int start = at >= 0 ? int(at) : 0;
    const int length = at >= 0 ? int(link.size()) : int(sentence.size());
    kit::AttributedText text(sentence.left(start), plain);
    text.append(sentence.mid(start, length), accent).append(sentence.mid(start + length), plain);
    m_remind->setAttributedText(text);
    QPointer<BVAccountDeletionViewController> weak(this);
    m_remind->addTappableRange(start, length, [weak] { if (weak) weak->tapPrivacyLink(); });
    m_continue = BVLoginForm::nextButton(QStringLiteral("继续"), 14);
    m_later = makeLaterButton(QStringLiteral("稍后"));
    m_service = serviceIcon();

    kit::View* root = view();
    stack(root, {{title, 22, 20, 0}, {subTitle, 8, 20, 0}, {close, 12, 14, 0}, {extract, 10, 14, 0}, {m_remind, 10, 16, 0},
                 {m_continue, 22, 22, 44}, {m_later, 2, 22, 44}});
    placeServiceButton(root, m_service);

    m_bag.insert(m_service->tap().subscribe([weak](const rx::Unit&) {
        if (weak) dismissPanModal(weak, true, [weak] { if (weak && weak->serviceCallBack) weak->serviceCallBack(); });
    }));
    m_bag.insert(m_later->tap().subscribe([weak](const rx::Unit&) { if (weak) dismissPanModal(weak, true); }));
    m_bag.insert(m_continue->tap().subscribe([weak](const rx::Unit&) {
        if (!weak) return;
        QPointer<kit::ViewController> presenter(weak->presentingViewController());
        const auto user = weak->m_user;
        dismissPanModal(weak, false, [presenter, user] { if (presenter) presentPanModal(presenter, new BVAccDeletionAffirmViewController(user)); });
    }));
}

BVAccDeletionAffirmViewModel::BVAccDeletionAffirmViewModel(std::shared_ptr<BVRequestService> requests, rx::BehaviorRelay<std::optional<BVUserModel>> user,
                                                           std::shared_ptr<BVToastService> toast)
    : m_requests(requests ? std::move(requests) : BVRequestService::app()), m_user(std::move(user)),
      m_toast(toast ? std::move(toast) : BVToastService::app()) {}

BVAccDeletionAffirmViewModel::AffirmOutput BVAccDeletionAffirmViewModel::transform(const AffirmInput& input) {
    const rx::Observable<QString> reason = input.reasonInput.startWith(QString()).shareReplay(1);
    const auto requests = m_requests;
    const auto users = m_user;
    const ActivityIndicator* hud = &hudLoading;
    // A lost answer loads the user record again, which tells whether the deletion was filed.
    const auto toast = m_toast;
    const auto reloadUser = [requests, users] {
        return requests->requestJSON(BVAPI::userInfo()).asObservable().map([users](const sys::JSON& json) {
            users.accept(BVUserModel(json));
            return rx::Unit{};
        });
    };
    AffirmOutput out;
    out.closeSuccess = input.confirmTrigger.withLatestFrom(reason)
                           .flatMapFirst([requests, users, hud, toast, reloadUser](const QString& text) {
                               return trackActivity(rx::deferred([requests, text, toast, reloadUser] {
                                                        return requests->requestJSON(BVAPI::closeAccount(text)).asObservable().catchError(
                                                            [toast, reloadUser](const rx::Error& e) {
                                                                BVLostAnswer::reloadIfLost(e, toast, reloadUser);
                                                                return rx::empty<sys::JSON>();
                                                            });
                                                    }),
                                                    *hud)
                                   .map([users](const sys::JSON&) {
                                       std::optional<BVUserModel> user = users.value();
                                       if (user) {
                                           user->status = QStringLiteral("shutdown");
                                           users.accept(user);
                                       }
                                       return rx::Unit{};
                                   });
                           })
                           .share();
    return out;
}

BVAccDeletionAffirmViewController::BVAccDeletionAffirmViewController(const rx::BehaviorRelay<std::optional<BVUserModel>>& user, QObject* parent)
    : BaseViewController(parent), m_viewModel({}, user) {}

BVPanModalFormHeight BVAccDeletionAffirmViewController::longForm() const {
    const QFont font = appFont(scaledToWidth(11));
    const double width = screenWidth() - scaledToWidth(40);
    return BVPanModalFormHeight::content(wrappedTextHeight(sys::localized(QStringLiteral("删除账户提示语1")), font, width) +
                                         wrappedTextHeight(sys::localized(QStringLiteral("删除账户提示语2")), font, width) +
                                         scaledToWidth(324));
}

void BVAccDeletionAffirmViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    xNavBar()->setHidden(true);
    m_title = sheetLabel(QString(), 16, kit::FontWeight::Medium, 0.9);
    m_subTitle = sheetLabel(QString(), 14, kit::FontWeight::Regular, 0.5);
    auto* bg = new kit::View;
    kit::themeBackgroundColor(bg, GlobalPicker::themeBackgroundElevated());
    bg->setCornerRadius(12);
    bg->setClipsToBounds(true);
    m_edit = new kit::TextView;
    m_edit->setFont(appFont(scaledToWidth(14)));
    m_edit->setTextColor(GlobalPicker::themeTextPrimary().current());
    m_edit->setPlaceholder(sys::localized(QStringLiteral("删除账户原因（选填）")));
    bg->addSubview(m_edit);
    m_edit->makeConstraints([&](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
    auto* tips1 = sheetLabel(sys::localized(QStringLiteral("删除账户提示语1")), 11, kit::FontWeight::Regular, 0.5);
    auto* tips2 = sheetLabel(sys::localized(QStringLiteral("删除账户提示语2")), 11, kit::FontWeight::Regular, 1);
    QColor blue = GlobalPicker::themeBlueColor();
    blue.setAlphaF(0.8);
    tips2->setTextColor(blue);
    m_continue = BVLoginForm::nextButton(QStringLiteral("继续注销"), 14);
    m_later = makeLaterButton(QStringLiteral("保留账户"));
    auto* service = serviceIcon();
    kit::View* root = view();
    stack(root, {{m_title, 22, 20, 0}, {m_subTitle, 8, 20, 0}, {bg, 10, 20, 126}, {tips1, 10, 20, 0}, {tips2, 0, 20, 0},
                 {m_continue, 12, 22, 44}, {m_later, 2, 22, 44}});
    placeServiceButton(root, service);

    QPointer<BVAccDeletionAffirmViewController> weak(this);
    m_bag.insert(m_viewModel.user().subscribe([weak](const std::optional<BVUserModel>& user) {
        if (!weak || !user) return;
        weak->m_title->setText(user->nickname);
        weak->m_subTitle->setText(QStringLiteral("UID:") + user->id);
    }));
    m_bag.insert(service->tap().subscribe([weak](const rx::Unit&) {
        if (weak)
            dismissPanModal(weak, true, [] { sys::NotificationCenter::defaultCenter().post(QStringLiteral("DeleteService")); });
    }));
    m_bag.insert(m_later->tap().subscribe([weak](const rx::Unit&) { if (weak) dismissPanModal(weak, true); }));
    const auto out = m_viewModel.transform({m_edit->textValues(), m_continue->tap()});
    m_bag.insert(out.closeSuccess.subscribe([weak](const rx::Unit&) {
        BVProgressHUD::show(3, sys::localized(QStringLiteral("已提交")));
        if (weak) dismissPanModal(weak, true);
    }));
    m_bag.insert(BVProgressHUD::loadingBinder(m_viewModel.hudLoading.asObservable()));
}

#include "moc_BVAccountDeletionViewController.cpp"

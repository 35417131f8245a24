#include "account/security/BVAccountDeletionViewController.h"
#include "account/security/BVAccDeletionAffirmViewController.h"

#include "account/login/BVLoginForm.h"
#include "base/text/AppFont.h"
#include "base/progress/BVProgressHUD.h"
#include "base/alert/BVToastService.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/GlobalPicker.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/records/BVUserModel.h"
#include "kit/text/Label.h"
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

namespace BVAccountDeletionSheet {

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

} // namespace BVAccountDeletionSheet

namespace {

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
    auto* top = BVAccountDeletionSheet::sheetLabel(sys::localized(title), 14, kit::FontWeight::Medium, 1);
    auto* dis = BVAccountDeletionSheet::sheetLabel(sys::localized(detail), 12, kit::FontWeight::Regular, 0.6);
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
    auto* title = BVAccountDeletionSheet::sheetLabel(sys::localized(QStringLiteral("申请删除账户")), 14, kit::FontWeight::Medium, 0.9);
    auto* subTitle = BVAccountDeletionSheet::sheetLabel(sys::localized(QStringLiteral("您需要完成并确认下列操作")), 12, kit::FontWeight::Regular, 0.5);
    kit::View* close = stepCard(QStringLiteral("关闭未平仓头寸"), QStringLiteral("关闭未平仓头寸提示语"), QStringLiteral("acc_delete_icon1"));
    kit::View* extract = stepCard(QStringLiteral("提取资金"), QStringLiteral("提取资金提示语"), QStringLiteral("acc_delete_icon2"));
    const QString sentence = sys::localized(QStringLiteral("了解更多隐私政策内容，请点击这里"));
    const QString link = sys::localized(QStringLiteral("点击这里"));
    m_remind = BVAccountDeletionSheet::sheetLabel(QString(), 12, kit::FontWeight::Regular, 0.9);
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
    m_later = BVAccountDeletionSheet::makeLaterButton(QStringLiteral("稍后"));
    m_service = BVAccountDeletionSheet::serviceIcon();

    kit::View* root = view();
    BVAccountDeletionSheet::stack(root, {{title, 22, 20, 0}, {subTitle, 8, 20, 0}, {close, 12, 14, 0}, {extract, 10, 14, 0}, {m_remind, 10, 16, 0},
                 {m_continue, 22, 22, 44}, {m_later, 2, 22, 44}});
    BVAccountDeletionSheet::placeServiceButton(root, m_service);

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

#include "moc_BVAccountDeletionViewController.cpp"

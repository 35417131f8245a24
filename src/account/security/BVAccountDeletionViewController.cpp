/*
 * Builds the first sheet of account deletion, together with the label, icon and layout helpers
 * that its confirmation sheet shares. viewDidLoad stacks a title, two step cards, a privacy
 * sentence with a tappable phrase and two buttons, then wires the taps. A tap dismisses the sheet
 * first and acts from the dismissal's callback: the privacy link and the service icon run a
 * callback member, and Continue presents the confirmation with the same user relay. longForm works
 * out the sheet's height separately from the same strings and lengths, so text or layout changes
 * have to be made in both places.
 */
#include "account/security/BVAccountDeletionViewController.h"
#include "account/palette/AccountPalette.h"
#include "account/security/BVAccDeletionAffirmViewController.h"
#include "base/palette/Opacities.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include "account/login/BVLoginForm.h"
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
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/text/AttributedText.h"
#include "kit/theme/Theme.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "shared/order/BVLostAnswer.h"
#include "sys/Dispatch.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"

#include <QPointer>

namespace {

// Design lengths of the account closing sheet (and of the parts its confirmation shares), scaled to
// the screen's width.
struct AccountDeletionStyle {
    // The sheet's rows top to bottom: the gap above each and its inset from the sheet's sides.
    double titleTop = 22;
    double subtitleGap = 8;
    double textSide = 20;           // the title and the line under it
    double firstStepGap = 12;
    double stepGap = 10;            // between the two steps
    double stepSide = 14;
    double remindGap = 10;
    double remindSide = 16;
    double continueGap = 52;       // below the withdrawal step, whatever the sentence's height
    double laterGap = 2;
    double buttonSide = 22;
    double buttonHeight = Design::buttonHeight;
    // Stands for the gaps, card paddings, title and buttons, which longForm does not add up; a
    // change to one of them has to be carried over here by hand.
    double fixedHeight = 278;       // the sheet's height besides its wrapped texts
    double titleFont = Design::bodyFont;
    double textFont = Design::captionFont;
    double continueFont = Design::bodyFont;
    double laterFont = Design::bodyFont;
    // A step's card: the round icon on the leading side, the title and the detail beside it.
    double stepTop = 16;
    double stepBottom = 16;
    double circleLeading = 10;
    double circleSide = 44;
    double stepIconSide = 24;
    double stepTextGap = 6;         // between the circle and the texts
    double stepTextTrailing = 22;
    double stepDetailGap = 4;       // between a step's title and its detail
    // The customer-service icon at the top trailing corner, and its touch area beyond its frame.
    double serviceTrailing = 20;
    double serviceSide = 22;
    // Added on each side, so the icon of 22 answers to touches over 22 + 2 * 10 = 42 design units.
    double serviceReach = 10;
};
constexpr AccountDeletionStyle kDeletion;
constexpr double kStepCardRadius = 14;     // not scaled
constexpr double kRemindLineSpacing = 6;   // not scaled

} // namespace

namespace BVAccountDeletionSheet {

// Takes text that is already localized and a size in design units, which is scaled here. The line
// limit of 0 lets the label wrap as far as its text needs. The new label has no parent yet; the
// caller has to put it in a view.
kit::Label* sheetLabel(const QString& text, double size, kit::FontWeight weight, const kit::ColorPicker& colour) {
    auto* label = new kit::Label(text);
    label->setFont(appFont(scaledToWidth(size), weight));
    label->setNumberOfLines(0);
    kit::themeTextColor(label, colour);
    return label;
}

// reach widens the touch area beyond the frame. The drawn size is set later, by
// placeServiceButton.
kit::Button* serviceIcon(bool reach) {
    auto* button = new kit::Button;
    // Template rendering makes the image take the tint colour, which the binding below picks by
    // theme index.
    button->setImage(kit::Image::named(QStringLiteral("nav_service")).withRenderingMode(kit::Image::RenderingMode::Template));
    kit::Theme::bind(button, QStringLiteral("serviceTint"), [button](int index) { button->setTintColor(GlobalPicker::themeTextPrimary().at(index)); });
    button->setAlpha(Opacity::secondaryIcon);
    if (reach) {
        const double slack = scaledToWidth(kDeletion.serviceReach);
        button->setHitAreaInsets({-slack, -slack, -slack, -slack});
    }
    return button;
}

// Takes the source string and localizes it itself, unlike sheetLabel, so an already translated
// text should not be passed in.
kit::Button* makeLaterButton(const QString& source) {
    auto* button = new kit::Button(sys::localized(source));
    button->setTitleColor(GlobalPicker::themeBlueColor());
    button->titleLabel()->setFont(appFont(scaledToWidth(kDeletion.laterFont)));
    return button;
}

// Stacks `rows` (view, gap above, side inset, height or 0) under the sheet's top.
void stack(kit::View* parent, std::initializer_list<std::tuple<kit::View*, double, double, double>> rows) {
    // Null for the first row, which hangs from the parent's top; later rows hang from the previous
    // one's bottom. With gaps of 22 and 8 the title starts 22 units down and the next row 8 units
    // under the title.
    kit::View* above = nullptr;
    for (const auto& [view, gap, side, height] : rows) {
        parent->addSubview(view);
        view->makeConstraints([&](kit::ConstraintMaker& make) {
            if (above) make.top().equalTo(above->anchors().bottom()).offset(scaledToWidth(gap));
            else make.top().equalToSuperview().offset(scaledToWidth(gap));
            make.leading().equalToSuperview().offset(scaledToWidth(side));
            // Offsets count toward the trailing side, so the inset is negated to keep the row
            // inside the parent.
            make.trailing().equalToSuperview().offset(-scaledToWidth(side));
            // Without a height the view's own content decides. The last row is not tied to the
            // parent's bottom, so the sheet's height has to come from longForm.
            if (height > 0) make.height().equalTo(scaledToWidth(height));
        });
        above = view;
    }
}

// title has to be in the view tree already, since the button's centre line is tied to it.
void placeServiceButton(kit::View* parent, kit::Button* button, kit::View* title) {
    parent->addSubview(button);
    button->makeConstraints([&](kit::ConstraintMaker& make) {
        make.centerY().equalTo(title->anchors().centerY());
        make.trailing().equalToSuperview().offset(-scaledToWidth(kDeletion.serviceTrailing));
        make.width().equalTo(scaledToWidth(kDeletion.serviceSide));
        make.height().equalTo(scaledToWidth(kDeletion.serviceSide));
    });
}

} // namespace BVAccountDeletionSheet

namespace {

// A step of the closing sheet: a round icon on the leading side, title and description on a card.
kit::View* stepCard(const QString& title, const QString& detail, const QString& icon) {
    // The card gets no height of its own. It follows from the chain of the two texts: 16 above the
    // title, 4 between title and detail, 16 below the detail. Longer translations therefore make a
    // taller card.
    auto* card = new kit::View;
    kit::themeBackgroundColor(card, GlobalPicker::themeBackgroundElevated());
    card->setCornerRadius(kStepCardRadius);
    card->setClipsToBounds(true);
    auto* circle = new kit::View;
    circle->setBackgroundColor(GlobalPicker::deletionStepCircleFill());
    // Half of the side, 22 of 44, turns the square into a circle, so the two have to change
    // together.
    circle->setCornerRadius(scaledToWidth(kDeletion.circleSide / 2));
    circle->setClipsToBounds(true);
    auto* image = new kit::ImageView(kit::Image::named(icon).withRenderingMode(kit::Image::RenderingMode::Template));
    kit::themeTintColor(image, GlobalPicker::themeTextPrimary());
    circle->addSubview(image);
    auto* top = BVAccountDeletionSheet::sheetLabel(sys::localized(title), kDeletion.titleFont, kit::FontWeight::Medium, GlobalPicker::themeTextPrimary());
    auto* dis = BVAccountDeletionSheet::sheetLabel(sys::localized(detail), kDeletion.textFont, kit::FontWeight::Regular, GlobalPicker::themeTextSheetDetail());
    card->addSubview(circle);
    card->addSubview(top);
    card->addSubview(dis);
    circle->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kDeletion.stepTop));
        make.leading().equalToSuperview().offset(scaledToWidth(kDeletion.circleLeading));
        make.width().equalTo(scaledToWidth(kDeletion.circleSide));
        make.height().equalTo(scaledToWidth(kDeletion.circleSide));
    });
    image->makeConstraints([&](kit::ConstraintMaker& make) {
        make.center().equalToSuperview();
        make.width().equalTo(scaledToWidth(kDeletion.stepIconSide));
        make.height().equalTo(scaledToWidth(kDeletion.stepIconSide));
    });
    top->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kDeletion.stepTop));
        make.leading().equalTo(circle->anchors().trailing()).offset(scaledToWidth(kDeletion.stepTextGap));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kDeletion.stepTextTrailing));
    });
    dis->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(top->anchors().bottom()).offset(scaledToWidth(kDeletion.stepDetailGap));
        make.leading().equalTo(top->anchors().leading());
        make.trailing().equalToSuperview().offset(-scaledToWidth(kDeletion.stepTextTrailing));
        // Closes the chain from the card's top to its bottom; without it the texts would not set
        // the card's height.
        make.bottom().equalToSuperview().offset(-scaledToWidth(kDeletion.stepBottom));
    });
    return card;
}

} // namespace

BVAccountDeletionViewController::BVAccountDeletionViewController(rx::BehaviorRelay<std::optional<BVUserModel>> user, QObject* parent)
    : BaseViewController(parent), m_user(std::move(user)) {}

// Adds the wrapped heights of six texts to the fixed part, which also has to cover the title. Each
// text is measured at the width its label gets in viewDidLoad; with a different width the line
// count, and so the height, could be wrong.
BVPanModalFormHeight BVAccountDeletionViewController::longForm() const {
    const double w = screenWidth();
    const QFont regular = appFont(scaledToWidth(kDeletion.textFont)), medium = appFont(scaledToWidth(kDeletion.titleFont), kit::FontWeight::Medium);
    const auto h = [](const char* source, const QFont& font, double width) {
        return wrappedTextHeight(sys::localized(QString::fromUtf8(source)), font, width);
    };
    // Text width inside a card: 2 * 14 + 10 + 44 + 6 + 22 = 110 design units are taken off, so a
    // screen 375 wide would leave 265 if scaling changed nothing.
    const double steps = w - scaledToWidth(2 * kDeletion.stepSide + kDeletion.circleLeading + kDeletion.circleSide + kDeletion.stepTextGap + kDeletion.stepTextTrailing);
    return BVPanModalFormHeight::content(h("您需要完成并确认下列操作", regular, w - scaledToWidth(2 * kDeletion.textSide)) + h("关闭未平仓头寸", medium, steps) +
                                         h("关闭未平仓头寸提示语", regular, steps) + h("提取资金", medium, steps) +
                                         h("提取资金提示语", regular, steps) +
                                         h("了解更多隐私政策内容，请点击这里", regular, w - scaledToWidth(2 * kDeletion.remindSide)) + scaledToWidth(kDeletion.fixedHeight));
}

void BVAccountDeletionViewController::tapPrivacyLink() {
    QPointer<BVAccountDeletionViewController> weak(this);
    // weak is tested again inside, because the controller may have been destroyed by the time the
    // callback runs.
    dismissPanModal(this, true, [weak] { if (weak && weak->clickCallBack) weak->clickCallBack(); });
}

void BVAccountDeletionViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    xNavBar()->setHidden(true);
    auto* title = BVAccountDeletionSheet::sheetLabel(sys::localized(QStringLiteral("申请删除账户")), kDeletion.titleFont, kit::FontWeight::Medium, GlobalPicker::themeTextSheetTitle());
    auto* subTitle = BVAccountDeletionSheet::sheetLabel(sys::localized(QStringLiteral("您需要完成并确认下列操作")), kDeletion.textFont, kit::FontWeight::Regular, GlobalPicker::themeTextSheetHint());
    kit::View* close = stepCard(QStringLiteral("关闭未平仓头寸"), QStringLiteral("关闭未平仓头寸提示语"), QStringLiteral("acc_delete_icon1"));
    kit::View* extract = stepCard(QStringLiteral("提取资金"), QStringLiteral("提取资金提示语"), QStringLiteral("acc_delete_icon2"));
    const QString sentence = sys::localized(QStringLiteral("了解更多隐私政策内容，请点击这里"));
    const QString link = sys::localized(QStringLiteral("点击这里"));
    m_remind = BVAccountDeletionSheet::sheetLabel(QString(), kDeletion.textFont, kit::FontWeight::Regular, GlobalPicker::themeTextSheetTitle());
    kit::TextAttributes plain;
    plain.font = appFont(scaledToWidth(kDeletion.textFont));
    // Both attribute sets use this paragraph style, so the line spacing does not change between
    // the plain words and the link.
    kit::ParagraphStyle spaced;
    spaced.lineSpacing = kRemindLineSpacing;
    plain.paragraph = spaced;
    kit::TextAttributes accent;
    accent.font = appFont(scaledToWidth(kDeletion.textFont), kit::FontWeight::Medium);
    accent.paragraph = spaced;
    accent.color = GlobalPicker::themeBlueColor();
    // Without the phrase the whole sentence is the link.
    const qsizetype at = sentence.indexOf(link);
    // In the source sentence the phrase starts at 12 and has 4 characters, so the link covers 12
    // to 15 and the tail is empty. If a translation lacks the phrase, indexOf gives -1, and start
    // 0 with the full size is used.
    const int start = at >= 0 ? int(at) : 0;
    const int length = at >= 0 ? int(link.size()) : int(sentence.size());
    kit::AttributedText text(sentence.left(start), plain);
    text.append(sentence.mid(start, length), accent).append(sentence.mid(start + length), plain);
    m_remind->setAttributedText(text);
    QPointer<BVAccountDeletionViewController> weak(this);
    // Same range as the accent part, so the words that look like a link are the ones that react to
    // a tap.
    m_remind->addTappableRange(start, length, [weak] { if (weak) weak->tapPrivacyLink(); });
    m_continue = BVLoginForm::nextButton(QStringLiteral("继续"), kDeletion.continueFont);
    m_later = BVAccountDeletionSheet::makeLaterButton(QStringLiteral("稍后"));
    m_service = BVAccountDeletionSheet::serviceIcon(true);

    kit::View* root = view();
    BVAccountDeletionSheet::stack(root, {{title, kDeletion.titleTop, kDeletion.textSide, 0},
                                         {subTitle, kDeletion.subtitleGap, kDeletion.textSide, 0},
                                         {close, kDeletion.firstStepGap, kDeletion.stepSide, 0},
                                         {extract, kDeletion.stepGap, kDeletion.stepSide, 0},
                                         {m_remind, kDeletion.remindGap, kDeletion.remindSide, 0}});
    // Continue keeps its place under the withdrawal step; a privacy sentence of many lines pushes it
    // down rather than running under it.
    root->addSubview(m_continue);
    // Both buttons have to be in root before the loop, since the top of the second is tied to the
    // bottom of the first.
    root->addSubview(m_later);
    for (kit::Button* button : {m_continue, m_later})
        button->makeConstraints([&](kit::ConstraintMaker& make) {
            if (button == m_continue) {
                // The two rules for the top work together. A sentence 30 high ends 10 + 30 = 40
                // units below the card, so the button stays at 52; one 50 high ends at 60, and the
                // button moves there because the fixed gap has the lower priority and gives way.
                make.top().equalTo(extract->anchors().bottom()).offset(scaledToWidth(kDeletion.continueGap)).priority(kit::Priority::high);
                make.top().greaterThanOrEqualTo(m_remind->anchors().bottom());
            } else {
                make.top().equalTo(m_continue->anchors().bottom()).offset(scaledToWidth(kDeletion.laterGap));
            }
            make.leading().equalToSuperview().offset(scaledToWidth(kDeletion.buttonSide));
            make.trailing().equalToSuperview().offset(-scaledToWidth(kDeletion.buttonSide));
            make.height().equalTo(scaledToWidth(kDeletion.buttonHeight));
        });
    BVAccountDeletionSheet::placeServiceButton(root, m_service, title);

    m_bag.insert(m_service->tap().subscribe([weak](const rx::Unit&) {
        if (weak) dismissPanModal(weak, true, [weak] { if (weak && weak->serviceCallBack) weak->serviceCallBack(); });
    }));
    m_bag.insert(m_later->tap().subscribe([weak](const rx::Unit&) { if (weak) dismissPanModal(weak, true); }));
    m_bag.insert(m_continue->tap().subscribe([weak](const rx::Unit&) {
        if (!weak) return;
        // The presenter is looked up before the dismissal, while this sheet is still presented,
        // and the relay is copied out so that the closure does not need this controller. The
        // confirmation opens from the dismissal's callback, and not at all if the presenter is
        // gone by then.
        QPointer<kit::ViewController> presenter(weak->presentingViewController());
        const auto user = weak->m_user;
        dismissPanModal(weak, false, [presenter, user] { if (presenter) presentPanModal(presenter, new BVAccDeletionAffirmViewController(user)); });
    }));
}

#include "moc_BVAccountDeletionViewController.cpp"

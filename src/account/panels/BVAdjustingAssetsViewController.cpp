/*
 * Builds the screen on which a demo account's balance can be reset. A tap on the reset button goes
 * into m_reset and through the view model's transform, which answers with enableReset, switching
 * the button and its texts, and resetSuccess, which shows a message and leaves the screen. The
 * amount in the bar comes separately, from the bills of the shared funds store. viewDidLoad
 * creates the views and the wiring; viewDidLayoutSubviews sets fonts, measures and places
 * everything, so it relies on viewDidLoad having run.
 */
#include "account/panels/BVAdjustingAssetsViewController.h"

#include "account/palette/AccountPalette.h"
#include "account/panels/BVAdjustingAssetsViewModel.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVProgressHUD.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/model/SubscribeFor.h"
#include "base/text/BVSecureLabel.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/models/account/BVBillInfo.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/stores/BVFundsStore.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

// Design lengths of the demo balance reset screen, scaled to the screen width where used.
struct AdjustAssetsStyle {
    // The bar
    double backLeading = 16;
    double titleFont = Design::subtitleFont;
    // At a scale of 1 the title starts at 30 + 40 = 70 from the leading edge.
    double titleLeading = 30;    // besides the unscaled offset past the back button
    double amountTrailing = 16;  // the amount and its title from the trailing side
    // Counted from the top of the bar's own area, below the space that the status bar takes.
    double amountTop = 6;
    double smallFont = 10;       // the amount's title and the demo tag
    // The tag's text is centred, so 3 of this falls on either side.
    double demoPadding = 6;      // added to the demo tag's text width
    double demoGap = 6;          // between the demo tag and the amount
    double demoHeight = 14;
    // The page
    double pictureSide = 150;
    // From the top of the view, not from the bar's lower edge. The tips therefore start at 142 +
    // 150 + 30 = 322 at a scale of 1.
    double pictureTop = 142;
    double tipInset = 29;        // the tips from the sides
    double tipGap = 30;          // under the picture
    double tipFont = Design::subtitleFont;
    double buttonSide = 22;
    // Shared by the glossary button and the reset button, which are stacked without a gap.
    double buttonHeight = 45;
    double buttonFont = Design::bodyFont;
    double continueTipFont = Design::captionFont;
    double continueTipGap = 12;  // above the reset button
};
constexpr AdjustAssetsStyle kAdjustAssets{};

// Unscaled: the back button's width, the title's offset past it, the amount's font size, and the
// corner radii of the demo tag and the reset button.
constexpr double kAdjustBackWidth = 60;
constexpr double kAdjustTitleOffset = 40;
constexpr double kAdjustAmountFont = 12;
constexpr double kAdjustDemoRadius = 2;
constexpr double kAdjustButtonRadius = 12;

// The label has no line limit, so whoever places it has to ask sizeThatFits for the height at the
// chosen width. It is returned without a parent; the caller adds it to a view.
kit::Label* centredLabel(const QString& text) {
    auto* label = new kit::Label(text);
    kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
    label->setTextAlignment(kit::TextAlignment::Center);
    label->setNumberOfLines(0);
    return label;
}

} // namespace

// Makes its own view model; the other constructor takes one from the caller.
BVAdjustingAssetsViewController::BVAdjustingAssetsViewController(QObject* parent)
    : BVAdjustingAssetsViewController(std::make_shared<BVAdjustingAssetsViewModel>(), parent) {}

// viewModel must not be null: viewDidLoad calls transform on it without a check.
BVAdjustingAssetsViewController::BVAdjustingAssetsViewController(std::shared_ptr<BVAdjustingAssetsViewModel> viewModel, QObject* parent)
    : BaseViewController(parent), m_viewModel(std::move(viewModel)) {}

BVAdjustingAssetsViewController::~BVAdjustingAssetsViewController() = default;

void BVAdjustingAssetsViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // The screen draws its own bar, with the amount and the demo tag in it, so the inherited one
    // is hidden and the back button has to be made here.
    xNavBar()->setHidden(true);
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
    m_bar = new kit::View;
    kit::themeBackgroundColor(m_bar, GlobalPicker::themeBackgroundPage());
    m_back = new kit::Button;
    // The arrow's picture is chosen by direction once, here; its place in the bar is mirrored on
    // every layout. Template rendering lets the theme binding below colour it through the tint.
    m_back->setImage(kit::Image::named(isInterfaceRightToLeft() ? QStringLiteral("nav_back_rtl") : QStringLiteral("nav_back_ltr"))
                         .withRenderingMode(kit::Image::RenderingMode::Template));
    kit::Theme::bind(m_back, QStringLiteral("backTint"), [back = m_back](int index) { back->setTintColor(GlobalPicker::themeTextPrimary().at(index)); });
    m_bgImage = new kit::ImageView(kit::Image::named(QStringLiteral("adjusting_assets_bg")));
    m_bgImage->setContentMode(kit::ContentMode::ScaleAspectFit);
    m_title = new kit::Label(sys::localized(QStringLiteral("调整资产")));
    kit::themeTextColor(m_title, GlobalPicker::themeTextPrimary());
    m_amount = new BVSecureLabel;
    kit::themeTextColor(m_amount, GlobalPicker::themeTextPrimary());
    m_amountTitle = new kit::Label(sys::localized(QStringLiteral("资产")));
    kit::themeTextColor(m_amountTitle, GlobalPicker::themeTextSecondary());
    m_demo = new kit::Label(sys::localized(QStringLiteral("模拟")));
    m_demo->setTextColor(GlobalPicker::textOnAccent());
    m_demo->setBackgroundColor(GlobalPicker::demoPurple());
    m_demo->setTextAlignment(kit::TextAlignment::Center);
    m_demo->setCornerRadius(kAdjustDemoRadius);
    m_demo->setClipsToBounds(true);
    for (kit::View* v : std::initializer_list<kit::View*>{m_back, m_title, m_amount, m_amountTitle, m_demo}) m_bar->addSubview(v);
    m_tip = centredLabel(sys::localized(QStringLiteral("模拟账户资产少于USD50,000.00时才能调整")));
    m_tipCan = centredLabel(sys::localized(QStringLiteral("加点钱再来，赚钱是早晚的事")));
    m_continueTip = centredLabel(sys::localized(QStringLiteral("调整后，资产恢复至USD 50,5000.00")));
    kit::themeTextColor(m_continueTip, GlobalPicker::themeTextTertiary());
    m_glossary = new kit::Button(sys::localized(QStringLiteral("什么是资产")));
    m_glossary->setTitleColor(GlobalPicker::themeBlueColor());
    m_continue = new kit::Button(sys::localized(QStringLiteral("调整资产")));
    // Both states set: a button that was disabled first shows the normal colour again when enabled.
    m_continue->setTitleColor(GlobalPicker::textOnAccent(), kit::StateNormal);
    m_continue->setTitleColor(GlobalPicker::textOnAccentDisabled(), kit::StateDisabled);
    m_continue->setBackgroundColor(GlobalPicker::themeBlueColor(), kit::StateNormal);
    m_continue->setBackgroundColor(GlobalPicker::disabledBlueButton(), kit::StateDisabled);
    m_continue->setCornerRadius(kAdjustButtonRadius);
    m_continue->setClipsToBounds(true);
    // m_bar comes last so that it lies over the page's views.
    for (kit::View* v : std::initializer_list<kit::View*>{m_bgImage, m_tip, m_tipCan, m_continueTip, m_glossary, m_continue, m_bar})
        view()->addSubview(v);

    // The callbacks below can be held by objects that outlive the screen, so they reach it through
    // this QPointer and do nothing once it is gone.
    QPointer<BVAdjustingAssetsViewController> weak(this);
    rx::DisposeBag& bag = objectDisposeBag(this);
    m_back->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak && weak->navigationController()) weak->navigationController()->popViewController(true);
    });
    m_glossary->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (!weak) return;
        // The glossary's texts are localized here and travel inside the route as query items, so
        // the page that opens needs no lookup of its own for them.
        appNavigator().open(appendingQueryItems(QStringLiteral("bv://page/keywords"),
                                                {{QStringLiteral("a"), sys::localized(QStringLiteral("什么是资产"))},
                                                 {QStringLiteral("b"), sys::localized(QStringLiteral("什么是资产描述"))}}),
                            weak.data());
    });
    // The action keeps a copy of the subject instead of a pointer to the screen, so a tap needs no
    // check that the screen still exists.
    const auto reset = m_reset;
    m_continue->addAction(kit::ControlEvent::TouchUpInside, [reset] { reset.onNext(rx::Unit()); });
    // An absent bill is skipped and the amount keeps its last text. A present one is shown with
    // two decimals.
    BVFundsStore::shared().userBillInfo().asObservable().subscribe([weak](const std::optional<BVBillInfo>& bill) {
        if (!weak || !bill) return;
        weak->m_amount->setValue(formattedDecimal(bill->mAmount, 2));
        // A new amount has a new width, and the demo tag is placed from the amount's leading edge,
        // so the bar must be laid out again.
        weak->view()->setNeedsLayout();
    }).disposed(bag);
    // The taps go in as a stream and the view model decides what they lead to; this screen only
    // reacts to the two streams that come back.
    const auto out = m_viewModel->transform({m_reset.asObservable()});
    // m_tip and m_tipCan share one place on the page, so exactly one of them may show. When a
    // reset is allowed, the button works and m_tipCan and the note above the button appear;
    // otherwise only m_tip stays.
    subscribeFor(this, out.enableReset, [](BVAdjustingAssetsViewController& screen, bool allowed) {
        screen.m_continue->setEnabled(allowed);
        screen.m_tip->setHidden(allowed);
        screen.m_tipCan->setHidden(!allowed);
        screen.m_continueTip->setHidden(!allowed);
    });
    out.resetSuccess.subscribe([weak](const rx::Unit&) {
        // The message does not depend on the screen, so it stands before the check; only the way
        // back needs the navigation controller.
        BVProgressHUD::show(0, sys::localized(QStringLiteral("调整成功")));
        if (weak && weak->navigationController()) weak->navigationController()->popViewController(true);
    }).disposed(bag);
}

// Frames are rebuilt from the current bounds on each pass. Within a pass the order matters: a
// label's font comes before its measuring, and the frames in the bar come before their mirroring.
void BVAdjustingAssetsViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    const QRectF b = view()->bounds();
    const double w = b.width();
    const double barHeight = navigationBarHeight();
    // The height above the bar's own area: with a total of 88 and a bar of 44, the bar's contents
    // start at 44.
    const double top = navigationBarTotalHeight() - barHeight;
    m_bar->setFrame({0, 0, w, navigationBarTotalHeight()});
    const AdjustAssetsStyle& k = kAdjustAssets;
    m_back->setFrame({scaledToWidth(k.backLeading), top, kAdjustBackWidth, barHeight});
    m_title->setFont(appFont(scaledToWidth(k.titleFont), kit::FontWeight::Medium));
    const QSizeF title = m_title->intrinsicContentSize();
    m_title->setFrame({scaledToWidth(k.titleLeading) + kAdjustTitleOffset, top + (barHeight - title.height()) / 2, title.width(), title.height()});
    // This size is not scaled, unlike those of the two small labels next to it, so the amount's
    // measured height sets where the title below it starts.
    m_amount->setFont(appFont(kAdjustAmountFont, kit::FontWeight::Semibold));
    m_amountTitle->setFont(appFont(scaledToWidth(k.smallFont)));
    m_demo->setFont(appFont(scaledToWidth(k.smallFont)));
    const QSizeF amount = m_amount->intrinsicContentSize();
    const QSizeF amountTitle = m_amountTitle->intrinsicContentSize();
    const double trailing = scaledToWidth(k.amountTrailing), amountTop = top + scaledToWidth(k.amountTop);
    m_amount->setFrame({w - trailing - amount.width(), amountTop, amount.width(), amount.height()});
    m_amountTitle->setFrame({w - trailing - amountTitle.width(), amountTop + amount.height(), amountTitle.width(), amountTitle.height()});
    // Built from the trailing edge inwards. At a scale of 1 and a width of 375, an amount 80 wide
    // starts at 375 - 16 - 80 = 279; a tag text of 20 makes the tag 26 wide, starting at 279 - 6 -
    // 26 = 247.
    const double demoWidth = m_demo->intrinsicContentSize().width() + scaledToWidth(k.demoPadding);
    m_demo->setFrame({w - trailing - amount.width() - scaledToWidth(k.demoGap) - demoWidth, amountTop + (amount.height() - scaledToWidth(k.demoHeight)) / 2, demoWidth,
                      scaledToWidth(k.demoHeight)});
    // The bar is laid out left to right and mirrored in a right-to-left language: back and title
    // at the right, the demo amount at the left.
    if (isInterfaceRightToLeft())
        for (kit::View* v : std::initializer_list<kit::View*>{m_back, m_title, m_amount, m_amountTitle, m_demo}) {
            // Reflects the frame in the bar's width: the back button, at 16 and 60 wide in 375,
            // moves to 375 - 16 - 60 = 299 and ends 16 from the right edge. A repeated layout does
            // not flip it back, because the frames above are set afresh first.
            const QRectF f = v->frame();
            v->setFrame({w - f.x() - f.width(), f.y(), f.width(), f.height()});
        }
    const double picture = scaledToWidth(k.pictureSide);
    // Centred, like the full-width views below, so nothing outside the bar needs mirroring.
    m_bgImage->setFrame({(w - picture) / 2, scaledToWidth(k.pictureTop), picture, picture});
    for (kit::Label* label : {m_tip, m_tipCan}) {
        label->setFont(appFont(scaledToWidth(k.tipFont), kit::FontWeight::Medium));
        const double width = w - 2 * scaledToWidth(k.tipInset);
        // Both tips get the same origin but their own height, as their texts may wrap differently.
        // 1000 only leaves room for the lines.
        label->setFrame({scaledToWidth(k.tipInset), scaledToWidth(k.pictureTop) + picture + scaledToWidth(k.tipGap), width, label->sizeThatFits({width, 1000}).height()});
    }
    const double buttonSide = scaledToWidth(k.buttonSide), buttonHeight = scaledToWidth(k.buttonHeight);
    const double buttonWidth = w - 2 * buttonSide;
    // The lower part is stacked upwards from the safe area. In a view 812 high with a safe area of
    // 34 and a scale of 1, the glossary button starts at 812 - 34 - 45 = 733 and the reset button
    // at 733 - 45 = 688.
    const double glossaryY = b.height() - bottomSafeAreaInset() - buttonHeight;
    m_glossary->titleLabel()->setFont(appFont(scaledToWidth(k.buttonFont)));
    m_glossary->setFrame({buttonSide, glossaryY, buttonWidth, buttonHeight});
    m_continue->titleLabel()->setFont(appFont(scaledToWidth(k.buttonFont), kit::FontWeight::Medium));
    m_continue->setFrame({buttonSide, glossaryY - buttonHeight, buttonWidth, buttonHeight});
    m_continueTip->setFont(appFont(scaledToWidth(k.continueTipFont)));
    // The note is measured first because its lower edge is fixed, 12 design points above the reset
    // button: further lines make it grow upwards, away from the button.
    const double tipHeight = m_continueTip->sizeThatFits({buttonWidth, 1000}).height();
    m_continueTip->setFrame({buttonSide, glossaryY - buttonHeight - scaledToWidth(k.continueTipGap) - tipHeight, buttonWidth, tipHeight});
}

#include "moc_BVAdjustingAssetsViewController.cpp"

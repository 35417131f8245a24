/*
 * Builds the in-review, rejected and verified views, gives them one common area and switches
 * between them. Each view makes its children in its constructor and starts hidden; its fonts and
 * frames are set in layoutSubviews, from design lengths scaled to the width. A host calls build
 * first, since the other calls use the view pointers it sets, then layout whenever its bounds
 * change and show for each state. The rejection reason travels apart from the state, through
 * showReason.
 */
#include "account/kyc/BVVerificationStateScreen.h"

#include "base/display/DesignValues.h"
#include "base/palette/Opacities.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/model/SubscribeFor.h"
#include "base/screen/OwningViewController.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/stores/BVUIConfigStore.h"
#include "account/palette/AccountPalette.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "network/BVConsole.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/palette/TextColors.h"

namespace {

// The in-review view, in design lengths.
struct ReviewProgressStyle {
    static constexpr double iconTop = 52;
    static constexpr double iconSide = 76;
    static constexpr double titleGap = 10;
    static constexpr double titleInset = 60;
    static constexpr double stepGap = 24;
    static constexpr double listLeading = 60;
    // Side and gap of the dot and of the ring belong together: 9 + 6 / 2 and 6 + 12 / 2 both give
    // 12, so all marks are centred on one vertical line, 48 from the leading edge. Changing one of
    // the four values alone breaks that line.
    static constexpr double dotSide = 6;
    static constexpr double dotGap = 9;
    static constexpr double ringSide = 12;
    static constexpr double ringGap = 6;
    static constexpr double ringDotSide = 4;
    static constexpr double tipGap = 6;
    static constexpr double tipTrailing = 30;
    static constexpr double buttonGap = 70;
    static constexpr double buttonHeight = Design::buttonHeight;
    // Added once to the title's width, not on each side.
    static constexpr double buttonPadding = 120;
    static constexpr double titleFont = Design::subtitleFont;
    static constexpr double stepFont = Design::bodyFont; // the first two steps'
    static constexpr double noteFont = Design::captionFont; // the tips, the third step and the second tips
    static constexpr double buttonFont = Design::bodyFont;
};

// The verified and rejected views, in design lengths.
struct ReviewResultStyle {
    static constexpr double iconTop = 52;
    static constexpr double iconSide = 76;
    static constexpr double titleGap = 10;
    static constexpr double textInset = 42;
    static constexpr double tipsGap = 16;
    static constexpr double buttonGap = 22;
    static constexpr double buttonInset = 40;
    static constexpr double buttonHeight = Design::buttonHeight;
    static constexpr double secondGap = 14;
    static constexpr double titleFont = Design::subtitleFont;
    static constexpr double tipsFont = Design::bodyFont;
    static constexpr double buttonFont = Design::bodyFont;
};

constexpr double reviewButtonRadius = 12; // fixed

// Sets no font: the views give their labels one on every layout pass, before measuring them.
kit::Label* reviewLabel(const QString& text, const kit::ColorPicker& color, bool wraps) {
    auto* label = new kit::Label(text);
    label->setNumberOfLines(wraps ? 0 : 1);
    kit::themeTextColor(label, color);
    return label;
}

kit::View* reviewMark(double corner, const QColor& fill) {
    auto* mark = new kit::View;
    mark->setBackgroundColor(fill);
    mark->setCornerRadius(corner);
    mark->setUserInteractionEnabled(false);
    return mark;
}

// Takes the untranslated source text and localizes it here, so a caller must not pass a title that
// is already localized.
kit::Button* filledReviewButton(const QString& source, const QColor& fill) {
    auto* button = new kit::Button(sys::localized(source));
    button->setBackgroundColor(fill, kit::StateNormal);
    button->setTitleColor(GlobalPicker::textOnAccent(), kit::StateNormal);
    button->setCornerRadius(reviewButtonRadius);
    button->setClipsToBounds(true);
    return button;
}

// The size is scaled at the moment of the call, so a font follows a change of the screen's scale
// only when it is made again, as both layoutSubviews do.
QFont reviewFont(double size, kit::FontWeight weight = kit::FontWeight::Regular) { return appFont(scaledToWidth(size), weight); }

// An empty label takes no height at all, not that of a blank line. The height of 10000 is a bound
// far above what these texts need, so that the width alone decides how they wrap.
double labelHeight(kit::Label* label, double width) {
    return label->text().isEmpty() ? 0.0 : label->sizeThatFits({width, 10000}).height();
}

} // namespace

BVVerificationingView::BVVerificationingView(QWidget* parent) : kit::View(parent) {
    m_icon = new kit::ImageView(kit::Image::named(QStringLiteral("auth_ing")));
    m_title = reviewLabel(sys::localized(QStringLiteral("身份验证中")), GlobalPicker::themeTextSecondary(), true);
    m_title->setTextAlignment(kit::TextAlignment::Center);
    m_firstLabel = reviewLabel(sys::localized(QStringLiteral("资料提交成功")), GlobalPicker::themeTextPrimary(), false);
    m_firstLabel->setAlpha(Opacity::fadedText);
    m_firstView = reviewMark(ReviewProgressStyle::dotSide / 2, GlobalPicker::themeBlueColor());
    m_secondLabel = reviewLabel(sys::localized(QStringLiteral("身份验证中")), GlobalPicker::themeTextCurrentStep(), false);
    // The current step's mark is made of two sibling views: this hollow ring and the small filled
    // dot, which layoutSubviews centres in it.
    m_secondView = reviewMark(ReviewProgressStyle::ringSide / 2, Qt::transparent);
    m_secondView->setBorderWidth(1);
    m_secondView->setBorderColor(GlobalPicker::themeBlueColor());
    m_second1View = reviewMark(ReviewProgressStyle::ringDotSide / 2, GlobalPicker::themeBlueColor());
    m_tips = reviewLabel(sys::localized(QStringLiteral("认证审核中提示语")), GlobalPicker::themeTextFaded(), true);
    m_thirdLabel = reviewLabel(sys::localized(QStringLiteral("验证通过")), GlobalPicker::themeTextFaded(), false);
    m_thirdView = reviewMark(ReviewProgressStyle::dotSide / 2, GlobalPicker::pendingStepGrey());
    m_tips1 = reviewLabel(sys::localized(QStringLiteral("验证通过后可入金交易，投资全球市场")), GlobalPicker::themeTextFaded(), true);
    m_next = filledReviewButton(QStringLiteral("知道了"), GlobalPicker::themeBlueColor());
    for (kit::View* v : std::initializer_list<kit::View*>{m_icon, m_title, m_firstLabel, m_firstView, m_secondLabel, m_secondView, m_second1View,
                                                         m_tips, m_thirdLabel, m_thirdView, m_tips1, m_next})
        addSubview(v);
    // Stays hidden until the host's show names this state, so nothing appears before a state is
    // known.
    setHidden(true);
}

BVVerificationingView::~BVVerificationingView() = default;

// Stacks everything from top to bottom with a running y, which each block moves on by its measured
// height. The fonts come first because the label heights and the button's width are measured with
// them.
void BVVerificationingView::layoutSubviews() {
    using S = ReviewProgressStyle;
    const double s = scaledToWidth(1);
    const double width = bounds().width();
    m_title->setFont(reviewFont(S::titleFont, kit::FontWeight::Medium));
    m_firstLabel->setFont(reviewFont(S::stepFont));
    m_secondLabel->setFont(reviewFont(S::stepFont, kit::FontWeight::Medium));
    m_tips->setFont(reviewFont(S::noteFont));
    m_thirdLabel->setFont(reviewFont(S::noteFont));
    m_tips1->setFont(reviewFont(S::noteFont));
    m_next->titleLabel()->setFont(reviewFont(S::buttonFont, kit::FontWeight::Medium));
    // The x values handed to the placer count from the leading edge; it gets the width and the
    // direction so that a right-to-left layout can mirror them.
    const kit::LeadingPlacer place{width, isRightToLeft()};
    const double icon = S::iconSide * s;
    place(m_icon, (width - icon) / 2, S::iconTop * s, icon, icon);
    // Starts below the icon: 52 + 76 + 10 = 138 design lengths from the top.
    double y = (S::iconTop + S::iconSide + S::titleGap) * s;
    // Kept at zero or more: at scale 1 a view 100 wide, as may occur before its real frame is set,
    // would otherwise give 100 - 120 = -20.
    const double titleWidth = std::max(0.0, width - 2 * S::titleInset * s);
    const double titleHeight = labelHeight(m_title, titleWidth);
    place(m_title, S::titleInset * s, y, titleWidth, titleHeight);
    y += titleHeight;
    const double leading = S::listLeading * s;
    const double stepWidth = std::max(0.0, width - leading);
    // A step's label on one line, its mark before it, centred on it.
    const auto step = [&](kit::Label* label, kit::View* mark, double side, double gap) {
        // Only the label's height moves y on; the mark hangs beside it. At scale 1, with a label
        // 20 high, the ring starts at x = 60 - 6 - 12 = 42 and 4 below the label's top, while a
        // dot starts at 45 and 7 below.
        const QSizeF size = label->intrinsicContentSize();
        const double labelWidth = std::min(size.width(), stepWidth);
        place(label, leading, y, labelWidth, size.height());
        place(mark, leading - gap * s - side * s, y + (size.height() - side * s) / 2, side * s, side * s);
        y += size.height();
    };
    const double tipWidth = std::max(0.0, width - leading - S::tipTrailing * s);
    // Adds its gap before the text and leaves y at the text's lower edge, so the next block adds
    // its own gap.
    const auto tip = [&](kit::Label* label) {
        y += S::tipGap * s;
        const double height = labelHeight(label, tipWidth);
        place(label, leading, y, tipWidth, height);
        y += height;
    };
    y += S::stepGap * s;
    step(m_firstLabel, m_firstView, S::dotSide, S::dotGap);
    y += S::stepGap * s;
    step(m_secondLabel, m_secondView, S::ringSide, S::ringGap);
    // Reads the ring's frame back instead of working it out again, so the dot is centred in a
    // mirrored layout too. This must follow the step that places the ring.
    const QRectF ring = m_secondView->frame();
    const double inner = S::ringDotSide * s;
    m_second1View->setFrame({ring.center().x() - inner / 2, ring.center().y() - inner / 2, inner, inner});
    tip(m_tips);
    y += S::stepGap * s;
    step(m_thirdLabel, m_thirdView, S::dotSide, S::dotGap);
    tip(m_tips1);
    y += S::buttonGap * s;
    // The button grows with its localized title but never beyond the view. At scale 1 a title 48
    // wide gives 48 + 120 = 168, which in a view 375 wide starts at x = 103.5.
    const double buttonWidth = std::min(width, m_next->titleLabel()->intrinsicContentSize().width() + S::buttonPadding * s);
    place(m_next, (width - buttonWidth) / 2, y, buttonWidth, S::buttonHeight * s);
}

// The kind is fixed here and decides the icon, texts, colours and number of buttons. The rejected
// view's tips start empty and wait for the host's reason.
BVVerificationResultView::BVVerificationResultView(Kind kind, QWidget* parent) : kit::View(parent), m_kind(kind) {
    const bool succeeded = kind == Kind::succeeded;
    m_icon = new kit::ImageView(kit::Image::named(succeeded ? QStringLiteral("auth_succeed") : QStringLiteral("auth_faild")));
    m_title = reviewLabel(sys::localized(succeeded ? QStringLiteral("恭喜您！账户认证已通过") : QStringLiteral("身份认证未通过")),
                          GlobalPicker::themeTextSecondary(), true);
    m_title->setTextAlignment(kit::TextAlignment::Center);
    m_tips = reviewLabel(succeeded ? sys::localized(QStringLiteral("认证成功提示语")) : QString(), GlobalPicker::themeTextFaded(), true);
    m_tips->setTextAlignment(kit::TextAlignment::Center);
    m_main = succeeded ? filledReviewButton(QStringLiteral("马上入金"), GlobalPicker::verifiedDepositGreen())
                       : filledReviewButton(QStringLiteral("重新认证"), GlobalPicker::themeBlueColor());
    for (kit::View* v : std::initializer_list<kit::View*>{m_icon, m_title, m_tips, m_main}) addSubview(v);
    // For the verified kind m_second stays null, so code that handles both kinds has to test it,
    // as layoutSubviews does.
    if (!succeeded) {
        m_second = new kit::Button(sys::localized(QStringLiteral("知道了")));
        m_second->setTitleColor(GlobalPicker::themeBlueColor(), kit::StateNormal);
        m_second->setCornerRadius(reviewButtonRadius);
        m_second->setBorderWidth(1);
        m_second->setBorderColor(GlobalPicker::themeBlueColor());
        m_second->setContentHuggingPriority(1000, kit::Axis::Horizontal);
        m_second->setCompressionResistancePriority(1000, kit::Axis::Horizontal);
        addSubview(m_second);
    }
    setBackgroundColor(Qt::transparent);
    setHidden(true);
}

BVVerificationResultView::~BVVerificationResultView() = default;

// Same downward stacking as in the in-review view, with fonts set before measuring. The tips'
// height pushes the buttons down, so a longer reason needs a new layout pass. With no reason, the
// main button sits 16 + 22 = 38 design lengths below the title.
void BVVerificationResultView::layoutSubviews() {
    using S = ReviewResultStyle;
    const double s = scaledToWidth(1);
    const double width = bounds().width();
    m_title->setFont(reviewFont(S::titleFont, kit::FontWeight::Medium));
    m_tips->setFont(reviewFont(S::tipsFont));
    m_main->titleLabel()->setFont(reviewFont(S::buttonFont, kit::FontWeight::Medium));
    if (m_second) m_second->titleLabel()->setFont(reviewFont(S::buttonFont, kit::FontWeight::Medium));
    const kit::LeadingPlacer place{width, isRightToLeft()};
    const double icon = S::iconSide * s;
    place(m_icon, (width - icon) / 2, S::iconTop * s, icon, icon);
    double y = (S::iconTop + S::iconSide + S::titleGap) * s;
    const double textWidth = std::max(0.0, width - 2 * S::textInset * s);
    const double titleHeight = labelHeight(m_title, textWidth);
    place(m_title, S::textInset * s, y, textWidth, titleHeight);
    y += titleHeight + S::tipsGap * s;
    const double tipsHeight = labelHeight(m_tips, textWidth);
    place(m_tips, S::textInset * s, y, textWidth, tipsHeight);
    y += tipsHeight + S::buttonGap * s;
    // Both buttons share this width and do not depend on their titles: at scale 1 a view 375 wide
    // gives 375 - 80 = 295.
    const double buttonWidth = std::max(0.0, width - 2 * S::buttonInset * s);
    place(m_main, S::buttonInset * s, y, buttonWidth, S::buttonHeight * s);
    y += (S::buttonHeight + S::secondGap) * s;
    if (m_second) place(m_second, S::buttonInset * s, y, buttonWidth, S::buttonHeight * s);
}

BVVerificationSucceedView::BVVerificationSucceedView(QWidget* parent) : BVVerificationResultView(Kind::succeeded, parent) {
    // Follows the switch while the view is up, so the button can vanish or return without the
    // state changing. Hiding it moves nothing else, as the button is the last item in this view.
    subscribeFor(mainButton(), BVUIConfigStore::shared().uiConfigClose().asObservable(),
                 [](kit::Button& button, bool closed) { button.setHidden(closed); });
    mainButton()->addAction(kit::ControlEvent::TouchUpInside, [this] {
        // Looked up at the tap, because during construction the view is not yet in a screen.
        // Without an owner or its navigation controller the tap does nothing.
        kit::ViewController* owner = owningViewController(this);
        if (owner && owner->navigationController())
            BVURLNavigator::shared().open(QStringLiteral("bv://account/deposit"), owner->navigationController());
    });
}

// Call once, before the other methods and before adding actions to the buttons. With
// leadsToDeposit the verified view already opens the deposit route, so a host that added its own
// action would have both run on one tap.
void BVVerificationStateScreen::build(kit::View* into, Verified verified) {
    reviewingView = new BVVerificationingView;
    failedView = new BVVerificationResultView(BVVerificationResultView::Kind::failed);
    succeedView = verified == Verified::leadsToDeposit ? new BVVerificationSucceedView
                                                       : new BVVerificationResultView(BVVerificationResultView::Kind::succeeded);
    for (kit::View* v : std::initializer_list<kit::View*>{reviewingView, failedView, succeedView}) into->addSubview(v);
}

// All three views get the same frame, hidden ones too, so a later switch needs no new frame. If
// the bar takes 88 of a height of 812, the area starts at 88 and is 724 high; a host shorter than
// the bar gives a height of zero.
void BVVerificationStateScreen::layout(const QRectF& bounds) {
    const double top = navigationBarTotalHeight();
    const QRectF area{0, top, bounds.width(), std::max(0.0, bounds.height() - top)};
    for (kit::View* v : std::initializer_list<kit::View*>{reviewingView, failedView, succeedView}) v->setFrame(area);
}

bool BVVerificationStateScreen::show(const QString& state) {
    // Tested before a view is touched: the three lines below would hide every view for an unknown
    // state and leave the screen blank.
    if (state != QLatin1String("0") && state != QLatin1String("1") && state != QLatin1String("2")) {
        BVConsole::print(QStringLiteral("未知的审核状态"));
        return false;
    }
    // Each view hides unless the state is its own, so exactly one remains: "2" hides the in-review
    // and verified views and shows the rejected one.
    reviewingView->setHidden(state != QLatin1String("0"));
    succeedView->setHidden(state != QLatin1String("1"));
    failedView->setHidden(state != QLatin1String("2"));
    return true;
}

// Works while the rejected view is hidden as well, so the reason may come before or after the
// state. Does not itself show the view.
void BVVerificationStateScreen::showReason(const QString& reason) {
    failedView->tipsLabel()->setText(reason);
    failedView->setNeedsLayout();
}

#include "moc_BVVerificationStateScreen.cpp"

/*
 * Shows a congratulation sheet with two buttons and plays an animation that lives outside the
 * sheet's own view. The sheet's height is worked out in longForm() from the same fonts and widths
 * that viewDidLoad() gives the labels, so the two must be changed together. The animation is made
 * on the first appearance, taken off the screen on each disappearance and deleted with the
 * controller. Both buttons dismiss the sheet, and only the continue button hands on the
 * completion.
 */
#include "positions/closing/BVClosePositionProfitViewController.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "positions/palette/PositionsPalette.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/lottie/LottieView.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Window.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QDebug>

namespace {

// Design lengths of the sheet, scaled to the screen width where used.
struct ProfitSheetStyle {
    double side = Design::sideInset; // the texts and the buttons from the sheet's sides
    double titleFont = Design::titleFont;
    double amountFont = 32;
    double tipFont = Design::bodyFont;
    double buttonFont = Design::bodyFont;
    double gap = 20;          // above the title, the amount and the tip
    double buttonsGap = 30;   // the first button under the tip
    double buttonGap = 2;     // between the buttons
    double buttonHeight = Design::buttonHeight;
    // The gaps take 3 * 20 + 30 + 2 = 92 of this, which leaves 98 for the two buttons and the
    // space beneath them. A change to a gap or to the button height needs a matching change here.
    double extra = 190;       // the sheet's height beyond its three texts
};
constexpr ProfitSheetStyle kProfitSheet;
constexpr double kProfitButtonCorner = 12;  // not scaled

// Keeps the 3:4 shape of 609 by 812: a screen 390 wide gives 390 * 812 / 609 = 520.
double celebrationHeight() { return screenWidth() * 812 / 609; }
} // namespace

BVClosePositionProfitViewController::BVClosePositionProfitViewController(QObject* parent) : kit::ViewController(parent) {}

BVClosePositionProfitViewController::~BVClosePositionProfitViewController() {
    // The animation is not left to the view tree: it sits in the window while shown and has no
    // superview after a disappearance. The QPointer is null if something else deleted it first, so
    // it is not deleted twice.
    if (m_loadingView) m_loadingView->deleteLater();
    qDebug().noquote() << "BVClosePositionProfitViewController deinit";
}

BVPanModalFormHeight BVClosePositionProfitViewController::longForm() const {
    const ProfitSheetStyle& s = kProfitSheet;
    // The same width as the constraints of the title and the tip; a different one would wrap the
    // texts at other places than on screen and give a wrong height.
    const double width = screenWidth() - scaledToWidth(2 * s.side);
    // Before viewDidLoad() the labels are null and count as 0, so a height asked for that early is
    // too small by the title and the tip.
    const double a = m_titleLabel ? wrappedTextHeight(m_titleLabel->text(), appFont(scaledToWidth(s.titleFont), kit::FontWeight::Medium), width) : 0;
    // Measured on a fixed short text, so the amount counts as one line whatever the label holds.
    const double b = wrappedTextHeight(QStringLiteral("0.00"), appFont(scaledToWidth(s.amountFont), kit::FontWeight::Semibold), width);
    const double c = m_tipLabel ? wrappedTextHeight(m_tipLabel->text(), appFont(scaledToWidth(s.tipFont)), width) : 0;
    return BVPanModalFormHeight::content(a + b + c + scaledToWidth(s.extra));
}

void BVClosePositionProfitViewController::viewDidLoad() {
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundElevatedAlt());
    const kit::ColorPicker primary = GlobalPicker::themeTextPrimary();
    const QColor blue = GlobalPicker::themeBlueColor();
    const ProfitSheetStyle& s = kProfitSheet;
    m_titleLabel = new kit::Label(sys::localized(QStringLiteral("恭喜您！您的真实交易收益到账了")));
    m_titleLabel->setFont(appFont(scaledToWidth(s.titleFont), kit::FontWeight::Medium));
    m_titleLabel->setTextAlignment(kit::TextAlignment::Center);
    // Zero lets the title wrap onto as many lines as it needs, which longForm() allows for by
    // measuring the wrapped text.
    m_titleLabel->setNumberOfLines(0);
    kit::themeTextColor(m_titleLabel, primary);
    m_subTitleLabel = new kit::Label(QStringLiteral("+ 0.43 USD"));
    m_subTitleLabel->setFont(appFont(scaledToWidth(s.amountFont), kit::FontWeight::Semibold));
    m_subTitleLabel->setTextColor(BVTradeColorManager::shared().selfUpColor());
    m_tipLabel = new kit::Label(sys::localized(QStringLiteral("您的收益已经安全到账！继续交易，轻松获取更多盈利！")));
    m_tipLabel->setFont(appFont(scaledToWidth(s.tipFont)));
    m_tipLabel->setTextAlignment(kit::TextAlignment::Center);
    m_tipLabel->setNumberOfLines(0);
    kit::themeTextColor(m_tipLabel, GlobalPicker::themePositionsSoftTitle());
    auto* check = new kit::Button(sys::localized(QStringLiteral("继续交易")));
    check->setBackgroundColor(blue);
    check->setCornerRadius(kProfitButtonCorner);
    check->setClipsToBounds(true);
    check->setTitleColor(GlobalPicker::textOnAccent());
    check->titleLabel()->setFont(appFont(scaledToWidth(s.buttonFont), kit::FontWeight::Medium));
    auto* later = new kit::Button(sys::localized(QStringLiteral("稍后")));
    later->setCornerRadius(kProfitButtonCorner);
    later->setClipsToBounds(true);
    later->setTitleColor(blue);
    later->titleLabel()->setFont(appFont(scaledToWidth(s.buttonFont)));
    // The views join the tree before any constraint is made, because the constraints refer to the
    // superview and to sibling views.
    for (kit::View* v : std::initializer_list<kit::View*>{m_titleLabel, m_subTitleLabel, m_tipLabel, check, later}) view()->addSubview(v);
    m_titleLabel->makeConstraints([&s](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(s.gap));
        make.centerX().equalToSuperview();
        make.width().equalTo(screenWidth() - scaledToWidth(2 * s.side));
    });
    // No width is set, so the amount takes its own width on one line, centred.
    m_subTitleLabel->makeConstraints([this, &s](kit::ConstraintMaker& make) {
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(scaledToWidth(s.gap));
        make.centerX().equalToSuperview();
    });
    m_tipLabel->makeConstraints([this, &s](kit::ConstraintMaker& make) {
        make.top().equalTo(m_subTitleLabel->anchors().bottom()).offset(scaledToWidth(s.gap));
        make.centerX().equalToSuperview();
        make.width().equalTo(screenWidth() - scaledToWidth(2 * s.side));
    });
    // The column is chained from the top, each view hanging on the one above, so a title that
    // wraps to two lines pushes the buttons down by one line.
    check->makeConstraints([this, &s](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(s.side));
        make.trailing().equalToSuperview().offset(-scaledToWidth(s.side));
        make.top().equalTo(m_tipLabel->anchors().bottom()).offset(scaledToWidth(s.buttonsGap));
        make.height().equalTo(scaledToWidth(s.buttonHeight));
    });
    later->makeConstraints([check, &s](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(s.side));
        make.trailing().equalToSuperview().offset(-scaledToWidth(s.side));
        make.top().equalTo(check->anchors().bottom()).offset(scaledToWidth(s.buttonGap));
        make.height().equalTo(scaledToWidth(s.buttonHeight));
    });
    // The button handlers hold the controller weakly and do nothing once it is gone.
    QPointer<BVClosePositionProfitViewController> weak(this);
    check->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->continueButtonAction();
    });
    later->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->cancelButtonAction();
    });
}

void BVClosePositionProfitViewController::continueButtonAction() {
    // Copied out first, because the controller may be gone when the dismissal calls back. The
    // inner lambda holds only the copy, and an empty completion is skipped.
    const auto done = completion;
    dismissPanModal(this, true, [done] {
        if (done) done();
    });
}

// Leaves `completion` uncalled, so the opener is not told of this way out.
void BVClosePositionProfitViewController::cancelButtonAction() { dismissPanModal(this, true); }

// The animation covers the top of the window while the sheet shows; taps pass through it.
void BVClosePositionProfitViewController::viewWillAppear(bool animated) {
    kit::ViewController::viewWillAppear(animated);
    // Made once and used again on later appearances, since a disappearance only detaches it. If it
    // was deleted in the meantime the QPointer is null and a new one is made.
    if (!m_loadingView) {
        m_loadingView = new kit::LottieView(QStringLiteral("position_profit"));
        m_loadingView->setLoopMode(kit::LottieLoopMode::Loop);
        m_loadingView->setUserInteractionEnabled(false);
    }
    const double height = celebrationHeight();
    if (kit::Window* window = kit::Window::keyWindow()) {
        // Put in the window and not in the sheet, so that it can cover the area above the sheet.
        window->addSubview(m_loadingView);
        m_loadingView->setFrame({0, 0, screenWidth(), height});
    } else {
        view()->addSubview(m_loadingView);
        // With no key window it goes into the sheet's own view, moved up by its full height so
        // that its lower edge meets the sheet's top: at 520 high it runs from -520 to 0.
        m_loadingView->setFrame({0, -height, screenWidth(), height});
    }
    // Raised on each appearance, as other views may have been added to the same parent since.
    m_loadingView->raise();
    m_loadingView->play();
}

void BVClosePositionProfitViewController::viewWillDisappear(bool animated) {
    kit::ViewController::viewWillDisappear(animated);
    // Null when the sheet never appeared or the animation was deleted elsewhere.
    if (!m_loadingView) return;
    m_loadingView->stop();
    // Without this the animation would stay in the window over the next screen, as the window does
    // not go away with the sheet.
    m_loadingView->removeFromSuperview();
}

#include "moc_BVClosePositionProfitViewController.cpp"

/*
 * Builds a question card with two stacked buttons and hides the alert when either is tapped. The
 * constructor styles the backdrop, the card, the heading and the buttons, but puts only the card
 * into the view; a subclass then makes its text lines and calls layOut once, which adds the rest
 * and hangs each view from the one before it. The chain runs from the card's top to its bottom, so
 * the content sets the card's height.
 */
#include "base/popup/BVStackedConfirmView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/alert/BVAlertView.h"
#include "base/display/ScreenMetrics.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/BackdropColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <utility>

namespace {

// Design lengths of the card, scaled to the screen width where used; the lines bring their own.
struct StackedConfirmStyle {
    double tabletWidth = 260;
    double phoneWidthInset = 60;  // the card's width short of the screen's on a phone
    double headingTop = 24;
    double headingFont = Design::subtitleFont;
    double buttonTop = 22;        // the confirm button under the last line
    double buttonInset = 22;      // the buttons from the card's sides
    double buttonHeight = 45;
};
constexpr StackedConfirmStyle kStackedConfirm{};

// Unscaled: the corner radii of the card and its buttons.
constexpr double kStackedConfirmCardRadius = 20;
constexpr double kStackedConfirmButtonRadius = 12;

} // namespace

BVStackedConfirmView::BVStackedConfirmView(double buttonFontSize, QWidget* parent) : kit::View(parent) {
    setBackgroundColor(GlobalPicker::backdropDeep());
    m_bgCoverView = new kit::View;
    kit::themeBackgroundColor(m_bgCoverView, GlobalPicker::themeBackgroundElevated());
    m_bgCoverView->setCornerRadius(kStackedConfirmCardRadius);
    m_bgCoverView->setClipsToBounds(true);
    addSubview(m_bgCoverView);

    m_heading = new kit::Label(sys::localized(QStringLiteral("温馨提示")));
    m_heading->setFont(appFont(scaledToWidth(kStackedConfirm.headingFont), kit::FontWeight::Medium));
    kit::themeTextColor(m_heading, GlobalPicker::themeTextPrimary());
    m_sureButton = new kit::Button(sys::localized(QStringLiteral("确定")));
    m_sureButton->setTitleColor(GlobalPicker::textOnAccent());
    m_sureButton->titleLabel()->setFont(appFont(scaledToWidth(buttonFontSize), kit::FontWeight::Medium));
    m_sureButton->setBackgroundColor(GlobalPicker::themeBlueColor());
    m_sureButton->setCornerRadius(kStackedConfirmButtonRadius);
    m_sureButton->setClipsToBounds(true);
    m_cancelButton = new kit::Button(sys::localized(QStringLiteral("取消")));
    m_cancelButton->setTitleColor(GlobalPicker::themeBlueColor());
    m_cancelButton->titleLabel()->setFont(appFont(scaledToWidth(buttonFontSize)));
    m_cancelButton->setCornerRadius(kStackedConfirmButtonRadius);
    // The taps go through the public action methods, so calling one of those from code does the
    // same as a tap.
    m_sureButton->addAction(kit::ControlEvent::TouchUpInside, [this] { sureButtonAction(); });
    m_cancelButton->addAction(kit::ControlEvent::TouchUpInside, [this] { cancelButtonAction(); });
}

// The returned label has no superview yet; layOut adds it to the card. Its width comes from the
// line's inset there, and with no line limit the height grows with the text.
kit::Label* BVStackedConfirmView::makeLine(const QString& text, double fontSize, kit::FontWeight weight) {
    auto* label = new kit::Label(text);
    label->setFont(appFont(scaledToWidth(fontSize), weight));
    label->setNumberOfLines(0);
    label->setTextAlignment(kit::TextAlignment::Center);
    return label;
}

void BVStackedConfirmView::layOut(std::initializer_list<Line> lines) {
    // All views join the card before any constraint is made, since the constraints below refer to
    // the superview and to sibling views.
    m_bgCoverView->addSubview(m_heading);
    for (const Line& line : lines) m_bgCoverView->addSubview(line.label);
    m_bgCoverView->addSubview(m_sureButton);
    m_bgCoverView->addSubview(m_cancelButton);

    m_bgCoverView->makeConstraints([](kit::ConstraintMaker& make) {
        make.center().equalToSuperview();
        // The phone inset is the total for both sides: at a scale of 1, a view 400 wide gives a
        // card of 340, with 30 free on each side because it is centred.
        if (isIPad()) make.width().equalTo(scaledToWidth(kStackedConfirm.tabletWidth));
        else make.width().equalToSuperview().offset(-scaledToWidth(kStackedConfirm.phoneWidthInset));
    });
    m_heading->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kStackedConfirm.headingTop));
        make.centerX().equalToSuperview();
    });
    // `above` is the view the next one hangs from. With an empty list it stays the heading, and
    // the confirm button follows that directly.
    kit::View* above = m_heading;
    for (const Line& line : lines) {
        // Captured by value, so this line keeps its own neighbour although `above` moves on
        // afterwards.
        line.label->makeConstraints([line, above](kit::ConstraintMaker& make) {
            make.leading().equalToSuperview().offset(scaledToWidth(line.inset));
            make.trailing().equalToSuperview().offset(-scaledToWidth(line.inset));
            make.top().equalTo(above->anchors().bottom()).offset(scaledToWidth(line.gap));
        });
        above = line.label;
    }
    double gap = scaledToWidth(kStackedConfirm.buttonTop);
    // The confirm button sits 22 (scaled) under the last line; then the gap becomes 0, so the
    // cancel button starts right where the confirm button ends.
    for (kit::Button* button : {m_sureButton, m_cancelButton}) {
        const bool last = button == m_cancelButton;
        button->makeConstraints([above, gap, last](kit::ConstraintMaker& make) {
            make.leading().equalToSuperview().offset(scaledToWidth(kStackedConfirm.buttonInset));
            make.trailing().equalToSuperview().offset(-scaledToWidth(kStackedConfirm.buttonInset));
            make.top().equalTo(above->anchors().bottom()).offset(gap);
            make.height().equalTo(scaledToWidth(kStackedConfirm.buttonHeight));
            // The card has no height constraint of its own. This one closes the chain, and without
            // it nothing would fix the card's bottom edge.
            if (last) make.bottom().equalToSuperview();
        });
        above = button;
        gap = 0;
    }
}

void BVStackedConfirmView::sureButtonAction() {
    // The callback moves into a local before the alert is hidden, so nothing after hideAlert reads
    // a member, and a second call finds sureBlock empty and runs nothing.
    const auto block = std::exchange(sureBlock, nullptr);
    BVAlertView::hideAlert();
    if (block) block();
}

void BVStackedConfirmView::cancelButtonAction() { BVAlertView::hideAlert(); }

#include "moc_BVStackedConfirmView.cpp"

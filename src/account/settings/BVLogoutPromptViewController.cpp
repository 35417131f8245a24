/*
 * Shows the logout question as a sheet with a confirm and a cancel button. The sheet's height is
 * computed from the wrapped explanation, while viewDidLoad creates the views once and applyMetrics
 * gives them fonts and constraints, again after each change of orientation. Both buttons close the
 * sheet, but only confirming runs the completion closure.
 */
#include "account/settings/BVLogoutPromptViewController.h"

#include "account/palette/AccountPalette.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Window.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

// Design lengths of the logout prompt.
struct LogoutPromptStyle {
    double side = 22;
    double titleTop = 22;
    double subTitleGap = 10;
    double buttonsGap = 22;
    double buttonHeight = Design::buttonHeight;
    // Stands for all but the explanation: title, gaps and both buttons. It is not derived from the
    // lengths above, so a change to one of them needs a matching change here.
    double fixedHeight = 172;
    double titleFont = Design::subtitleFont;
    double textFont = Design::bodyFont;
};
constexpr LogoutPromptStyle kPrompt;
constexpr double kLogoutPromptButtonRadius = 12;

// Both the label and sheetHeight take the text from here, so what is measured is what is shown.
QString logoutExplanation() { return sys::localized(QStringLiteral("退出后将无法收到Brissvale的消息提醒")); }

} // namespace

BVLogoutPromptViewController::BVLogoutPromptViewController() = default;
BVLogoutPromptViewController::~BVLogoutPromptViewController() = default;

// The width and font must match those applyMetrics gives the explanation, or the text wraps
// differently from the measure. At a scale of 1 on a 375 wide screen the text gets 375 - 44 = 331;
// if it wraps to a height of 33.4, the sheet is 34 + 172 = 206 high.
double BVLogoutPromptViewController::sheetHeight() const {
    const double width = screenWidth() - scaledToWidth(2 * kPrompt.side);
    return std::ceil(wrappedTextHeight(logoutExplanation(), appFont(scaledToWidth(kPrompt.textFont)), width)) +
           scaledToWidth(kPrompt.fixedHeight);
}

// Computed at each call and not cached, so it follows the current screen width and language.
BVPanModalFormHeight BVLogoutPromptViewController::longForm() const { return BVPanModalFormHeight::content(sheetHeight()); }

void BVLogoutPromptViewController::viewDidLoad() {
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundElevatedAlt());
    m_titleLabel = new kit::Label(sys::localized(QStringLiteral("您确定要退出登录吗")));
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextSheetTitle());
    m_subTitleLabel = new kit::Label(logoutExplanation());
    // Zero lifts the line limit; sheetHeight reserves room for the whole wrapped text.
    m_subTitleLabel->setNumberOfLines(0);
    m_subTitleLabel->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_subTitleLabel, GlobalPicker::themeTextSheetMessage());
    m_continueButton = new kit::Button(sys::localized(QStringLiteral("确定退出")));
    m_continueButton->setTitleColor(GlobalPicker::textOnAccent());
    m_continueButton->setBackgroundColor(GlobalPicker::themeBlueColor());
    m_cancelButton = new kit::Button(sys::localized(QStringLiteral("取消")));
    m_cancelButton->setTitleColor(GlobalPicker::themeBlueColor());
    m_cancelButton->setBackgroundColor(Qt::transparent);
    for (kit::Button* button : {m_continueButton, m_cancelButton}) {
        button->setCornerRadius(kLogoutPromptButtonRadius);
        button->setClipsToBounds(true);
    }
    for (kit::View* v : {static_cast<kit::View*>(m_titleLabel), static_cast<kit::View*>(m_subTitleLabel),
                         static_cast<kit::View*>(m_continueButton), static_cast<kit::View*>(m_cancelButton)})
        view()->addSubview(v);
    // Needs all four views in place, because the constraints refer to the superview and to each
    // other.
    applyMetrics();

    // The tap handlers hold a guarded pointer, so a tap delivered after the controller is gone
    // does nothing.
    QPointer<BVLogoutPromptViewController> weak(this);
    m_continueButton->tap().subscribe([weak](const rx::Unit&) {
        if (weak) weak->continueButtonAction();
    });
    m_cancelButton->tap().subscribe([weak](const rx::Unit&) {
        if (weak) weak->cancelButtonAction();
    });
    // Passing the controller as context makes Qt drop the connection when it is destroyed. Without
    // a key window the sizes from the call above simply stay.
    if (kit::Window* window = kit::Window::keyWindow())
        connect(window, &kit::Window::orientationChanged, this, [this](kit::Orientation) { applyMetrics(); });
}

// May run any number of times: remaking replaces the earlier constraints, where adding new ones
// would leave the old scaled lengths in conflict. The views form a chain from top to bottom, each
// placed under the one before, so a longer explanation pushes both buttons down.
void BVLogoutPromptViewController::applyMetrics() {
    m_titleLabel->setFont(appFont(scaledToWidth(kPrompt.titleFont), kit::FontWeight::Medium));
    m_subTitleLabel->setFont(appFont(scaledToWidth(kPrompt.textFont)));
    m_continueButton->titleLabel()->setFont(appFont(scaledToWidth(kPrompt.textFont), kit::FontWeight::Semibold));
    m_cancelButton->titleLabel()->setFont(appFont(scaledToWidth(kPrompt.textFont), kit::FontWeight::Semibold));
    // Centred with no side limits, so the title takes its natural width.
    m_titleLabel->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalToSuperview().offset(scaledToWidth(kPrompt.titleTop));
    });
    m_subTitleLabel->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kPrompt.side));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kPrompt.side));
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(scaledToWidth(kPrompt.subTitleGap));
    });
    m_continueButton->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kPrompt.side));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kPrompt.side));
        make.height().equalTo(scaledToWidth(kPrompt.buttonHeight));
        make.top().equalTo(m_subTitleLabel->anchors().bottom()).offset(scaledToWidth(kPrompt.buttonsGap));
    });
    // Shares the confirm button's edges and starts right at its bottom, with no gap.
    m_cancelButton->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().trailing().equalTo(m_continueButton);
        make.height().equalTo(scaledToWidth(kPrompt.buttonHeight));
        make.top().equalTo(m_continueButton->anchors().bottom());
    });
}

// The closure runs once the sheet has gone.
void BVLogoutPromptViewController::continueButtonAction() {
    // Copied before the dismissal, so the closure below needs nothing from the controller, which
    // may be gone by then.
    std::function<void()> confirmed = completion;
    dismissPanModal(this, true, [confirmed] {
        // With no completion set, confirming just closes the sheet.
        if (confirmed) confirmed();
    });
}

// Leaves the completion uncalled, so the caller is not told of a cancel through it.
void BVLogoutPromptViewController::cancelButtonAction() { dismissPanModal(this, true); }

#include "moc_BVLogoutPromptViewController.cpp"

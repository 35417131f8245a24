/*
 * Shows a title, a message and one button per action in a box centred on a dimmed view. present()
 * builds the view and gives it to the presenter; the constructor creates a button for each action,
 * and layoutSubviews() places everything by frames, measuring the texts first because the box's
 * height depends on them. m_buttons and m_actions run in parallel: index i in one belongs to index
 * i in the other.
 */
#include "base/popup/BVPromptAlertView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/alert/BVAlertView.h"
#include "base/display/ScreenMetrics.h"
#include "base/model/SubscribeFor.h"
#include "base/screen/OwningViewController.h"
#include "base/palette/BasePalette.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/theme/Theme.h"
#include "rx/Observable.h"
#include "foundation/palette/BackdropColors.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of the prompt's box, scaled to the screen width where used.
struct PromptAlertStyle {
    double boxWidth = 270;
    double padding = 20;       // around the texts, and between the message and the buttons
    double messageGap = 8;     // between the title and the message
    double buttonHeight = Design::buttonHeight;
    double cornerRadius = 14;
    double titleFont = 17;
    double messageFont = 13;
    double buttonFont = Design::subtitleFont;
};
constexpr PromptAlertStyle kPromptAlert{};

// Unscaled: the buttons' border width.
constexpr double kPromptAlertButtonBorder = 0.5;

} // namespace

BVPromptAlertView::BVPromptAlertView(const QString& title, const QString& message, std::vector<Action> actions,
                                     QWidget* parent)
    : kit::View(parent), m_box(new kit::View), m_titleLabel(new kit::Label(title)), m_messageLabel(new kit::Label(message)),
      m_actions(std::move(actions)) {
    setBackgroundColor(GlobalPicker::backdropPrompt());
    // The presenter pops the first subview: the box.
    addSubview(m_box);
    // The radius and the fonts are scaled here, at construction; layoutSubviews() sets frames
    // only.
    m_box->setCornerRadius(scaledToWidth(kPromptAlert.cornerRadius));
    m_box->setClipsToBounds(true);
    kit::themeBackgroundColor(m_box, GlobalPicker::themeBackgroundPrompt());
    m_titleLabel->setFont(appFont(scaledToWidth(kPromptAlert.titleFont), kit::FontWeight::Semibold));
    m_messageLabel->setFont(appFont(scaledToWidth(kPromptAlert.messageFont)));
    for (kit::Label* label : {m_titleLabel, m_messageLabel}) {
        label->setNumberOfLines(0);
        label->setTextAlignment(kit::TextAlignment::Center);
        kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
        m_box->addSubview(label);
    }
    for (size_t i = 0; i < m_actions.size(); ++i) {
        auto* button = new kit::Button(m_actions[i].title);
        // The style changes nothing but the font weight: a cancel action keeps its place in the
        // row and runs its handler like the others.
        const bool cancel = m_actions[i].style == Action::Style::Cancel;
        button->titleLabel()->setFont(appFont(scaledToWidth(kPromptAlert.buttonFont), cancel ? kit::FontWeight::Regular : kit::FontWeight::Semibold));
        button->setTitleColor(GlobalPicker::themeBlueColor());
        kit::themeBorderColor(button, GlobalPicker::themeBorderPrompt());
        button->setBorderWidth(kPromptAlertButtonBorder);
        m_box->addSubview(button);
        m_buttons.push_back(button);
        // The tap captures the index, not the action; it stays valid because m_actions is not
        // changed after construction.
        subscribeFor(this, button->tap(), [i](BVPromptAlertView& alert) {
            // Copied before hiding, since the alert may go away with the hide and take m_actions
            // along.
            const std::function<void()> handler = alert.m_actions[i].handler;
            BVAlertView::hideAlert();
            // An action may have no handler; its button then just closes the alert.
            if (handler) handler();
        });
    }
}

BVPromptAlertView::~BVPromptAlertView() = default;

bool BVPromptAlertView::present(const QString& title, const QString& message, std::vector<Action> actions) {
    // On false the actions are dropped and none of their handlers run.
    if (!topViewControllerOfKeyWindow()) return false;
    BVAlertView::showAlert(new BVPromptAlertView(title, message, std::move(actions)));
    return true;
}

void BVPromptAlertView::layoutSubviews() {
    const double w = scaledToWidth(kPromptAlert.boxWidth), pad = scaledToWidth(kPromptAlert.padding);
    const double textWidth = w - 2 * pad;
    // The width is fixed, 270 - 2 * 20 = 230 at scale 1, and 1e6 stands for unlimited height, so
    // long texts wrap and grow downwards.
    const double titleH = m_titleLabel->sizeThatFits(QSizeF(textWidth, 1e6)).height();
    const double messageH = m_messageLabel->sizeThatFits(QSizeF(textWidth, 1e6)).height();
    m_titleLabel->setFrame(QRectF(pad, pad, textWidth, titleH));
    m_messageLabel->setFrame(QRectF(pad, pad + titleH + scaledToWidth(kPromptAlert.messageGap), textWidth, messageH));
    const double buttonsTop = m_messageLabel->frame().bottom() + pad;
    const double bh = scaledToWidth(kPromptAlert.buttonHeight);
    // Buttons share the full box width without gaps: two get 135 each at scale 1, three get 90.
    // The empty case avoids a division by zero.
    const double bw = m_buttons.empty() ? 0 : w / double(m_buttons.size());
    for (size_t i = 0; i < m_buttons.size(); ++i) m_buttons[i]->setFrame(QRectF(i * bw, buttonsTop, bw, bh));
    // With a title 20 high and a message 32 high at scale 1, the message starts at 20 + 20 + 8 =
    // 48 and ends at 80, and the buttons start at 100. The box ends at the buttons' bottom, or at
    // 100 when there are none.
    const double h = buttonsTop + (m_buttons.empty() ? 0 : bh);
    const QRectF b = bounds();
    m_box->setFrame(QRectF(b.center().x() - w / 2, b.center().y() - h / 2, w, h));
}

#include "moc_BVPromptAlertView.cpp"

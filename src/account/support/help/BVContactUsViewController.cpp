/*
 * Lays out a fixed-height sheet of three stacked buttons and routes each tap through one closing
 * step, which dismisses the sheet and then runs the callback picked at the tap. The e-mail title
 * follows the stored address, whether that is set before or after the view loads.
 */
#include "account/support/help/BVContactUsViewController.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "base/sheet/BVPanModalFormHeight.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

// Design lengths of the contact sheet, scaled where they are used.
struct ContactSheetStyle {
    // A set value, not computed from the buttons: their column takes 20 + 3 × buttonHeight + 2 ×
    // 16 design units, so a change to a button length or another button calls for a new look at
    // this height.
    double sheetHeight = 200;
    double buttonTop = 20;
    double buttonInset = 30;
    double buttonHeight = Design::buttonHeight;
    double buttonGap = 16;
    double buttonFont = Design::subtitleFont;
};
constexpr ContactSheetStyle kContactSheet{};
// The buttons' corners, not scaled.
constexpr double kContactButtonCornerRadius = 12;

// The button comes back without a parent, and the caller must add it to a view. Unfilled, as for
// cancel, means that no background is set here.
kit::Button* contactButton(const QString& title, bool filled) {
    auto* button = new kit::Button;
    button->setTitle(title);
    button->setTitleColor(GlobalPicker::themeBlueColor());
    button->setCornerRadius(kContactButtonCornerRadius);
    button->setClipsToBounds(true);
    if (filled) kit::themeBackgroundColor(button, GlobalPicker::themeBackgroundElevated());
    return button;
}

// The address takes the place of "%@", so each translation must keep that marker for the address
// to appear. An empty address leaves just the label text.
QString emailTitle(const QString& address) { return sys::localized(QStringLiteral("客服邮箱: %@")).replace(QStringLiteral("%@"), address); }

} // namespace

BVContactUsViewController::BVContactUsViewController(QObject* parent) : kit::ViewController(parent) {}

BVContactUsViewController::~BVContactUsViewController() = default;

BVPanModalFormHeight BVContactUsViewController::longForm() const { return BVPanModalFormHeight::content(scaledToWidth(kContactSheet.sheetHeight)); }

void BVContactUsViewController::setSupportEmail(const QString& address) {
    m_supportEmail = address;
    // Before viewDidLoad there is no button yet; the stored address is then used when the button
    // is made.
    if (m_emailButton) m_emailButton->setTitle(emailTitle(address));
}

void BVContactUsViewController::viewDidLoad() {
    kit::ViewController::viewDidLoad();
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundEvaluation());
    m_onlineButton = contactButton(sys::localized(QStringLiteral("在线客服")), true);
    m_emailButton = contactButton(emailTitle(m_supportEmail), true);
    m_cancelButton = contactButton(sys::localized(QStringLiteral("取消")), false);
    for (kit::Button* button : {m_onlineButton, m_emailButton, m_cancelButton}) view()->addSubview(button);
    // The pointer turns null when the controller is destroyed, which makes a late tap harmless to
    // the handlers below.
    QPointer<BVContactUsViewController> self(this);
    m_onlineButton->addAction(kit::ControlEvent::TouchUpInside, [self] {
        // The callback is passed by value, so the dismissal works with its own copy and does not
        // need this controller's member afterwards.
        if (self) self->close(self->onlineCompletion);
    });
    m_emailButton->addAction(kit::ControlEvent::TouchUpInside, [self] {
        if (self) self->close(self->emailCompletion);
    });
    m_cancelButton->addAction(kit::ControlEvent::TouchUpInside, [self] {
        // An empty function closes the sheet with nothing to run after it.
        if (self) self->close({});
    });
}

void BVContactUsViewController::close(std::function<void()> then) {
    // The choice runs once the sheet has gone, so a pushed screen lands on the presenter's stack.
    dismissPanModal(this, true, [then] {
        if (then) then();
    });
}

// Each top is the one before plus height and gap: with a button height h, the tops are 20, 36 + h
// and 52 + 2h before scaling. The array order is therefore the order on screen.
void BVContactUsViewController::viewDidLayoutSubviews() {
    kit::ViewController::viewDidLayoutSubviews();
    const double width = view()->bounds().width();
    const auto& st = kContactSheet;
    const double side = scaledToWidth(st.buttonInset), height = scaledToWidth(st.buttonHeight), gap = scaledToWidth(st.buttonGap);
    double top = scaledToWidth(st.buttonTop);
    for (kit::Button* button : {m_onlineButton, m_emailButton, m_cancelButton}) {
        button->titleLabel()->setFont(appFont(scaledToWidth(st.buttonFont), kit::FontWeight::Medium));
        // A view narrower than the two side insets, such as one not sized yet, gives a width of 0
        // instead of a negative one.
        button->setFrame(QRectF(side, top, std::max(0.0, width - 2 * side), height));
        top += height + gap;
    }
}

#include "moc_BVContactUsViewController.cpp"

/*
 * Shows the one-click description on a phone with one button that closes the sheet. viewDidLoad()
 * creates the button; the base's layout pass then has it sized by its title and padding, and takes
 * back its top edge as the lower bound for the scroll.
 */
#include "trade/bottombar/BVOneClickAlertViewController.h"

#include "base/display/ScreenMetrics.h"
#include "base/text/AppFont.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"

BVOneClickAlertViewController::BVOneClickAlertViewController(QObject* parent) : BVOneClickSheetBase(142, parent) {}

void BVOneClickAlertViewController::viewDidLoad() {
    BVOneClickSheetBase::viewDidLoad();
    m_dismissButton = oneClickButton(QStringLiteral("知道了"), true, kit::FontWeight::Medium);
    m_dismissButton->setContentEdgeInsets({0, scaledToWidth(kOneClickSheet.buttonPadding), 0, scaledToWidth(kOneClickSheet.buttonPadding)});
    m_dismissButton->addAction(kit::ControlEvent::TouchUpInside, [this] { dismiss(true); });
    view()->addSubview(m_dismissButton);
}

BVOneClickSheetBase::Placement BVOneClickAlertViewController::placement(bool resized) const {
    // The title keeps its side of 16 after a resize; here it is the scroll that moves in, from 16
    // to 22.
    return resized ? Placement{16, 28, 22, 24} : Placement{16, 22, 16, 12};
}

void BVOneClickAlertViewController::applyButtonFonts() {
    m_dismissButton->titleLabel()->setFont(appFont(scaledToWidth(kOneClickSheet.buttonFont), kit::FontWeight::Medium));
    // The insets were computed at the old scale, so they are set again here, before
    // layoutButtons() measures the button in the same pass.
    m_dismissButton->setContentEdgeInsets({0, scaledToWidth(kOneClickSheet.buttonPadding), 0, scaledToWidth(kOneClickSheet.buttonPadding)});
}

double BVOneClickAlertViewController::layoutButtons(double width, double bottom) {
    const double height = scaledToWidth(kOneClickSheet.buttonHeight);
    const double buttonWidth = m_dismissButton->sizeThatFits({width, height}).width();
    m_dismissButton->setFrame({(width - buttonWidth) / 2, bottom - height, buttonWidth, height});
    return bottom - height;
}

#include "moc_BVOneClickAlertViewController.cpp"

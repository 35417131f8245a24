/*
 * Gives the confirmation sheet its phone look: a confirm button nearly as wide as the screen, and
 * beneath it a cancel button sized by its own title. The base builds the views and drives the
 * layout; when the screen width has changed it calls applyButtonFonts() first, then placement()
 * and layoutButtons(), so the insets measured here are already at the new scale.
 */
#include "trade/bottombar/BVOneClickAffirmAlertViewController.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"

BVOneClickAffirmAlertViewController::BVOneClickAffirmAlertViewController(QObject* parent) : BVOneClickAffirmSheetBase(186, parent) {}

// The phone's cancel button is as wide as its title and 60 on each side; the title is centred.
void BVOneClickAffirmAlertViewController::viewDidLoad() {
    BVOneClickAffirmSheetBase::viewDidLoad();
    titleLabel()->setTextAlignment(kit::TextAlignment::Center);
    m_cancelButton->setContentEdgeInsets({0, scaledToWidth(kOneClickSheet.buttonPadding), 0, scaledToWidth(kOneClickSheet.buttonPadding)});
}

BVOneClickSheetBase::Placement BVOneClickAffirmAlertViewController::placement(bool resized) const {
    // The fields run title side, title top, scroll side, buttons' bottom: after a resize the title
    // moves in from 16 to 22 while the scroll stays at 16.
    return resized ? Placement{22, 28, 16, 24} : Placement{16, 22, 16, 12};
}

// After a resize the confirm button's title is medium, as the other bottom buttons.
void BVOneClickAffirmAlertViewController::applyButtonFonts() {
    m_saveButton->titleLabel()->setFont(appFont(scaledToWidth(kOneClickSheet.buttonFont), kit::FontWeight::Medium));
    m_cancelButton->setContentEdgeInsets({0, scaledToWidth(kOneClickSheet.buttonPadding), 0, scaledToWidth(kOneClickSheet.buttonPadding)});
}

double BVOneClickAffirmAlertViewController::layoutButtons(double width, double bottom) {
    const double cancelHeight = scaledToWidth(kOneClickSheet.buttonHeight);
    const double cancelWidth = m_cancelButton->sizeThatFits({width, cancelHeight}).width();
    m_cancelButton->setFrame({(width - cancelWidth) / 2, bottom - cancelHeight, cancelWidth, cancelHeight});
    const double saveHeight = scaledToWidth(kOneClickSheet.saveHeight);
    // Taken from the screen, not from `width`: at a scale of 1 a 375-wide screen gives 331, which
    // leaves 22 on each side.
    const double saveWidth = screenWidth() - scaledToWidth(kOneClickSheet.saveInset);
    const double top = bottom - cancelHeight - saveHeight;
    m_saveButton->setFrame({(width - saveWidth) / 2, top, saveWidth, saveHeight});
    return top;
}

#include "moc_BVOneClickAffirmAlertViewController.cpp"

/*
 * Shows the one-click description on a tablet with a single button that closes the sheet, as wide
 * as the text column above it.
 */
#include "trade/bottombar/BVOneClickAlertIpadViewController.h"

#include "base/display/ScreenMetrics.h"
#include "kit/control/Button.h"

double BVOneClickAlertIpadViewController::contentWidth() const { return oneClickTabletColumn(); }

BVOneClickAlertIpadViewController::BVOneClickAlertIpadViewController(QObject* parent) : BVOneClickSheetBase(157, parent) {}

void BVOneClickAlertIpadViewController::viewDidLoad() {
    // The base call comes first so that the button is added after the scroll view; the button must
    // exist before the first layout pass, which sets its frame.
    BVOneClickSheetBase::viewDidLoad();
    m_dismissButton = oneClickButton(QStringLiteral("知道了"), true, kit::FontWeight::Medium);
    m_dismissButton->addAction(kit::ControlEvent::TouchUpInside, [this] { dismiss(true); });
    view()->addSubview(m_dismissButton);
}

double BVOneClickAlertIpadViewController::layoutButtons(double width, double bottom) {
    const double height = scaledToWidth(kOneClickSheet.buttonHeight);
    const double column = std::min(width, contentWidth());
    m_dismissButton->setFrame({(width - column) / 2, bottom - height, column, height});
    return bottom - height;
}

#include "moc_BVOneClickAlertIpadViewController.cpp"

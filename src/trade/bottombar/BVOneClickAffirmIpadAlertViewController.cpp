/*
 * Stacks the two confirmation buttons at the width of the tablet column, so that they line up with
 * the title and description, which the base centres by the same contentWidth().
 */
#include "trade/bottombar/BVOneClickAffirmIpadAlertViewController.h"

#include "base/display/ScreenMetrics.h"
#include "kit/control/Button.h"

double BVOneClickAffirmIpadAlertViewController::contentWidth() const { return oneClickTabletColumn(); }

BVOneClickAffirmIpadAlertViewController::BVOneClickAffirmIpadAlertViewController(QObject* parent)
    : BVOneClickAffirmSheetBase(202, parent) {}

double BVOneClickAffirmIpadAlertViewController::layoutButtons(double width, double bottom) {
    // The same clamp as in the base: a view of 500 with a column of 568 gets buttons 500 wide at x
    // = 0, not at a negative x.
    const double column = std::min(width, contentWidth());
    const double cancelHeight = scaledToWidth(kOneClickSheet.buttonHeight);
    m_cancelButton->setFrame({(width - column) / 2, bottom - cancelHeight, column, cancelHeight});
    const double saveHeight = scaledToWidth(kOneClickSheet.saveHeight);
    const double top = bottom - cancelHeight - saveHeight;
    m_saveButton->setFrame({(width - column) / 2, top, column, saveHeight});
    return top;
}

#include "moc_BVOneClickAffirmIpadAlertViewController.cpp"

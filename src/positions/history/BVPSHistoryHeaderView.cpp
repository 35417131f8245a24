#include "positions/history/BVPSHistoryHeaderView.h"

#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "kit/control/Button.h"
#include "kit/theme/Theme.h"

namespace {
double historyBarScaled(double v) { return scaledToWidth(v); }
} // namespace

BVPSHistoryHeaderView::BVPSHistoryHeaderView(QWidget* parent) : BVRecordTimeOrderBar(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    setClipsToBounds(true);
    setCornerRadius(12);
}

void BVPSHistoryHeaderView::layoutSubviews() {
    const double width = bounds().width();
    const double buttonWidth = (screenWidth() - historyBarScaled(48)) / 3;
    const bool rtl = isInterfaceRightToLeft();
    const double lead = historyBarScaled(24) - historyBarScaled(16);  // the bar sits 16 in from the screen
    const double timeX = rtl ? width - lead - buttonWidth : lead;
    const double breedX = rtl ? lead : width - lead - buttonWidth;
    m_timeButton->setFrame({timeX, 0, buttonWidth, bounds().height()});
    m_orderButton->setFrame({(width - buttonWidth) / 2, 0, buttonWidth, bounds().height()});
    m_breedButton->setFrame({breedX, 0, buttonWidth, bounds().height()});
}

#include "moc_BVPSHistoryHeaderView.cpp"

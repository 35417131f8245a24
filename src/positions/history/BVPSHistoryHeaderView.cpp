#include "positions/history/BVPSHistoryHeaderView.h"

#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/palette/SurfaceColors.h"
#include "kit/control/Button.h"
#include "kit/theme/Theme.h"

#include <algorithm>

namespace {

// Design lengths of the history filter bar's buttons, scaled to the screen width where used.
struct HistoryBarStyle {
    double buttonsShortfall = 48;  // the three buttons together short of the screen's width
    double buttonInset = 24;       // the outer buttons from the bar's sides
};
constexpr HistoryBarStyle kHistoryBar{};

// Unscaled: the bar's corner radius.
constexpr double kHistoryBarRadius = 12;

} // namespace

BVPSHistoryHeaderView::BVPSHistoryHeaderView(QWidget* parent) : BVRecordTimeOrderBar(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    setClipsToBounds(true);
    setCornerRadius(kHistoryBarRadius);
}

// Three equal buttons: the date range from the leading edge, the instrument to the trailing edge
// and the orders centred; the outer two keep their titles at the bar's ends. Where they overlap,
// the order button lies over the date range and under the instrument.
void BVPSHistoryHeaderView::layoutSubviews() {
    const double width = bounds().width();
    const double buttonWidth = (screenWidth() - scaledToWidth(kHistoryBar.buttonsShortfall)) / 3;
    const bool rtl = isInterfaceRightToLeft();
    const double lead = scaledToWidth(kHistoryBar.buttonInset);
    const double timeX = rtl ? width - lead - buttonWidth : lead;
    const double breedX = rtl ? lead : width - lead - buttonWidth;
    m_timeButton->setFrame({timeX, 0, buttonWidth, bounds().height()});
    m_orderButton->setFrame({(width - buttonWidth) / 2, 0, buttonWidth, bounds().height()});
    m_breedButton->setFrame({breedX, 0, buttonWidth, bounds().height()});
    alignButtonContent(m_timeButton, !rtl);
    alignButtonContent(m_breedButton, rtl);
}

#include "moc_BVPSHistoryHeaderView.cpp"

#include "positions/history/BVPSHistoryHeaderView.h"

#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "kit/control/Button.h"
#include "kit/theme/Theme.h"

namespace {

// Design lengths of the history filter bar's buttons, scaled to the screen width where used.
struct HistoryBarStyle {
    double buttonsShortfall = 48;  // the three buttons together short of the screen's width
    double buttonInset = 24;       // the outer buttons from the screen's sides
    double barInset = 16;          // the bar from the screen's sides
};
constexpr HistoryBarStyle kHistoryBar{};

// Unscaled: the bar's corner radius.
constexpr double kHistoryBarRadius = 12;

double historyBarScaled(double v) { return scaledToWidth(v); }

} // namespace

BVPSHistoryHeaderView::BVPSHistoryHeaderView(QWidget* parent) : BVRecordTimeOrderBar(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    setClipsToBounds(true);
    setCornerRadius(kHistoryBarRadius);
}

void BVPSHistoryHeaderView::layoutSubviews() {
    const double width = bounds().width();
    const double buttonWidth = (screenWidth() - historyBarScaled(kHistoryBar.buttonsShortfall)) / 3;
    const bool rtl = isInterfaceRightToLeft();
    const double lead = historyBarScaled(kHistoryBar.buttonInset) - historyBarScaled(kHistoryBar.barInset);
    const double timeX = rtl ? width - lead - buttonWidth : lead;
    const double breedX = rtl ? lead : width - lead - buttonWidth;
    m_timeButton->setFrame({timeX, 0, buttonWidth, bounds().height()});
    m_orderButton->setFrame({(width - buttonWidth) / 2, 0, buttonWidth, bounds().height()});
    m_breedButton->setFrame({breedX, 0, buttonWidth, bounds().height()});
}

#include "moc_BVPSHistoryHeaderView.cpp"

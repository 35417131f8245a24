#include "positions/history/BVPSHistoryHeaderView.h"

#include "base/RightToLeft.h"
#include "base/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "kit/control/Button.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"

namespace {
double historyBarScaled(double v) { return scaledToWidth(v); }
} // namespace

BVPSHistoryHeaderView::BVPSHistoryHeaderView(QWidget* parent) : BVRecordFilterBar(true, parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    setClipsToBounds(true);
    setCornerRadius(12);
    m_timeButton = addFilterButton(QStringLiteral("近三个月"));
    m_orderButton = addFilterButton(QStringLiteral("订单"));
    m_breedButton = addFilterButton(QStringLiteral("品种"));
}

void BVPSHistoryHeaderView::filterButtonTapped(int index, bool animated) {
    if (!delegate) return;
    if (index == 0) delegate->historyHeaderTimeTapped(animated);
    else if (index == 1) delegate->historyHeaderOrderTapped(animated);
    else delegate->historyHeaderBreedTapped(animated);
}

void BVPSHistoryHeaderView::setBreedTitle(bool selected, const QString& title) {
    m_breedButton->setTitle(title.isEmpty() ? sys::localized(QStringLiteral("品种")) : title);
    m_breedButton->setSelected(selected);
    isOpen = false;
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

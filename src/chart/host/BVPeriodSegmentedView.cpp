#include "chart/host/BVPeriodSegmentedView.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "chart/host/BVKLinePeriods.h"
#include "chart/palette/ChartPalette.h"
#include "foundation/GlobalPicker.h"
#include "foundation/keys/BVNotificationName.h"
#include "kit/control/SegmentedControl.h"
#include "kit/layout/ConstraintMaker.h"
#include "rx/Rx.h"
#include "sys/NotificationCenter.h"

#include <QPointer>

namespace {

// Design lengths of the period bar, scaled to the screen width where used.
struct PeriodBarStyle {
    double titleFont = 12;
    double leadingInset = 16;
};
constexpr PeriodBarStyle kPeriodBar{};

// Unscaled: the corners of the pill behind the chosen period. The control rounds its pill 2 less
// than its own corners.
constexpr double kPeriodPillRadius = 4;
constexpr double kPeriodPillInset = 2;

} // namespace

BVPeriodSegmentedView::BVPeriodSegmentedView(const kit::ColorPicker& background, QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, background);
    m_segmentedView = new kit::SegmentedControl(BVKLinePeriods::makePeriodTitleDataSource());
    m_segmentedView->setFont(appFont(scaledToWidth(kPeriodBar.titleFont), kit::FontWeight::Medium));
    m_segmentedView->setFont(appFont(scaledToWidth(kPeriodBar.titleFont), kit::FontWeight::Medium), true);
    m_segmentedView->setCornerRadius(kPeriodPillRadius + kPeriodPillInset);
    kit::Theme::bind(m_segmentedView, QStringLiteral("periodColors"), [control = m_segmentedView](int theme) {
        control->setTitleColor(GlobalPicker::themePeriodTitleIdle().at(theme));
        control->setTitleColor(GlobalPicker::themeTextStrong().at(theme), true);
        control->setSelectedSegmentTintColor(GlobalPicker::themePeriodPill().at(theme));
        control->setBackgroundColor(Qt::transparent);
    });
    addSubview(m_segmentedView);
    m_segmentedView->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().bottom().trailing().equalToSuperview();
        make.leading().equalToSuperview().offset(scaledToWidth(kPeriodBar.leadingInset));
    });
    showStoredIndex();
    // A tap chooses; the index shown at opening is not announced again.
    m_segmentedView->selectedIndex()
        .skip(1)
        .subscribe([](int index) { BVKLinePeriods::selectPeriod(index, BVNotificationName::kLineTimePeriod); })
        .disposed(m_bag);
    QPointer<BVPeriodSegmentedView> weak(this);
    sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::landscapeKLineTimePeriod, [weak](const sys::Notification&) {
        if (weak) weak->showStoredIndex();
    }, m_bag);
}

void BVPeriodSegmentedView::showStoredIndex() {
    m_segmentedView->setSelectedSegmentIndex(BVKLinePeriods::storedTabIndex().value_or(-1));
}

#include "moc_BVPeriodSegmentedView.cpp"

/*
 * Shows the stored chart period on a segmented control and turns taps into an app-wide choice. A
 * tap goes through the control's index stream to slideTo, which moves the pill, and then to
 * BVKLinePeriods::selectPeriod, which stores and announces it. A choice on the landscape screen
 * comes back as a notification, and showStoredIndex then puts the pill in place without a slide.
 * m_shownIndex holds the tab last shown, or -1 for none, and gives the next slide its starting
 * point.
 */
#include "chart/host/BVPeriodSegmentedView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "chart/host/BVKLinePeriods.h"
#include "chart/palette/ChartPalette.h"
#include "kit/anim/Animate.h"
#include "kit/anim/PropertyAnimator.h"
#include "kit/control/SegmentedControl.h"
#include "kit/layout/ConstraintMaker.h"
#include "rx/Rx.h"
#include "sys/NotificationCenter.h"
#include "foundation/palette/TextColors.h"
#include "chart/keys/BVChartNotificationNames.h"

#include <QPointer>

namespace {

// Design lengths of the period bar, scaled to the screen width where used.
struct PeriodBarStyle {
    double titleFont = Design::captionFont;
    double leadingInset = 16;
};
constexpr PeriodBarStyle kPeriodBar{};
constexpr double kPeriodPillRadius = 4;  // not scaled
constexpr double kPeriodSlideSeconds = 0.3;

} // namespace

BVPeriodSegmentedView::BVPeriodSegmentedView(const kit::ColorPicker& background, QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, background);
    m_segmentedView = new kit::SegmentedControl(BVKLinePeriods::makePeriodTitleDataSource());
    m_segmentedView->setFont(appFont(scaledToWidth(kPeriodBar.titleFont), kit::FontWeight::Medium));
    // The selected title gets the same font as the others, so selection changes colour but not
    // text size.
    m_segmentedView->setFont(appFont(scaledToWidth(kPeriodBar.titleFont), kit::FontWeight::Medium), true);
    m_segmentedView->setFlatSelection(kPeriodPillRadius);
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
    // Must come before the subscription, whose skipped first value is then the stored tab.
    showStoredIndex();
    // A tap chooses; the index shown at opening is not announced again.
    QPointer<BVPeriodSegmentedView> weak(this);
    m_segmentedView->selectedIndex()
        .skip(1)
        .subscribe([weak](int index) {
            if (weak) weak->slideTo(index);
            BVKLinePeriods::selectPeriod(index, BVNotificationName::kLineTimePeriod, QVariant::fromValue<QObject*>(weak.data()));
        })
        .disposed(m_bag);
    // Both handlers hold the view weakly and end with m_bag.
    sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::landscapeKLineTimePeriod, [weak](const sys::Notification&) {
        if (weak) weak->showStoredIndex();
    }, m_bag);
}

void BVPeriodSegmentedView::showStoredIndex() {
    // A slide still running would otherwise go on moving the pill after it has been placed.
    kit::anim::cancel(m_segmentedView, QStringLiteral("periodSlide"));
    m_shownIndex = BVKLinePeriods::storedTabIndex().value_or(-1);
    m_segmentedView->setSelectedSegmentIndex(m_shownIndex);
}

// A tap during a slide starts from where the pill is now. If it is at 2.0 on its way from 0 to 4
// and tab 1 is tapped, it runs from 2.0 to 1 and does not jump to 4 first.
void BVPeriodSegmentedView::slideTo(int index) {
    const double from = m_segmentedView->selectionPosition() >= 0 && kit::anim::isAnimating(m_segmentedView, QStringLiteral("periodSlide"))
                            ? m_segmentedView->selectionPosition()
                            : double(m_shownIndex);
    m_shownIndex = index;
    // With no tab shown before there is no place to slide from, and with an equal start there is
    // no distance.
    if (from < 0 || from == index) return;
    kit::SegmentedControl* control = m_segmentedView;
    // Puts the pill at its starting point before the animation begins.
    control->setSelectionPosition(from);
    kit::animate(kPeriodSlideSeconds, [control, from, index] {
        kit::anim::animateValue(
            control, QStringLiteral("periodSlide"), from, double(index),
            [control](const QVariant& at) { control->setSelectionPosition(at.toDouble()); },
            [control, index](bool finished) {
                // An interrupted slide must not select its target, as a newer choice may already
                // be shown.
                if (finished) control->setSelectedSegmentIndex(index);
            });
    });
}

#include "moc_BVPeriodSegmentedView.cpp"

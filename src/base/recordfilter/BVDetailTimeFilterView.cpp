/*
 * Joins the preset grid, the custom days and the two buttons to one view model. The children's
 * callbacks change the model's pending range, and refresh() writes it back to the views.
 * Confirming puts the range in force and passes it out through the two callbacks. When the panel
 * has closed, didHide() brings the model and the views back to the range in force.
 */
#include "base/recordfilter/BVDetailTimeFilterView.h"

#include "base/display/ScreenMetrics.h"
#include "base/recordfilter/BVRecordFilterViews.h"
#include "foundation/device/BVClock.h"
#include "kit/anim/Animate.h"
#include "kit/control/Button.h"

#include <QPointer>

namespace {

// Design lengths of the time filter panel, scaled to the screen width where used.
struct TimeFilterPanelStyle {
    double contentHeight = 274;      // with the custom days' picker closed
    double pickerHeight = 216;       // what opening the picker adds
    double presetGridHeight = 128;
    double customDaysGap = 16;       // between the presets and the custom days
    double buttonBarHeight = 44;     // along the panel's bottom
};
constexpr TimeFilterPanelStyle kTimeFilterPanel{};
} // namespace

BVDetailTimeFilterView::BVDetailTimeFilterView(QWidget* parent)
    : BVRecordFilterState(QStringLiteral("Time"), scaledToWidth(kTimeFilterPanel.contentHeight), parent), clock(BVClock::app()),
      m_diyHeight(BVDetailTimeDIYView::closedHeight()) {
    m_selectView = new BVDetailTimeSelectView;
    m_diyView = new BVDetailTimeDIYView;
    m_diyView->delegate = this;
    m_diyView->setMinDate(QDate(2000, 1, 1));
    m_affirmView = new BVDetailTimeAffirmView;
    for (kit::View* view : std::initializer_list<kit::View*>{m_selectView, m_diyView, m_affirmView}) contentView()->addSubview(view);
    m_selectView->selectIndex = [this](int, int option) {
        m_model.selectPreset(option);
        refresh();
    };
    // Picked days update only the grid, whose highlight goes as the range turns custom. A full
    // refresh() would show the start day again and so close the picker in use.
    m_diyView->startTimeChange = [this](const QDate& day) {
        m_model.setStartDay(day, clock->now());
        m_selectView->setGroups(m_model.dataSource());
    };
    m_diyView->endTimeChange = [this](const QDate& day) {
        m_model.setEndDay(day, clock->now());
        m_selectView->setGroups(m_model.dataSource());
    };
    m_affirmView->resetButton()->addAction(kit::ControlEvent::TouchUpInside, [this] {
        m_model.reset();
        refresh();
    });
    QPointer<BVDetailTimeFilterView> weak(this);
    m_affirmView->sureButton()->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (!weak) return;
        // Confirmed before `hideSelf` runs, since a hide without animation calls didHide() at
        // once, and recover() would then drop a range still pending. The local copy also outlives
        // the panel, which the callback may destroy; hence the second check of `weak`.
        const BVDetailTimeRange range = weak->m_model.confirm();
        if (weak->hideSelf) weak->hideSelf(range.title());
        if (weak && weak->timeConfig) weak->timeConfig(range);
    });
    refresh();
}

// The grid and the custom days show the pending range; a shown start closes an open day picker.
void BVDetailTimeFilterView::refresh() {
    m_selectView->setGroups(m_model.dataSource());
    // One moment serves both the resolved days and the latest day, so they cannot disagree around
    // midnight.
    const QDateTime moment = clock->now();
    const auto [first, last] = m_model.shownDays(moment);
    m_diyView->setMaxDate(moment.date());
    m_diyView->setEndDate(last);
    m_diyView->setStartDate(first);
}

void BVDetailTimeFilterView::diyStateChanged(bool isOpen, double height) {
    const double picker = scaledToWidth(kTimeFilterPanel.pickerHeight);
    // Adds or takes off a fixed amount, so open and close calls must alternate or the height
    // drifts. In design lengths 274 grows to 490 and returns to 274.
    setContentHeight(contentHeight() + (isOpen ? picker : -picker));
    m_diyHeight = height;
    kit::animate(0.3, [this] { layoutIfNeeded(); });
}

void BVDetailTimeFilterView::backdropTapped() {
    if (hideSelf) hideSelf(QString());
}

void BVDetailTimeFilterView::didHide() {
    m_model.recover();
    refresh();
}

void BVDetailTimeFilterView::layoutSubviews() {
    BVRecordFilterState::layoutSubviews();
    const double width = contentView()->bounds().width();
    m_selectView->setFrame({0, 0, width, scaledToWidth(kTimeFilterPanel.presetGridHeight)});
    m_diyView->setFrame({0, scaledToWidth(kTimeFilterPanel.presetGridHeight + kTimeFilterPanel.customDaysGap), width, m_diyHeight});
    // Measured up from the content's bottom, so the buttons move down as the picker opens: from
    // 230 to 446 in design lengths.
    m_affirmView->setFrame({0, contentHeight() - scaledToWidth(kTimeFilterPanel.buttonBarHeight), width, scaledToWidth(kTimeFilterPanel.buttonBarHeight)});
}

#include "moc_BVDetailTimeFilterView.cpp"

#include "positions/history/BVPSHistoryFilterViews.h"

#include "base/AppFont.h"
#include "base/RightToLeft.h"
#include "base/ScreenMetrics.h"
#include "base/recordfilter/BVRecordFilterViews.h"
#include "foundation/BVClock.h"
#include "foundation/GlobalPicker.h"
#include "kit/Label.h"
#include "kit/anim/Animate.h"
#include "kit/control/Button.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"

#include <QPointer>

namespace {
double historyPanelScaled(double v) { return scaledToWidth(v); }
} // namespace

BVPSHistoryOrderFilterView::BVPSHistoryOrderFilterView(QWidget* parent)
    : BVRecordFilterPanel(QStringLiteral("Order"), historyPanelScaled(226), parent) {
    m_selectView = new BVRecordFilterOptionGrid(3);
    m_buttonView = new BVRecordFilterButtonBar;
    contentView()->addSubview(m_selectView);
    contentView()->addSubview(m_buttonView);
    m_selectView->selectIndex = [this](int group, int option) {
        m_model.select(group, option);
        refresh();
    };
    m_buttonView->resetButton()->addAction(kit::ControlEvent::TouchUpInside, [this] {
        m_model.reset();
        refresh();
    });
    QPointer<BVPSHistoryOrderFilterView> weak(this);
    m_buttonView->sureButton()->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (!weak) return;
        const BVPSHistoryOrderChoice choice = weak->m_model.confirm();
        if (weak->hideSelf) weak->hideSelf(choice.title);
        if (weak && weak->orderConfig) weak->orderConfig(choice.status, choice.side);
    });
    refresh();
}

void BVPSHistoryOrderFilterView::refresh() { m_selectView->setGroups(m_model.dataSource()); }

void BVPSHistoryOrderFilterView::backdropTapped() {
    if (hideSelf) hideSelf(QString());
}

void BVPSHistoryOrderFilterView::didHide() {
    m_model.recover();
    refresh();
}

void BVPSHistoryOrderFilterView::layoutSubviews() {
    BVRecordFilterPanel::layoutSubviews();
    const double width = contentView()->bounds().width();
    m_selectView->setFrame({0, historyPanelScaled(8), width, historyPanelScaled(172)});
    m_buttonView->setFrame({0, contentHeight() - historyPanelScaled(44), width, historyPanelScaled(44)});
}

BVPSHistoryTimeFilterView::BVPSHistoryTimeFilterView(QWidget* parent)
    : BVRecordFilterPanel(QStringLiteral("Time"), historyPanelScaled(274), parent), clock(BVClock::app()),
      m_diyHeight(BVDetailTimeDIYView::closedHeight()) {
    m_selectView = new BVRecordFilterOptionGrid(2);
    m_diyView = new BVDetailTimeDIYView;
    m_diyView->delegate = this;
    m_diyView->setMinDate(QDate(2000, 1, 1));
    m_affirmView = new BVRecordFilterButtonBar;
    for (kit::View* view : std::initializer_list<kit::View*>{m_selectView, m_diyView, m_affirmView}) contentView()->addSubview(view);
    m_selectView->selectIndex = [this](int, int option) {
        m_model.selectPreset(option);
        refresh();
    };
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
    QPointer<BVPSHistoryTimeFilterView> weak(this);
    m_affirmView->sureButton()->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (!weak) return;
        const BVPSHistoryRange range = weak->m_model.confirm();
        if (weak->hideSelf) weak->hideSelf(range.title());
        if (weak && weak->timeConfig) weak->timeConfig(range);
    });
    refresh();
}

// The grid and the custom days show the pending range; a shown start closes an open day picker.
void BVPSHistoryTimeFilterView::refresh() {
    m_selectView->setGroups(m_model.dataSource());
    const QDateTime moment = clock->now();
    const auto [first, last] = m_model.shownDays(moment);
    m_diyView->setMaxDate(moment.date());
    m_diyView->setEndDate(last);
    m_diyView->setStartDate(first);
}

void BVPSHistoryTimeFilterView::diyStateChanged(bool isOpen, double height) {
    const double picker = historyPanelScaled(216);
    setContentHeight(contentHeight() + (isOpen ? picker : -picker));
    m_diyHeight = height;
    kit::animate(0.3, [this] { layoutIfNeeded(); });
}

void BVPSHistoryTimeFilterView::backdropTapped() {
    if (hideSelf) hideSelf(QString());
}

void BVPSHistoryTimeFilterView::didHide() {
    m_model.recover();
    refresh();
}

void BVPSHistoryTimeFilterView::layoutSubviews() {
    BVRecordFilterPanel::layoutSubviews();
    const double width = contentView()->bounds().width();
    m_selectView->setFrame({0, 0, width, historyPanelScaled(128)});
    m_diyView->setFrame({0, historyPanelScaled(128 + 16), width, m_diyHeight});
    m_affirmView->setFrame({0, contentHeight() - historyPanelScaled(44), width, historyPanelScaled(44)});
}

#include "moc_BVPSHistoryFilterViews.cpp"

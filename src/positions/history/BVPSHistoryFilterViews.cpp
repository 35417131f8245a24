#include "positions/history/BVPSHistoryFilterViews.h"

#include "base/AppFont.h"
#include "base/RightToLeft.h"
#include "base/ScreenMetrics.h"
#include "base/recordfilter/BVRecordFilterViews.h"
#include "foundation/GlobalPicker.h"
#include "kit/Label.h"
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
    : BVRecordFilterPanel(QStringLiteral("Time"), historyPanelScaled(274), parent) {
    m_selectView = new BVRecordFilterOptionGrid(2);
    m_diyTitleLabel = new kit::Label(sys::localized(QStringLiteral("自定义")));
    m_diyTitleLabel->setFont(appFont(historyPanelScaled(13), kit::FontWeight::Medium));
    kit::themeTextColor(m_diyTitleLabel, GlobalPicker::themeTextPrimary());
    m_daysLabel = new kit::Label;
    m_daysLabel->setFont(appFont(historyPanelScaled(13)));
    m_daysLabel->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_daysLabel, GlobalPicker::themeTextPrimary().withAlpha(0.7));
    kit::themeBackgroundColor(m_daysLabel, GlobalPicker::themeTextPrimary().withAlpha(0.05));
    m_daysLabel->setCornerRadius(historyPanelScaled(6));
    m_daysLabel->setClipsToBounds(true);
    m_affirmView = new BVRecordFilterButtonBar;
    for (kit::View* view : std::initializer_list<kit::View*>{m_selectView, m_diyTitleLabel, m_daysLabel, m_affirmView})
        contentView()->addSubview(view);
    m_selectView->selectIndex = [this](int, int option) {
        m_model.selectPreset(option);
        refresh();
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

void BVPSHistoryTimeFilterView::refresh() {
    m_selectView->setGroups(m_model.dataSource());
    const auto [first, last] = m_model.shownDays(now());
    const QString format = QStringLiteral("dd-MM-yyyy");
    m_daysLabel->setText(first.toString(format) + QStringLiteral("  —  ") + last.toString(format));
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
    const bool rtl = isInterfaceRightToLeft();
    m_diyTitleLabel->setTextAlignment(rtl ? kit::TextAlignment::Right : kit::TextAlignment::Left);
    m_diyTitleLabel->setFrame({historyPanelScaled(16), historyPanelScaled(144), width - historyPanelScaled(32), historyPanelScaled(26)});
    m_daysLabel->setFrame({historyPanelScaled(16), historyPanelScaled(174), width - historyPanelScaled(32), historyPanelScaled(32)});
    m_affirmView->setFrame({0, contentHeight() - historyPanelScaled(44), width, historyPanelScaled(44)});
}

#include "moc_BVPSHistoryFilterViews.cpp"

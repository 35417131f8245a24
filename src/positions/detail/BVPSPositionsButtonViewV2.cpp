#include "positions/detail/BVPSPositionsButtonViewV2.h"

#include "base/AppFont.h"
#include "base/ScreenMetrics.h"
#include "foundation/BVGlobalDataManager.h"
#include "foundation/BVNotificationName.h"
#include "foundation/BVUserDefaultsKey.h"
#include "kit/control/SegmentedControl.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"

#include <QPointer>

const std::vector<BVPeriodItem>& periodItems() {
    static const std::vector<BVPeriodItem> items{{"分时", "1m", 1, 1},    {"5分", "5m", 5, 2},  {"15分", "15m", 15, 3},
                                                 {"30分", "30m", 30, 4}, {"1时", "1h", 60, 5}, {"日", "1d", 1440, 6},
                                                 {"1分", "1m", 1, 7}};
    return items;
}

QStringList makePeriodTitleDataSource() {
    QStringList titles;
    for (const BVPeriodItem& item : periodItems()) titles.append(sys::localized(QString::fromUtf8(item.title)));
    return titles;
}

void selectChartPeriod(int i) {
    if (i < 0 || i >= int(periodItems().size())) return;
    const BVPeriodItem& item = periodItems().at(size_t(i));
    BVUserDefaults::set(QString::fromLatin1(item.period), BVUserDefaultsKey::kLinePeriod);
    BVUserDefaults::set(item.interval, BVUserDefaultsKey::kLineInterval);
    BVUserDefaults::set(item.index, BVUserDefaultsKey::kLineIndex);
    BVGlobalDataManager::shared().kLineInterval = item.interval;
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::kLineTimePeriod, {}, {{QStringLiteral("state"), i == 0}});
}

BVPSPositionsButtonViewV2::BVPSPositionsButtonViewV2(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, kit::ColorPicker::hex({"#151A20", "#FAFAFA"}));
    m_segmentedView = new kit::SegmentedControl(makePeriodTitleDataSource());
    m_segmentedView->setFont(appFont(scaledToWidth(12), kit::FontWeight::Medium));
    m_segmentedView->setFont(appFont(scaledToWidth(12), kit::FontWeight::Medium), true);
    kit::Theme::bind(m_segmentedView, QStringLiteral("periodColors"), [control = m_segmentedView](int theme) {
        const QColor title = theme == 0 ? QColor(Qt::white) : QColor(Qt::black);
        QColor unselected = title;
        unselected.setAlphaF(0.8f);
        control->setTitleColor(unselected);
        control->setTitleColor(title, true);
        QColor pill = theme == 0 ? QColor(Qt::white) : QColor(51, 51, 51);
        pill.setAlphaF(0.12f);
        control->setSelectedSegmentTintColor(pill);
        control->setBackgroundColor(Qt::transparent);
    });
    addSubview(m_segmentedView);
    m_segmentedView->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().bottom().trailing().equalToSuperview();
        make.leading().equalToSuperview().offset(scaledToWidth(16));
    });
    showStoredIndex();
    m_segmentedView->selectedIndex().subscribe([](int index) { selectChartPeriod(index); }).disposed(m_bag);
    QPointer<BVPSPositionsButtonViewV2> weak(this);
    sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::landscapeKLineTimePeriod, [weak](const sys::Notification&) {
        if (weak) weak->showStoredIndex();
    }, m_bag);
}

void BVPSPositionsButtonViewV2::showStoredIndex() {
    const qint64 index = BVUserDefaults::integer(BVUserDefaultsKey::kLineIndex);
    m_segmentedView->setSelectedSegmentIndex(int(index) - 1);
}

#include "moc_BVPSPositionsButtonViewV2.cpp"

#include "positions/history/BVPSHistoryFilterModels.h"

#include "sys/Localization.h"

#include <QTimeZone>

#include <array>

namespace {

// The codes of the status and side options, in their order.
const std::array<const char*, 3> kStatusCodes{"", "2", "-1"};
const std::array<const char*, 3> kSideCodes{"", "1", "2"};

QList<BVDetailOrderFilterModel> orderGroups() {
    const auto l = [](const char* text) { return sys::localized(QString::fromUtf8(text)); };
    return {{l("状态"), 0, {l("全部"), l("已平仓"), l("已撤销")}}, {l("方向"), 0, {l("全部"), l("买入"), l("卖出")}}};
}

const std::array<BVPSHistoryRange::Preset, 4> kPresets{BVPSHistoryRange::Preset::Week, BVPSHistoryRange::Preset::Month,
                                                       BVPSHistoryRange::Preset::ThreeMonths, BVPSHistoryRange::Preset::HalfYear};

} // namespace

BVPSHistoryOrderFilterViewModel::BVPSHistoryOrderFilterViewModel() : m_current(orderGroups()), m_confirmed(m_current) {}

void BVPSHistoryOrderFilterViewModel::select(int group, int option) {
    if (group < 0 || group >= m_current.size() || option < 0 || option >= m_current.at(group).values.size()) return;
    m_current[group].selectIndex = option;
}

void BVPSHistoryOrderFilterViewModel::reset() {
    for (BVDetailOrderFilterModel& group : m_current) group.selectIndex = 0;
}

BVPSHistoryOrderChoice BVPSHistoryOrderFilterViewModel::confirm() {
    m_confirmed = m_current;
    const int status = m_confirmed.at(0).selectIndex;
    const int side = m_confirmed.at(1).selectIndex;
    const bool filtered = status != 0 || side != 0;
    return {sys::localized(filtered ? QStringLiteral("已筛选") : QStringLiteral("订单")), QString::fromLatin1(kStatusCodes.at(status)),
            QString::fromLatin1(kSideCodes.at(side))};
}

BVPSHistoryTimeFilterViewModel::BVPSHistoryTimeFilterViewModel() = default;

QList<BVDetailOrderFilterModel> BVPSHistoryTimeFilterViewModel::dataSource() const {
    BVDetailOrderFilterModel grid{sys::localized(QStringLiteral("交易时间")), -1, {}};
    for (int i = 0; i < int(kPresets.size()); ++i) {
        grid.values.append(BVPSHistoryRange{kPresets.at(i), {}, {}}.title());
        if (kPresets.at(i) == m_pending.preset) grid.selectIndex = i;
    }
    return {grid};
}

std::pair<QDate, QDate> BVPSHistoryTimeFilterViewModel::shownDays(const QDateTime& now) const {
    const auto [start, end] = m_pending.resolve(now);
    return {start.date(), end.date()};
}

void BVPSHistoryTimeFilterViewModel::selectPreset(int index) {
    if (index >= 0 && index < int(kPresets.size())) m_pending = {kPresets.at(index), {}, {}};
}

// A picked day keeps the other end; the range runs from the start day's first moment to the end
// day's last second, so the end day's records are in it.
void BVPSHistoryTimeFilterViewModel::setStartDay(const QDate& day, const QDateTime& now) {
    const QDate last = std::max(day, shownDays(now).second);
    m_pending = BVPSHistoryRange::custom(day.startOfDay(now.timeZone()), last.endOfDay(now.timeZone()).addMSecs(-999));
}

void BVPSHistoryTimeFilterViewModel::setEndDay(const QDate& day, const QDateTime& now) {
    const QDate first = std::min(day, shownDays(now).first);
    m_pending = BVPSHistoryRange::custom(first.startOfDay(now.timeZone()), day.endOfDay(now.timeZone()).addMSecs(-999));
}

void BVPSHistoryTimeFilterViewModel::reset() { m_pending = {}; }

BVPSHistoryRange BVPSHistoryTimeFilterViewModel::confirm() {
    m_confirmed = m_pending;
    return m_confirmed;
}

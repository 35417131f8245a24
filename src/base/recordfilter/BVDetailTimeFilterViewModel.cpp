/*
 * Keeps a pending and a confirmed range and derives the grid and the shown days from the pending
 * one. A picked day produces a custom range built from the shown days, so picking one day while a
 * preset is pending fixes the preset's other end as a whole day.
 */
#include "base/recordfilter/BVDetailTimeFilterViewModel.h"

#include "sys/Localization.h"

#include <QTimeZone>

#include <algorithm>
#include <array>

namespace {

// The position here is the grid index: dataSource() builds the cells in this order and
// selectPreset() reads an index back through it.
const std::array<BVDetailTimeRange::Preset, 4> kTimePresets{BVDetailTimeRange::Preset::Week, BVDetailTimeRange::Preset::Month,
                                                            BVDetailTimeRange::Preset::ThreeMonths, BVDetailTimeRange::Preset::HalfYear};

} // namespace

BVDetailTimeFilterViewModel::BVDetailTimeFilterViewModel() = default;

QList<BVDetailOrderFilterModel> BVDetailTimeFilterViewModel::dataSource() const {
    BVDetailOrderFilterModel grid{sys::localized(QStringLiteral("交易时间")), -1, {}};
    for (int i = 0; i < int(kTimePresets.size()); ++i) {
        grid.values.append(BVDetailTimeRange{kTimePresets.at(i), {}, {}}.title());
        if (kTimePresets.at(i) == m_pending.preset) grid.selectIndex = i;
    }
    return {grid};
}

std::pair<QDate, QDate> BVDetailTimeFilterViewModel::shownDays(const QDateTime& now) const {
    const auto [start, end] = m_pending.resolve(now);
    return {start.date(), end.date()};
}

void BVDetailTimeFilterViewModel::selectPreset(int index) {
    if (index >= 0 && index < int(kTimePresets.size())) m_pending = {kTimePresets.at(index), {}, {}};
}

// A picked day keeps the other end; the range runs from the start day's first moment to the end
// day's last second, so the end day's records are in it.
void BVDetailTimeFilterViewModel::setStartDay(const QDate& day, const QDateTime& now) {
    // A start after the shown end pulls the end along: with 1 to 5 May shown, picking 8 May gives
    // 8 May to 8 May.
    const QDate last = std::max(day, shownDays(now).second);
    // endOfDay() is 23:59:59.999, so taking off 999 ms leaves 23:59:59.000.
    m_pending = BVDetailTimeRange::custom(day.startOfDay(now.timeZone()), last.endOfDay(now.timeZone()).addMSecs(-999));
}

void BVDetailTimeFilterViewModel::setEndDay(const QDate& day, const QDateTime& now) {
    const QDate first = std::min(day, shownDays(now).first);
    m_pending = BVDetailTimeRange::custom(first.startOfDay(now.timeZone()), day.endOfDay(now.timeZone()).addMSecs(-999));
}

// Goes back to the default range, three months; the confirmed one stays in force until confirm().
void BVDetailTimeFilterViewModel::reset() { m_pending = {}; }

BVDetailTimeRange BVDetailTimeFilterViewModel::confirm() {
    m_confirmed = m_pending;
    return m_confirmed;
}

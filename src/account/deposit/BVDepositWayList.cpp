#include "account/deposit/BVDepositWayList.h"

#include <QHash>

#include <algorithm>
#include <charconv>

qint64 depositWayWeight(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    if (bytes.isEmpty() || QString::fromLatin1(bytes) != text) return 0;
    const char* begin = bytes.constData();
    const char* end = begin + bytes.size();
    const bool signed_ = *begin == '+' || *begin == '-';
    const char* digits = signed_ ? begin + 1 : begin;
    if (digits == end) return 0;
    for (const char* c = digits; c != end; ++c)
        if (*c < '0' || *c > '9') return 0;
    if (*begin == '+') ++begin;
    qint64 value = 0;
    const auto result = std::from_chars(begin, end, value);
    return result.ec == std::errc() && result.ptr == end ? value : 0;
}

namespace {

void sortHeaviestFirst(QList<BVDepositWayModel>& ways) {
    std::stable_sort(ways.begin(), ways.end(), [](const BVDepositWayModel& a, const BVDepositWayModel& b) {
        return depositWayWeight(a.weigh) > depositWayWeight(b.weigh);
    });
}

} // namespace

QList<BVDepositWayListItem> makeWayListItems(const QList<BVDepositWayModel>& ways) {
    QList<BVDepositWayModel> singles;
    QList<QString> bucketKeys;  // in the order the buckets were opened
    QHash<QString, QList<BVDepositWayModel>> buckets;
    for (const BVDepositWayModel& way : ways) {
        const QString key = way.payinfoGroup.id.trimmed();
        if (key.isEmpty()) {
            singles.append(way);
            continue;
        }
        if (!buckets.contains(key)) bucketKeys.append(key);
        buckets[key].append(way);
    }
    sortHeaviestFirst(singles);
    QList<BVDepositWayListItem> rows;
    rows.reserve(singles.size() + bucketKeys.size());
    for (const BVDepositWayModel& way : std::as_const(singles)) rows.append({BVDepositWayListItem::Kind::way, way, {}});
    std::stable_sort(bucketKeys.begin(), bucketKeys.end(), [&buckets](const QString& a, const QString& b) {
        return depositWayWeight(buckets[a].first().payinfoGroup.weigh) > depositWayWeight(buckets[b].first().payinfoGroup.weigh);
    });
    for (const QString& key : std::as_const(bucketKeys)) {
        QList<BVDepositWayModel> members = buckets.value(key);
        sortHeaviestFirst(members);
        BVPayinfoGroup group = members.first().payinfoGroup;
        group.waysModel = members;
        rows.append({BVDepositWayListItem::Kind::group, {}, group});
    }
    return rows;
}

std::optional<BVDepositWayModel> resolveSelectedWay(const QList<BVDepositWayModel>& ways, int row, int wayIndex, int bankIndex) {
    const QList<BVDepositWayListItem> rows = makeWayListItems(ways);
    if (row < 0 || row >= rows.size()) return std::nullopt;
    const BVDepositWayListItem& item = rows.at(row);
    BVDepositWayModel chosen;
    if (item.kind == BVDepositWayListItem::Kind::way) {
        chosen = item.way;
    } else {
        if (wayIndex < 0 || wayIndex >= item.group.waysModel.size()) return std::nullopt;
        chosen = item.group.waysModel.at(wayIndex);
    }
    chosen.bankSelectIndex = bankIndex;
    return chosen;
}

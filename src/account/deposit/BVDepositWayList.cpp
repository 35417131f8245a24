/*
 * Groups the flat method list into the rows of the method sheet and finds the method that a set of
 * row indices names. Both directions go through makeWayListItems, so the indices are right only
 * for the same list in the same order. Weights arrive as text and are parsed strictly before
 * sorting.
 */
#include "account/deposit/BVDepositWayList.h"

#include <QHash>

#include <algorithm>
#include <charconv>

// Examples: "+12" gives 12, "-3" gives -3, while "1.5", " 7" and a lone "-" give 0.
qint64 depositWayWeight(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    // Characters outside Latin-1 are lost in the conversion, so comparing the text converted back
    // exposes them.
    if (bytes.isEmpty() || QString::fromLatin1(bytes) != text) return 0;
    const char* begin = bytes.constData();
    const char* end = begin + bytes.size();
    const bool signed_ = *begin == '+' || *begin == '-';
    const char* digits = signed_ ? begin + 1 : begin;
    if (digits == end) return 0;
    for (const char* c = digits; c != end; ++c)
        if (*c < '0' || *c > '9') return 0;
    // std::from_chars accepts a minus sign but not a plus, so the plus is skipped first.
    if (*begin == '+') ++begin;
    qint64 value = 0;
    const auto result = std::from_chars(begin, end, value);
    // A number too large for 64 bits sets an error code and weighs 0 rather than being cut to the
    // limit.
    return result.ec == std::errc() && result.ptr == end ? value : 0;
}

namespace {

// Indices into the methods, heaviest first; equal weights keep their order.
void sortIndicesHeaviestFirst(QList<int>& indices, const QList<qint64>& weights) {
    std::stable_sort(indices.begin(), indices.end(), [&weights](int a, int b) { return weights[a] > weights[b]; });
}

} // namespace

// For A (weight 1, group g), B (weight 5, no group) and C (weight 3, group g), the rows are B,
// then g holding C and A.
QList<BVDepositWayListItem> makeWayListItems(const QList<BVDepositWayModel>& ways) {
    // Weights are read once; methods are sorted by index and copied once into their rows.
    QList<qint64> weights;
    weights.reserve(ways.size());
    for (const BVDepositWayModel& way : ways) weights.append(depositWayWeight(way.weigh));
    QList<int> singles;
    QList<QList<int>> buckets;
    QHash<QString, qsizetype> bucketOf;
    for (int i = 0; i < ways.size(); ++i) {
        // An id made only of spaces counts as no group.
        const QString key = ways.at(i).payinfoGroup.id.trimmed();
        if (key.isEmpty()) {
            singles.append(i);
            continue;
        }
        // The hash keeps positions rather than references, because buckets may move its elements
        // as it grows.
        auto it = bucketOf.find(key);
        if (it == bucketOf.end()) {
            it = bucketOf.insert(key, buckets.size());
            buckets.append(QList<int>());
        }
        buckets[*it].append(i);
    }
    sortIndicesHeaviestFirst(singles, weights);
    QList<BVDepositWayListItem> rows;
    rows.reserve(singles.size() + buckets.size());
    for (int i : std::as_const(singles)) rows.append({BVDepositWayListItem::Kind::way, ways.at(i), {}});
    QList<qsizetype> order(buckets.size());
    QList<qint64> groupWeights;
    groupWeights.reserve(buckets.size());
    for (qsizetype b = 0; b < buckets.size(); ++b) {
        order[b] = b;
        // A bucket is created together with its first member, so first() is valid; here it is the
        // first in server order.
        groupWeights.append(depositWayWeight(ways.at(buckets.at(b).first()).payinfoGroup.weigh));
    }
    std::stable_sort(order.begin(), order.end(), [&groupWeights](qsizetype a, qsizetype b) { return groupWeights[a] > groupWeights[b]; });
    for (qsizetype b : std::as_const(order)) {
        QList<int> members = buckets.at(b);
        sortIndicesHeaviestFirst(members, weights);
        BVDepositWayListItem row{BVDepositWayListItem::Kind::group, {}, ways.at(members.first()).payinfoGroup};
        row.group.waysModel.reserve(members.size());
        for (int i : std::as_const(members)) row.group.waysModel.append(ways.at(i));
        rows.append(std::move(row));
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
    // The bank index is stored unchecked; whoever reads it must test it against banklistArr.
    chosen.bankSelectIndex = bankIndex;
    return chosen;
}

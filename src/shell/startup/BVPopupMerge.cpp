#include "shell/startup/BVPopupMerge.h"

#include "foundation/BVURLNavigator.h"

#include <limits>

namespace {

// `refresh` copies what the server may change from the fetched record into the stored one.
template <class Record, class Refresh>
std::optional<Record> merge(const QList<Record>& fetched, Refresh refresh) {
    if (fetched.isEmpty()) {
        Record::remove();
        return std::nullopt;
    }
    const Record& first = fetched.first();
    if (auto stored = Record::load(); stored && stored->id == first.id) {
        refresh(*stored, first);
        stored->save();
        return stored;
    }
    first.save();
    return first;
}

} // namespace

std::optional<BVAfficheModel> mergeAffichePopup(const QList<BVAfficheModel>& fetched) {
    return merge(fetched, [](BVAfficheModel& stored, const BVAfficheModel& server) {
        stored.title = server.title;
        stored.content = server.content;
        stored.showPageIdArr = server.showPageIdArr;
    });
}

std::optional<BVHomeActiveModel> mergeActivePopup(const QList<BVHomeActiveModel>& fetched) {
    return merge(fetched, [](BVHomeActiveModel& stored, const BVHomeActiveModel& server) {
        stored.dimage = server.dimage;
        stored.showPageIdArr = server.showPageIdArr;
    });
}

std::optional<BVHomeCouponModel> mergeCouponPopup(const QList<BVHomeCouponModel>& fetched) {
    return merge(fetched, [](BVHomeCouponModel& stored, const BVHomeCouponModel& server) {
        stored.name = server.name;
        stored.showPageIdArr = server.showPageIdArr;
    });
}

QString countedDown(const QString& count) {
    const qint64 value = routeIntegerValue(count.isEmpty() ? QStringLiteral("0") : count);
    // The lowest whole number has nothing below it: it stays.
    return QString::number(value == std::numeric_limits<qint64>::min() ? value : value - 1);
}

// Kept out of the fixture's header so that its users need no JSON reader; it includes only what it
// uses, not the fixture.
#include "network/BVResponseRecords.h"
#include "socket/BVSocketAddress.h"
#include "sys/JSON.h"

#include <QJsonObject>

namespace bvtest {

void useSocketConfig(const QJsonObject& config) { setSocketAddress(BVSocketModel(sys::JSON(config))); }

} // namespace bvtest

#pragma once

#include "rx/Fwd.h"

#include <QList>
#include <memory>

class BVAPI;
struct BVPageModel;
namespace sys {
class JSON;
}

// The REST client as view models and services see it: the three answer forms of BVApiManager.
// Each Single sends its request when subscribed and cancels it when disposed before the answer.
// The app's is app(); tests hand in bvtest::FakeRequests.
class BVRequestService {
public:
    virtual ~BVRequestService();

    // The envelope's `response`.
    virtual rx::Single<sys::JSON> requestJSON(const BVAPI& api) = 0;
    // The `response` as a list.
    virtual rx::Single<QList<sys::JSON>> requestList(const BVAPI& api) = 0;
    // One page of a paged list.
    virtual rx::Single<BVPageModel> requestPage(const BVAPI& api) = 0;

    // The app's: BVApiManager::shared().
    static std::shared_ptr<BVRequestService> app();
};

#pragma once

#include "rx/Fwd.h"

#include <QImage>
#include <functional>
#include <memory>

class BVRequestService;
namespace sys {
class JSON;
}

// What the verification steps use of the app: the request service and the image upload (the
// upload's `response`, or an error).
struct BVKycServices {
    std::shared_ptr<BVRequestService> requests;
    std::function<rx::Single<sys::JSON>(const QImage&)> uploadImage;
    static BVKycServices live();
};

#pragma once

#include "rx/Fwd.h"

#include <QImage>
#include <functional>
#include <memory>

class BVRequestService;
class BVToastService;
namespace sys {
class JSON;
}

// What the support pages use of the app: the request service, the picture upload (its answer's
// `response`, or an error) and the toast.
struct BVSupportServices {
    std::shared_ptr<BVRequestService> requests;
    std::function<rx::Single<sys::JSON>(const QImage&)> uploadImage;
    std::shared_ptr<BVToastService> toast;
    static BVSupportServices live();
};

#include "account/support/BVSupportServices.h"

#include "base/alert/BVToastService.h"
#include "network/BVApiManager.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"

BVSupportServices BVSupportServices::live() {
    return {BVRequestService::app(), [](const QImage& image) { return BVApiManager::shared().uploadImage(image); }, BVToastService::app()};
}

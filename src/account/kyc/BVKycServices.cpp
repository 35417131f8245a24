#include "account/kyc/BVKycServices.h"

#include "network/BVApiManager.h"
#include "network/BVRequestService.h"
#include "rx/Single.h"

BVKycServices BVKycServices::live() {
    return {BVRequestService::app(), [](const QImage& image) { return BVApiManager::shared().uploadImage(image); }};
}

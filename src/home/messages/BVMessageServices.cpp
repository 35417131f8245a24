/*
 * Gathers the app-wide instances into one value that the message view models take.
 */
#include "home/messages/BVMessageServices.h"

#include "base/alert/BVToastService.h"
#include "foundation/stores/BVAppStores.h"
#include "network/BVRequestService.h"
#include "rx/SharingScheduler.h"
#include "sys/NotificationCenter.h"

BVMessageServices BVMessageServices::live() {
    // The values are matched by position, so they follow the order of the struct's fields.
    return {BVRequestService::app(), &BVAppStores::session(), BVToastService::app(), rx::SharingScheduler::current(),
            &sys::NotificationCenter::defaultCenter()};
}

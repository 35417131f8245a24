#pragma once

#include "base/model/BVBaseViewModel.h"
#include "foundation/models/account/BVDepositCouponsItemModel.h"
#include "rx/Rx.h"

#include <QList>
#include <QString>
#include <memory>

class BVRequestService;

// The signed-in user's vouchers of one state ("0" usable, "1" used, "2" expired), for one page of
// my vouchers. Every answer replaces the whole list; a newer load abandons an older one, and a
// failure keeps the list. A pull reloads without the inline loading and ends the pull on success.
class BVGiftCouponsViewModel : public BVBaseViewModel {
public:
    struct GiftCouponsInput {
        QString status;
        rx::Observable<rx::Unit> getData;
    };
    struct GiftCouponsOutput {
        rx::Observable<QList<BVDepositCouponsItemModel>> list;  // starts empty, on the main scheduler
    };

    struct Services {
        std::shared_ptr<BVRequestService> requests;
        // The app's request service.
        static Services live();
    };
    explicit BVGiftCouponsViewModel(Services services = Services::live());
    ~BVGiftCouponsViewModel() override;
    GiftCouponsOutput transform(const GiftCouponsInput& input);

private:
    std::shared_ptr<BVRequestService> m_requests;
};

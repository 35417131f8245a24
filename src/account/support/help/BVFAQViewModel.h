#pragma once

#include "account/support/help/BVFAQModel.h"
#include "base/model/BVBaseViewModel.h"
#include "rx/Rx.h"

#include <QList>
#include <memory>

class BVRequestService;

// The help centre's categories, one open at a time. Every load (the first, a reload, a pull to
// refresh) replaces the list and opens its first category; a tap on a category flips every
// category of that name and closes the others. A failed load keeps the list.
class BVFAQViewModel : public BVBaseViewModel {
public:
    struct FAQInput {
        rx::Observable<BVFAQModel> modelSelected;
    };
    struct FAQOutput {
        rx::Observable<QList<BVFAQModel>> list;  // starts empty, replays the latest
    };

    struct Services {
        std::shared_ptr<BVRequestService> requests;
        // The app's request service.
        static Services live();
    };
    explicit BVFAQViewModel(Services services = Services::live());
    ~BVFAQViewModel() override;
    FAQOutput transform(const FAQInput& input);

    // The list after a tap on `tapped`.
    static QList<BVFAQModel> toggled(QList<BVFAQModel> list, const BVFAQModel& tapped);
    // A loaded list with its first category open.
    static QList<BVFAQModel> openingFirst(QList<BVFAQModel> list);

private:
    std::shared_ptr<BVRequestService> m_requests;
};

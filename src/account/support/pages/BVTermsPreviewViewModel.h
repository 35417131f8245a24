#pragma once

#include "base/model/BVBaseViewModel.h"
#include "foundation/models/account/BVTermsPreviewModel.h"
#include "rx/Rx.h"

#include <QString>
#include <memory>

class BVRequestService;
namespace sys {
class NotificationCenter;
}

// One content page of the back end as a themed HTML document: requested once at once and again
// on each reload (a newer reload drops the running one); a theme change rebuilds the document of
// the last page without a request. A failed request keeps the last page.
class BVTermsPreviewViewModel : public BVBaseViewModel {
public:
    struct TermsPreviewInput {
        QString id;  // the page number
    };
    struct TermsPreviewOutput {
        rx::Observable<QString> title;       // starts empty
        rx::Observable<QString> htmlString;  // starts empty
    };

    struct Services {
        std::shared_ptr<BVRequestService> requests;
        sys::NotificationCenter* notifications = nullptr;  // the theme's changes
        static Services live();
    };

    BVTermsPreviewViewModel();
    explicit BVTermsPreviewViewModel(Services services);
    ~BVTermsPreviewViewModel() override;
    TermsPreviewOutput transform(const TermsPreviewInput& input);

    // The page in the current theme: the content as markup, 16-point side margins, transparent.
    static QString termsHTML(const BVTermsPreviewModel& model);

private:
    Services m_services;
};

#pragma once

#include "base/model/BVBaseViewModel.h"
#include "foundation/BVFAQDetailModel.h"
#include "rx/Rx.h"

#include <QString>
#include <functional>
#include <memory>

class BVRequestService;
namespace sys {
class NotificationCenter;
}

// One help-centre article as a page in the app's theme and reading direction. Each id on
// `getData`, and each reload with the screen's id, loads the article (a newer load drops an older
// one); a theme change rebuilds the page of the last article without a request.
class BVFAQDetailViewModel : public BVBaseViewModel {
public:
    struct FAQDetailInput {
        rx::Observable<QString> getData;
        rx::Observable<QString> id;
    };
    struct FAQDetailOutput {
        rx::Observable<QString> htmlString;  // starts empty
        rx::Observable<QString> title;       // starts empty
    };

    struct Services {
        std::shared_ptr<BVRequestService> requests;
        std::function<QString()> language;                 // the interface language
        sys::NotificationCenter* notifications = nullptr;  // the theme's changes
        static Services live();
    };

    BVFAQDetailViewModel();
    explicit BVFAQDetailViewModel(Services services);
    ~BVFAQDetailViewModel() override;
    FAQDetailOutput transform(const FAQDetailInput& input);

    // The page: heading and body as markup, in the language's direction and the current theme colour.
    static QString makeArticleHTML(const BVFAQDetailModel& model, const QString& language);

private:
    Services m_services;
};

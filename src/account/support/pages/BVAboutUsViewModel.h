#pragma once

#include "base/model/BVBaseViewModel.h"
#include "foundation/models/account/BVStatementModel.h"
#include "foundation/models/home/BVWebViewUrlConfig.h"
#include "rx/Rx.h"

#include <QString>
#include <functional>

class QUrl;

class BVAppInfoStore;

// What the about page's row taps lead to, from what start-up put in the store: the up-to-date
// notice or the new version's download page (opened here), the company page, the support address
// for the contact sheet, a legal document by its kind. A tap whose data has not arrived does
// nothing; every tap that leads somewhere emits, also when the value repeats.
class BVAboutUsViewModel : public BVBaseViewModel {
public:
    struct AboutUsInput {
        rx::Observable<rx::Unit> versionTrigger;
        rx::Observable<rx::Unit> aboutUsTrigger;
        rx::Observable<rx::Unit> contactUsTrigger;
        rx::Observable<BVStatementType> statementTrigger;
    };
    struct AboutUsOutput {
        rx::Observable<rx::Unit> showVersionMsg;
        rx::Observable<BVStatementItemModel> openStatement;
        rx::Observable<WebViewUrlItem> openAboutUs;
        rx::Observable<QString> pushContactUs;
    };

    struct Services {
        BVAppInfoStore* store = nullptr;
        std::function<void(const QUrl&)> openURL;  // opens an outside address
        static Services live();
    };

    BVAboutUsViewModel();
    explicit BVAboutUsViewModel(Services services);
    ~BVAboutUsViewModel() override;
    AboutUsOutput transform(const AboutUsInput& input);

private:
    Services m_services;
};

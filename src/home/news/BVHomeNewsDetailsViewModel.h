#pragma once

#include "base/model/BVBaseViewModel.h"
#include "home/news/BVHomeNewsModel.h"
#include "rx/Rx.h"

#include <QString>
#include <memory>
#include <optional>

class BVRequestService;

// One news article as a document: fetched by id, laid out in the theme's colours at lengths scaled
// to the screen, built again when the theme changes. The article's own texts are escaped; its body
// stays markup under a content policy that runs no script.
class BVHomeNewsDetailsViewModel : public BVBaseViewModel {
public:
    struct HomeNewsDetailsInput {
        rx::Observable<rx::Unit> getData;
        QString id;
    };
    struct HomeNewsDetailsOutput {
        rx::Observable<QString> htmlString;  // starts empty
    };

    struct Services {
        std::shared_ptr<BVRequestService> requests;
        rx::Observable<rx::Unit> themeChanges;  // when to build the document again (the app's theme changes)
        static Services live();
    };

    explicit BVHomeNewsDetailsViewModel(Services services = Services::live());
    ~BVHomeNewsDetailsViewModel() override;

    HomeNewsDetailsOutput transform(const HomeNewsDetailsInput& input);

    // The document of an article for a theme (0 dark, else light) on a screen of a width.
    static QString makeArticleHTML(const BVHomeNewsModel& article, int themeIndex, std::optional<double> screenWidth = std::nullopt);

    struct Private;

private:
    Private* d_func() const;

    std::shared_ptr<BVRequestService> m_requests;
};

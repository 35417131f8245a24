#pragma once

#include "base/model/BVBaseViewModel.h"
#include "foundation/models/home/BVAdvertModel.h"
#include "home/home/BVHomeRecords.h"
#include "rx/Fwd.h"
#include "rx/Rx.h"

#include <QList>
#include <functional>
#include <memory>

class BVRequestService;

// What the home page's view model uses of the app: requests, the sign-in and sign-out postings,
// and the "newsListRefresh" posting of a pull.
struct BVHomeServices {
    std::shared_ptr<BVRequestService> requests;
    rx::Observable<rx::Unit> loginChanges;  // "loginSuccess" and "signOut"
    std::function<void()> postNewsRefresh;

    static BVHomeServices live();
};

// The three server lists of the home header: banners, announcements and adverts. Each output
// starts with an empty list and then carries every later list whole; a failed load keeps the
// lists as they were. A newer trigger drops the answers of an older one still running.
//  - getData and reloadTrigger: banners with announcements (tracked, both or neither), and adverts
//    ("home") on a chain of their own;
//  - a pull: "newsListRefresh", then banners with announcements untracked, then the refresh ends,
//    also when a request failed;
//  - sign-in and sign-out: banners with adverts (both or neither), not the announcements.
class BVHomeViewModel : public BVBaseViewModel {
public:
    struct HomeInput {
        rx::Observable<rx::Unit> getData;
    };
    struct HomeOutput {
        rx::Observable<QList<BVAdvertModel>> advertsModel;
        rx::Observable<QList<BVHomeBannerModel>> bannerList;
        rx::Observable<QList<BVNoticeModel>> noticeList;
    };

    explicit BVHomeViewModel(BVHomeServices services);
    ~BVHomeViewModel() override;

    HomeOutput transform(const HomeInput& input);

private:
    BVHomeServices m_services;
};

#pragma once

#include "base/model/ActivityIndicator.h"
#include "base/model/BVRefreshViewModel.h"
#include "home/messages/BVMessageServices.h"
#include "home/home/BVHomeRecords.h"

#include <QList>

// The announcement list: the latest announcements (one page of 30 asked; every one answered is
// shown), marked read one by one as they are opened or previewed, or all at once by the read-all
// button, which then stays off.
class BVNoticeViewModel : public BVRefreshViewModel {
public:
    struct SystemInfoInput {
        rx::Observable<rx::Unit> reloadTrigger;
        rx::Observable<rx::Unit> getData;
        rx::Observable<BVNoticeModel> modelSelect;
        rx::Observable<rx::Unit> readAll;
    };
    struct SystemInfoOutput {
        rx::Observable<QList<BVNoticeModel>> list;
        rx::Observable<bool> readSuccess;  // whether the read-all button still reacts
    };

    explicit BVNoticeViewModel(BVMessageServices services = BVMessageServices::live());
    ~BVNoticeViewModel() override;

    SystemInfoOutput transform(const SystemInfoInput& input);

    ActivityIndicator readLoading;
    static constexpr int pageSize = 30;

    struct Private;

private:
    BVMessageServices m_services;
    Private* d_func() const;
};

#pragma once

#include "base/model/ActivityIndicator.h"
#include "base/model/BVFooterState.h"
#include "base/model/BVRefreshViewModel.h"
#include "home/messages/BVMessageServices.h"
#include "home/messages/BVSystemInfoModel.h"

#include <QList>
#include <memory>

// The message centre: the signed-in user's system messages in pages of 15 with the unread count
// beside the first page, read all, delete all or one message, and a message marked read when it
// is opened. Rows are named by their `recId`, never by a position, so that an answer that comes
// after the list changed still acts on its own message. The page counter rises only when a page
// arrives; a first load, a retry and a pull-down start again at page 1 and take the server's total.
class BVMessageViewModel : public BVRefreshViewModel {
public:
    struct SystemInfoInput {
        rx::Observable<rx::Unit> reloadTrigger;
        rx::Observable<rx::Unit> getData;
        rx::Observable<rx::Unit> deleteAll;  // confirmed by the user
        rx::Observable<rx::Unit> readAll;
        rx::Observable<QString> deleteItem;  // recId
        rx::Observable<QString> selectItem;  // recId of a message opened or previewed
    };
    struct SystemInfoOutput {
        rx::Observable<QList<BVSystemInfoModel>> list;
    };

    explicit BVMessageViewModel(BVMessageServices services = BVMessageServices::live());
    ~BVMessageViewModel() override;

    SystemInfoOutput transform(const SystemInfoInput& input);

    // Read-all and delete requests (the blocking overlay).
    ActivityIndicator readLoading;

    static constexpr int pageSize = 15;
    // The footer after a further page of `count`.
    static BVFooterState morePageFooterState(qsizetype count);

    struct Private;

private:
    BVMessageServices m_services;
    Private* d_func() const;
};

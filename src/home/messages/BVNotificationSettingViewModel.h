#pragma once

#include "base/model/BVBaseViewModel.h"
#include "foundation/models/account/BVNotificationSettingModel.h"
#include "home/messages/BVMessageServices.h"
#include "home/messages/BVNotificationSwitchChange.h"
#include "rx/Rx.h"

#include <QList>
#include <QString>

struct BVUserModel;

// The notification settings: the channel section (push by the system's permission, e-mail and
// SMS by the user's bindings) in front of the server's categories, each category titled by its id.
// A switch change is sent by its option id and applied on its own success, whatever else changed
// meanwhile; a failure publishes the list again, which puts the switch back.
class BVNotificationSettingViewModel : public BVBaseViewModel {
public:
    struct NotificationSettingInput {
        rx::Observable<bool> permissionChange;  // true: notifications authorised
        rx::Observable<rx::Unit> getData;
        rx::Observable<BVNotificationSwitchChange> changeState;
    };
    struct NotificationSettingOutput {
        rx::Observable<QList<BVNotificationSettingModel>> list;
    };

    explicit BVNotificationSettingViewModel(BVMessageServices services = BVMessageServices::live());
    ~BVNotificationSettingViewModel() override;

    NotificationSettingOutput transform(const NotificationSettingInput& input);

    // The channel section (id "0"): push, e-mail and SMS.
    static BVNotificationSettingModel channelSection(bool authorised, const BVUserModel& user);
    // The server's categories titled by id ("1" to "8"; others untitled), behind the channels.
    static QList<BVNotificationSettingModel> composeSections(QList<BVNotificationSettingModel> categories, bool authorised,
                                                             const BVUserModel& user);
    // Categories whose switches are shown but cannot be moved (forced liquidation, margin calls).
    static bool isLockedCategory(const QString& id);

    struct Private;

private:
    BVMessageServices m_services;
    Private* d_func() const;
};

#include "home/activities/BVActivityUser.h"

#include "base/model/BVHasDisposeBag.h"
#include "foundation/models/account/BVUserModel.h"
#include "rx/Rx.h"

#include <QPointer>

void followRealNameStatus(QObject* owner, QString* isRealName, const BVActivityUserFeed& user) {
    QPointer<QObject> weak(owner);
    user.subscribe([weak, isRealName](const std::optional<BVUserModel>& signedIn) {
        if (weak && signedIn) *isRealName = signedIn->isRealName;
    }).disposed(objectDisposeBag(owner));
}

#include "home/messages/BVMessageDetailViewModel.h"

#include "base/model/BVBaseViewModelPrivate.h"
#include "base/model/ActivityIndicator.h"
#include "base/model/ErrorTracker.h"
#include "foundation/formatting/DateText.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVSessionStore.h"
#include "home/endpoints/BVHomeEndpoints.h"
#include "home/messages/BVDetailDocument.h"
#include "network/BVRecordRequests.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "sys/NotificationCenter.h"

#include <QRegularExpression>

struct BVMessageDetailViewModel::Private : BVBaseViewModel::Private {
    rx::Observable<rx::Unit> themeChanges;
    rx::BehaviorRelay<QString> html{QString()};
    rx::BehaviorRelay<QString> title{QString()};
};

BVMessageDetailViewModel::BVMessageDetailViewModel(BVMessageServices services)
    : BVBaseViewModel(std::make_shared<Private>()), m_services(std::move(services)) {
    d_func()->themeChanges = m_services.notifications->observe(BVNotificationName::ThemeUpdateNotification).mapToUnit();
}

BVMessageDetailViewModel::~BVMessageDetailViewModel() = default;

BVMessageDetailViewModel::Private* BVMessageDetailViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

QString BVMessageDetailViewModel::decodeHTMLEntities(const QString& text) {
    QString decoded = text;
    decoded.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    decoded.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    decoded.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    decoded.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    decoded.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    decoded.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    return decoded;
}

QString BVMessageDetailViewModel::loweredUnreadCount(const QString& msgNums) {
    static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]+$"));
    bool ok = false;
    const qlonglong n = integer.match(msgNums).hasMatch() ? msgNums.toLongLong(&ok) : 1;
    return ok && n > 1 ? QString::number(n - 1) : QStringLiteral("0");
}

QString BVMessageDetailViewModel::buildMessageHTML(const BVSystemInfoModel& message) {
    BVDetailDocument document = BVDetailDocument::forInterface();
    document.title = message.messageNotice.messageTitle;
    document.time = timestampDateTimeText(message.createTime);
    document.content = decodeHTMLEntities(message.messageNotice.messageContent);
    return document.html();
}

FAQDetailOutput BVMessageDetailViewModel::transform(const FAQDetailInput& input) {
    auto* d = d_func();
    rx::DisposeBag& bag = disposeBag();
    const BVMessageServices services = m_services;

    // The latest load's message, and again at each theme change once there is one.
    const auto messages = rx::merge(input.getData, reloadTrigger.asObservable().withLatestFrom(input.id))
                              .flatMapLatest([this, services](const QString& id) {
                                  auto request = requestRecord<BVSystemInfoModel>(*services.requests, BVEndpoint::messageDetail(id)).asObservable();
                                  return loading.track(error.track(request)).catchError([](const rx::Error&) { return rx::empty<BVSystemInfoModel>(); });
                              })
                              .share();
    const auto shown = rx::merge(messages, d->themeChanges.withLatestFrom(messages)).share();
    bag.insert(shown.map([](const BVSystemInfoModel& message) { return buildMessageHTML(message); }).bind(d->html));
    bag.insert(shown.map([](const BVSystemInfoModel& message) { return message.messageNotice.messageTitle; }).bind(d->title));
    // Once the message is shown, an unread one lowers the signed-in user's count.
    bag.insert(messages.filter([](const BVSystemInfoModel& message) { return !message.isRead(); }).subscribe([services](const BVSystemInfoModel&) {
        auto user = services.session->userModel().value();
        if (!user) return;
        user->msgNums = loweredUnreadCount(user->msgNums);
        services.session->userModel().accept(user);
    }));
    return {d->html.asObservable(), d->title.asObservable()};
}

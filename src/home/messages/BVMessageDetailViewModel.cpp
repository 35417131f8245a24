#include "home/messages/BVMessageDetailViewModel.h"

#include "base/model/ActivityIndicator.h"
#include "base/model/ErrorTracker.h"
#include "foundation/formatting/DateText.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVSessionStore.h"
#include "home/endpoints/BVHomeEndpoints.h"
#include "home/messages/BVDetailDocument.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "sys/NotificationCenter.h"

#include <QRegularExpression>

struct BVMessageDetailViewModel::Private {
    rx::Observable<rx::Unit> themeChanges;
    std::optional<BVSystemInfoModel> message;
    rx::BehaviorRelay<QString> html{QString()};
    rx::BehaviorRelay<QString> title{QString()};
};

BVMessageDetailViewModel::BVMessageDetailViewModel(BVMessageServices services)
    : m_services(std::move(services)), d(std::make_shared<Private>()) {
    d->themeChanges = m_services.notifications->observe(BVNotificationName::ThemeUpdateNotification).mapToUnit();
}

BVMessageDetailViewModel::~BVMessageDetailViewModel() = default;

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
    std::weak_ptr<Private> weak = d;
    rx::DisposeBag& bag = disposeBag();
    const BVMessageServices services = m_services;

    auto fetch = [this, services](const QString& id) {
        auto request = services.requests->requestJSON(BVEndpoint::messageDetail(id)).asObservable().map([](const sys::JSON& json) { return BVSystemInfoModel(json); });
        return loading.track(error.track(request)).catchError([](const rx::Error&) { return rx::empty<BVSystemInfoModel>(); });
    };
    auto publish = [weak] {
        auto state = weak.lock();
        if (!state || !state->message) return;
        state->html.accept(buildMessageHTML(*state->message));
        state->title.accept(state->message->messageNotice.messageTitle);
    };
    bag.insert(rx::merge(input.getData, reloadTrigger.asObservable().withLatestFrom(input.id))
                   .flatMapLatest(fetch)
                   .subscribe([weak, services, publish](const BVSystemInfoModel& message) {
                       auto state = weak.lock();
                       if (!state) return;
                       state->message = message;
                       publish();
                       if (message.isRead()) return;
                       auto user = services.session->userModel().value();
                       if (!user) return;
                       user->msgNums = loweredUnreadCount(user->msgNums);
                       services.session->userModel().accept(user);
                   }));
    bag.insert(d->themeChanges.subscribe([publish](const rx::Unit&) {
        publish();
    }));
    return {d->html.asObservable(), d->title.asObservable()};
}

#include "home/messages/BVNotificationSettingViewModel.h"

#include "base/model/ActivityIndicator.h"
#include "base/model/BVBaseRefresh.h"
#include "base/model/ErrorTracker.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVSessionStore.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "rx/SharingScheduler.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "sys/JSON.h"
#include "sys/Localization.h"

#include <QDebug>

namespace {

struct NotificationCategoryText {
    const char* id;
    const char* title;
    const char* description;
};

constexpr NotificationCategoryText kNotificationCategories[] = {
    {"1", "资讯提醒", "资讯提醒描述"},         {"2", "营销活动通知", "营销活动通知描述"},
    {"3", "智能波动提醒", "智能波动提醒描述"}, {"4", "价格提醒", "价格提醒描述"},
    {"5", "挂单成交通知", "挂单成交通知描述"}, {"6", "止盈止损通知", "止盈止损通知描述"},
    {"7", "强制平仓通知", "强制平仓通知描述"}, {"8", "追加保证金通知", "追加保证金通知描述"},
};

BVNotificationSettingItemModel channelOption(const char* id, const char* type, bool on) {
    BVNotificationSettingItemModel item;
    item.id = QString::fromLatin1(id);
    item.type = QString::fromLatin1(type);
    item.value = on ? QStringLiteral("1") : QStringLiteral("0");
    return item;
}

} // namespace

struct BVNotificationSettingViewModel::Private {
    bool authorised = false;
    rx::BehaviorRelay<QList<BVNotificationSettingModel>> sections{{}};
};

BVNotificationSettingViewModel::BVNotificationSettingViewModel(BVMessageServices services)
    : m_services(std::move(services)), d(std::make_shared<Private>()) {}

BVNotificationSettingViewModel::~BVNotificationSettingViewModel() { qDebug("BVNotificationSettingViewModel deinit"); }

bool BVNotificationSettingViewModel::isLockedCategory(const QString& id) { return id == QLatin1String("7") || id == QLatin1String("8"); }

BVNotificationSettingModel BVNotificationSettingViewModel::channelSection(bool authorised, const BVUserModel& user) {
    BVNotificationSettingModel channels;
    channels.id = QStringLiteral("0");
    channels.options = {channelOption("0-1", "push", authorised), channelOption("0-2", "email", !user.email.isEmpty()),
                        channelOption("0-3", "sms", !user.mobile.isEmpty())};
    return channels;
}

QList<BVNotificationSettingModel> BVNotificationSettingViewModel::composeSections(QList<BVNotificationSettingModel> categories, bool authorised,
                                                                                  const BVUserModel& user) {
    for (BVNotificationSettingModel& category : categories) {
        category.name.clear();
        category.subtitle.clear();
        for (const NotificationCategoryText& text : kNotificationCategories) {
            if (category.id != QLatin1String(text.id)) continue;
            category.name = sys::localized(QString::fromUtf8(text.title));
            category.subtitle = sys::localized(QString::fromUtf8(text.description));
        }
    }
    categories.prepend(channelSection(authorised, user));
    return categories;
}

BVNotificationSettingViewModel::NotificationSettingOutput BVNotificationSettingViewModel::transform(const NotificationSettingInput& input) {
    std::weak_ptr<Private> weak = d;
    rx::DisposeBag& bag = disposeBag();
    const BVMessageServices services = m_services;

    auto fetch = [services] {
        return services.requests->requestList(BVEndpoint::noticePermission(QString())).asObservable().map([](const QList<sys::JSON>& rows) {
            QList<BVNotificationSettingModel> categories;
            for (const sys::JSON& row : rows) categories.append(BVNotificationSettingModel(row));
            return categories;
        });
    };
    // Published only for a signed-in user.
    auto publish = [weak, services](const QList<BVNotificationSettingModel>& categories) {
        auto state = weak.lock();
        const auto user = services.session->userModel().value();
        if (!state || !user) return false;
        state->sections.accept(composeSections(categories, state->authorised, *user));
        return true;
    };
    bag.insert(rx::merge(input.getData, reloadTrigger.asObservable())
                   .flatMapLatest([this, fetch](const rx::Unit&) {
                       return loading.track(error.track(fetch())).catchError([](const rx::Error&) { return rx::empty<QList<BVNotificationSettingModel>>(); });
                   })
                   .subscribe([publish](const QList<BVNotificationSettingModel>& categories) { publish(categories); }));
    bag.insert(baserefreshOutputs.headerRefreshRespond.asObservable()
                   .flatMapLatest([this, fetch](const rx::Unit&) {
                       return error.track(fetch()).catchError([](const rx::Error&) { return rx::empty<QList<BVNotificationSettingModel>>(); });
                   })
                   .subscribe([this, publish](const QList<BVNotificationSettingModel>& categories) {
                       if (publish(categories)) baseRefreshInputs.endHeaderRefresh.onNext(rx::Unit());
                   }));

    bag.insert(input.permissionChange.observeOn(rx::SharingScheduler::current()).subscribe([weak](bool authorised) {
        auto state = weak.lock();
        if (!state) return;
        state->authorised = authorised;
        auto sections = state->sections.value();
        if (sections.isEmpty() || sections.first().options.isEmpty()) return;
        sections.first().options.first().value = authorised ? QStringLiteral("1") : QStringLiteral("0");
        state->sections.accept(sections);
    }));

    // Each change is sent and answered on its own, and its answer is applied to the option it
    // names, in the list as it is when the answer comes. The server carries out every change it
    // receives, so letting a newer change drop an older one's answer would show a switch off that
    // the server has turned on. A refused change publishes the list again, which moves the switch
    // back to the value the server kept, so the screen never shows a value the server refused.
    bag.insert(input.changeState
                   .flatMap([this, services](const BVNotificationSwitchChange& change) {
                       const QString value = change.on ? QStringLiteral("1") : QStringLiteral("0");
                       auto request = hudLoading.track(services.requests->requestJSON(BVEndpoint::editPermission(change.optionId, value)).asObservable());
                       return request.map([change](const sys::JSON&) { return std::pair(change, true); }).catchError([change](const rx::Error&) {
                           return rx::just(std::pair(change, false));
                       });
                   })
                   .subscribe([weak](const std::pair<BVNotificationSwitchChange, bool>& answer) {
                       auto state = weak.lock();
                       if (!state) return;
                       auto sections = state->sections.value();
                       if (answer.second) {
                           for (BVNotificationSettingModel& section : sections)
                               for (BVNotificationSettingItemModel& option : section.options)
                                   if (option.id == answer.first.optionId) option.value = answer.first.on ? QStringLiteral("1") : QStringLiteral("0");
                       }
                       state->sections.accept(sections);
                   }));

    return {d->sections.asObservable()};
}

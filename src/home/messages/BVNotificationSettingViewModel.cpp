#include "home/messages/BVNotificationSettingViewModel.h"

#include "base/model/BVBaseViewModelPrivate.h"
#include "base/model/ActivityIndicator.h"
#include "base/model/BVBaseRefresh.h"
#include "base/model/ErrorTracker.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVSessionStore.h"
#include "network/BVRecordRequests.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "rx/SharingScheduler.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "sys/Localization.h"

#include <QDebug>

#include <optional>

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

struct BVNotificationSettingViewModel::Private : BVBaseViewModel::Private {
    rx::BehaviorRelay<QList<BVNotificationSettingModel>> sections{{}};
};

BVNotificationSettingViewModel::BVNotificationSettingViewModel(BVMessageServices services)
    : BVBaseViewModel(std::make_shared<Private>()), m_services(std::move(services)) {}

BVNotificationSettingViewModel::~BVNotificationSettingViewModel() { qDebug("BVNotificationSettingViewModel deinit"); }

BVNotificationSettingViewModel::Private* BVNotificationSettingViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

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
    auto* d = d_func();
    using Sections = QList<BVNotificationSettingModel>;
    rx::DisposeBag& bag = disposeBag();
    const BVMessageServices services = m_services;
    const rx::BehaviorRelay<Sections> sections = d->sections;
    const auto none = [](const rx::Error&) { return rx::empty<Sections>(); };

    // The system's permission as it changes, and the latest one (none told yet: not authorised).
    const auto permissions = input.permissionChange.observeOn(rx::SharingScheduler::current()).share();
    const auto authorised = permissions.startWith(false).shareReplay(1);
    rx::keepRunning(bag, authorised);

    // A load's categories behind the channels; published only for a signed-in user.
    const auto fetch = [services] {
        return requestRecords<BVNotificationSettingModel>(*services.requests, BVEndpoint::noticePermission(QString())).asObservable();
    };
    const auto composed = [services, authorised](const rx::Observable<Sections>& categories) {
        return categories
            .withLatestFrom(authorised, [services](const Sections& loaded, bool on) {
                const auto user = services.session->userModel().value();
                return user ? std::optional<Sections>(composeSections(loaded, on, *user)) : std::nullopt;
            })
            .compactMap([](const std::optional<Sections>& list) { return list; });
    };
    // Loads and pulls: a newer one abandons the running one; a pull ends once its list is out.
    const auto loaded = composed(rx::merge(input.getData, reloadTrigger.asObservable()).flatMapLatest([this, fetch, none](const rx::Unit&) {
        return loading.track(error.track(fetch())).catchError(none);
    }));
    const auto pulled = composed(baserefreshOutputs.headerRefreshRespond.asObservable().flatMapLatest([this, fetch, none](const rx::Unit&) {
                                     return error.track(fetch()).catchError(none);
                                 })).share();

    // The push channel follows the permission once the list is there.
    const auto pushFollowed = permissions.withLatestFrom(sections.asObservable(), [](bool on, Sections list) {
        if (list.isEmpty() || list.first().options.isEmpty()) return std::optional<Sections>();
        list.first().options.first().value = on ? QStringLiteral("1") : QStringLiteral("0");
        return std::optional<Sections>(std::move(list));
    });

    // Each change is sent and answered on its own, and its answer is applied to the option it
    // names, in the list as it is when the answer comes. The server carries out every change it
    // receives, so letting a newer change drop an older one's answer would show a switch off that
    // the server has turned on. A refused change publishes the list again, which moves the switch
    // back to the value the server kept, so the screen never shows a value the server refused.
    const auto answered = input.changeState
                              .flatMap([this, services](const BVNotificationSwitchChange& change) {
                                  const QString value = change.on ? QStringLiteral("1") : QStringLiteral("0");
                                  auto request = hudLoading.track(services.requests->requestJSON(BVEndpoint::editPermission(change.optionId, value)).asObservable());
                                  return request.map([change](const sys::JSON&) { return std::pair(change, true); }).catchError([change](const rx::Error&) {
                                      return rx::just(std::pair(change, false));
                                  });
                              })
                              .withLatestFrom(sections.asObservable(), [](const std::pair<BVNotificationSwitchChange, bool>& answer, Sections list) {
                                  if (!answer.second) return list;
                                  for (BVNotificationSettingModel& section : list)
                                      for (BVNotificationSettingItemModel& option : section.options)
                                          if (option.id == answer.first.optionId) option.value = answer.first.on ? QStringLiteral("1") : QStringLiteral("0");
                                  return list;
                              });

    bag.insert(rx::merge(loaded, pulled, pushFollowed.compactMap([](const std::optional<Sections>& list) { return list; }), answered).bind(sections));
    bag.insert(pulled.subscribe([end = baseRefreshInputs.endHeaderRefresh](const Sections&) { end.onNext(rx::Unit()); }));
    return {sections.asObservable()};
}

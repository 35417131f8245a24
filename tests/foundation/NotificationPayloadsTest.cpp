#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVHomeNames.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/settings/BVOneClickSetting.h"
#include "rx/DisposeBag.h"
#include "sys/EventPosting.h"

#include <QVariantMap>
#include <gtest/gtest.h>

// The switch is announced typed, and a listener of the map form still finds it under "value".
TEST(NotificationPayloads, StoringOneClickAnnouncesTheSwitchTypedAndUnderItsKey) {
    auto& center = sys::NotificationCenter::defaultCenter();
    rx::DisposeBag bag;
    QList<std::optional<bool>> typed;
    QList<QVariantMap> maps;
    sys::observe(center, BVNotificationName::switchOneClickOpen)
        .subscribe([&](const BVOneClickSwitch& change) { typed.append(change.on); })
        .disposed(bag);
    center.addObserver("switchOneClickOpen", [&](const sys::Notification& n) { maps.append(n.userInfo); }, bag);

    BVOneClickSetting::store(true);
    BVOneClickSetting::store(false);
    BVUserDefaults::set(QVariant(), BVUserDefaultsKey::quickOrder);

    EXPECT_EQ(typed, (QList<std::optional<bool>>{true, false}));
    EXPECT_EQ(maps, (QList<QVariantMap>{{{"value", true}}, {{"value", false}}}));
}

// What each listener made of a map by hand is the payload's own reading now.
TEST(NotificationPayloads, TheFoundationsPayloadsReadPostsOfTheMapForm) {
    struct Case {
        QVariantMap userInfo;
        std::optional<bool> oneClickOn;  // a switch only with a Boolean "value"
        bool backToTop;                  // "backToTop" read as a Boolean, off when missing
    };
    const Case cases[] = {
        {{{"value", true}, {"backToTop", true}}, true, true},
        {{{"value", false}, {"backToTop", false}}, false, false},
        {{{"value", "yes"}, {"backToTop", "true"}}, std::nullopt, true},
        {{{"value", 1}}, std::nullopt, false},
        {{}, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        EXPECT_EQ(BVOneClickSwitch::fromUserInfo(c.userInfo).on, c.oneClickOn);
        EXPECT_EQ(BVHomeTabStyle::fromUserInfo(c.userInfo).backToTop, c.backToTop);
    }
    EXPECT_EQ(BVOneClickSwitch{}.toUserInfo(), QVariantMap());
    EXPECT_EQ(BVHomeTabStyle{true}.toUserInfo(), (QVariantMap{{"backToTop", true}}));
}

/*
 * Checks that a typed event and the notification center's untyped maps are two views of the same
 * post. A payload turns itself into a map when posted and is rebuilt from that map for typed
 * listeners, while listeners by name receive the map itself. The tests follow posts in both
 * directions, including malformed maps and the optional poster, and compile-time checks reject
 * payloads of other types.
 */
#include "rx/DisposeBag.h"
#include "sys/EventPosting.h"
#include "sys/UserInfoValues.h"

#include <QObject>
#include <gtest/gtest.h>

using sys::Notification;
using sys::NotificationCenter;

namespace {

// A payload of the form every event's is: a text and an optional flag under keys of their own.
struct PickPayload {
    QString code;
    std::optional<bool> wide;
    QVariantMap toUserInfo() const {
        QVariantMap info{{"code", code}};
        // An unset flag leaves its key out, so that absent and false stay distinct after the round
        // trip.
        if (wide) info.insert("wide", *wide);
        return info;
    }
    static PickPayload fromUserInfo(const QVariantMap& userInfo) {
        return {sys::userInfo::stringValue(userInfo, "code"), sys::userInfo::boolValue(userInfo, "wide")};
    }
};

// Converts to and from a map just as the other payload does, so its refusal below rests on its
// type and not on a lacking method.
struct OtherPayload {
    int count = 0;
    QVariantMap toUserInfo() const { return {{"count", count}}; }
    static OtherPayload fromUserInfo(const QVariantMap& userInfo) { return {userInfo.value("count").toInt()}; }
};

const sys::Event<PickPayload> picked{"picked"};

// True when the post call compiles for this payload; a call that doesn't fit makes it false
// instead of stopping the build, which lets the refusals be asserted too.
template <class Payload>
concept PostsOnPicked = requires(NotificationCenter& center, const Payload& payload) { sys::post(center, picked, payload); };

// Only the event's own payload posts it: a wrong type is a compile error, not a map with other keys.
static_assert(PostsOnPicked<PickPayload>);
static_assert(!PostsOnPicked<OtherPayload>);
static_assert(!PostsOnPicked<QVariantMap>);

} // namespace

TEST(Event, ATypedPostReachesTypedListenersWholeAndMapListenersUnderItsKeys) {
    NotificationCenter center;
    // Declared after the center, so it is destroyed first and the subscriptions end while the
    // center still exists.
    rx::DisposeBag bag;
    QList<PickPayload> typed;
    QList<QVariantMap> maps;
    sys::observe(center, picked).subscribe([&](const PickPayload& p) { typed.append(p); }).disposed(bag);
    center.addObserver("picked", [&](const Notification& n) { maps.append(n.userInfo); }, bag);

    sys::post(center, picked, PickPayload{"EURUSD", false});
    sys::post(center, picked, PickPayload{"XAUUSD", std::nullopt});

    ASSERT_EQ(typed.size(), 2);
    EXPECT_EQ(typed[0].code, "EURUSD");
    EXPECT_EQ(typed[0].wide, std::optional<bool>(false));
    EXPECT_EQ(typed[1].code, "XAUUSD");
    EXPECT_EQ(typed[1].wide, std::nullopt);
    // The first map holds the flag as false; the second has no such key at all.
    EXPECT_EQ(maps, (QList<QVariantMap>{{{"code", "EURUSD"}, {"wide", false}}, {{"code", "XAUUSD"}}}));
}

TEST(Event, APostOfTheMapFormIsReadLeniently) {
    struct Case {
        QVariantMap userInfo;
        QString code;
        std::optional<bool> wide;
    };
    // The number 7 could be converted to text, yet it must read as an empty code, just as "yes"
    // must not become true.
    const Case cases[] = {
        {{{"code", "GBPUSD"}, {"wide", true}}, "GBPUSD", true},
        {{}, "", std::nullopt},
        {{{"code", 7}, {"wide", "yes"}}, "", std::nullopt},  // another type counts as missing
    };
    NotificationCenter center;
    rx::DisposeBag bag;
    QList<PickPayload> heard;
    sys::observe(center, picked).subscribe([&](const PickPayload& p) { heard.append(p); }).disposed(bag);
    for (const Case& c : cases) center.post("picked", {}, c.userInfo);
    // A post under another name must not arrive: the count below stays at three, one for each
    // case.
    center.post("other", {}, {{"code", "USDJPY"}});

    // Stops the test on a mismatch, since the loop uses the same index for both lists.
    ASSERT_EQ(heard.size(), int(std::size(cases)));
    for (int i = 0; i < heard.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(heard[i].code, cases[i].code);
        EXPECT_EQ(heard[i].wide, cases[i].wide);
    }
}

TEST(Event, PostsCarryTheirPosterAndTheEventReadsAsItsName) {
    NotificationCenter center;
    rx::DisposeBag bag;
    QObject poster;
    QList<sys::Posted<PickPayload>> heard;
    sys::observePosts(center, picked).subscribe([&](const sys::Posted<PickPayload>& p) { heard.append(p); }).disposed(bag);

    // The poster travels beside the payload, not in its map, and comes back as the same pointer.
    sys::post(center, picked, PickPayload{"EURUSD", true}, QVariant::fromValue<QObject*>(&poster));
    sys::post(center, picked, PickPayload{"XAUUSD", std::nullopt});

    ASSERT_EQ(heard.size(), 2);
    EXPECT_EQ(heard[0].payload.code, "EURUSD");
    EXPECT_EQ(heard[0].object.value<QObject*>(), &poster);
    // A post made without a poster carries an invalid variant, which a listener can tell from a
    // real object.
    EXPECT_FALSE(heard[1].object.isValid());
    // Binding without a cast is the point: a typed event can be passed where a plain name is
    // expected.
    const QString& name = picked;
    EXPECT_EQ(name, "picked");
}

#pragma once

#include "rx/Observable.h"
#include "sys/Event.h"
#include "sys/NotificationCenter.h"

namespace sys {

// A typed event as it was posted: its payload and the object that posted it (often empty).
template <class Payload>
struct Posted {
    Payload payload;
    QVariant object;
};

// Posts `event` on `center` with `payload` in its user-info map.
template <class Payload>
void post(NotificationCenter& center, const Event<Payload>& event, const Payload& payload, const QVariant& object = {}) {
    center.post(event.name, object, payload.toUserInfo());
}

// Every later post of `event` on `center`, its payload read from the user-info map.
template <class Payload>
rx::Observable<Payload> observe(NotificationCenter& center, const Event<Payload>& event) {
    return center.observe(event.name).map([](const Notification& n) { return Payload::fromUserInfo(n.userInfo); });
}

// The same, with the object that posted each one, for a listener that tells posters apart.
template <class Payload>
rx::Observable<Posted<Payload>> observePosts(NotificationCenter& center, const Event<Payload>& event) {
    return center.observe(event.name).map([](const Notification& n) {
        return Posted<Payload>{Payload::fromUserInfo(n.userInfo), n.object};
    });
}

} // namespace sys

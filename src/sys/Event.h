#pragma once

#include <QString>

namespace sys {

// An app-wide event that carries a payload: its name on the notification centre and the type of what it
// carries. The payload is a plain struct that converts to and from the centre's user-info map, so the centre
// stays the one carrier and a listener of the map form still hears it:
//
//     struct Payload {
//         QVariantMap toUserInfo() const;
//         static Payload fromUserInfo(const QVariantMap& userInfo);
//     };
//
// `fromUserInfo` reads leniently (a key missing or of another type gives the member's empty value or an empty
// optional), so a post of the map form decodes too. Post and observe one through sys/EventPosting.h, so that a
// wrong key or type fails to compile. The event still reads as its name where a name is asked for.
template <class Payload>
struct Event {
    using PayloadType = Payload;

    QString name;

    operator const QString&() const { return name; }
    friend bool operator==(const Event&, const Event&) = default;
};

} // namespace sys

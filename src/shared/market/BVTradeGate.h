#pragma once

#include "rx/Fwd.h"

#include <QString>
#include <functional>
#include <optional>

class ActivityIndicator;
class BVRequestService;
class BVSessionStore;
struct BVUserModel;

// What a trade tap on a list row leads to: the order form, a contact-binding prompt ("1" no phone,
// "2" no e-mail) or the identity-verification prompt with the user's identity state.
struct BVTradeGateOutcome {
    enum class Kind { allowed, bindContact, verifyIdentity };
    Kind kind = Kind::allowed;
    QString value;
    friend bool operator==(const BVTradeGateOutcome&, const BVTradeGateOutcome&) = default;
};

// The gate in front of the order form of the market lists and the watchlist. The demo account
// trades freely; a verified user needs an e-mail address and then a phone number; anyone else is
// asked for the identity state first, which is stored on the user (and published) and allows the
// trade only when it is "1". One outcome, or none when the identity request failed.
rx::Observable<BVTradeGateOutcome> checkTradeAccess(const QString& demoFlag, const BVUserModel& user,
                                                    BVRequestService& requests, BVSessionStore& session,
                                                    const ActivityIndicator& tracker);
// The same for the user signed in now: none while nobody is signed in.
rx::Observable<BVTradeGateOutcome> checkTradeAccess(const QString& demoFlag, BVRequestService& requests, BVSessionStore& session,
                                                    const ActivityIndicator& tracker);

// Whether the identity banner hides: nobody is signed in, or the user passed the check.
rx::Observable<bool> isVerifiedOrLoggedOut(const BVSessionStore& session);

// The signed-in user's identity state, none while nobody is signed in (the banner's text and route).
rx::Observable<std::optional<QString>> realNameStatus(const BVSessionStore& session);

// The identity step alone, for the user signed in now (the price-alert save): a verified user
// passes at once ("1"); anyone else's state is asked for, counted by `tracker`, and stored on the
// user (and published). The state; none while nobody is signed in or when the request failed.
rx::Observable<QString> checkIdentity(BVRequestService& requests, BVSessionStore& session, const ActivityIndicator& tracker);

// Stores an identity state on the signed-in user and publishes the user.
void storeRealNameStatus(BVSessionStore& session, const QString& status);

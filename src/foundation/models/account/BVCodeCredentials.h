#pragma once

#include <QString>

namespace sys { class JSON; }

// The short-lived proof that a code (or password) was checked; the guarded request sends
// `credentials` back. `expiretime` is whole seconds since 1970 as the server writes it.
struct BVCodeCredentials {
    QString credentials;
    QString expiretime;

    BVCodeCredentials() = default;
    explicit BVCodeCredentials(const sys::JSON& json);
};

// Whether a credential expiring at `expiretime` has expired at `nowSeconds`: the text is read as a
// decimal whole number with an optional sign (anything else, "" or out of range counts as 0);
// the same second is still valid.
bool checkCredentialsExpiry(const QString& expiretime, qint64 nowSeconds);

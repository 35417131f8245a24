#pragma once

#include <QString>
#include <optional>

// What the stream server needs to know of the simulator's state. The simulator's broker implements
// it; tests hand in a small fake.
struct StreamInstrument {
    QString code;        // quote code, as the app subscribes to it
    double price = 0;    // a realistic starting price
    int digits = 2;      // price precision
    double spread = 0;   // buy minus sale; 0 picks a spread from the price and precision
    double previousClose = 0; // the last session's closing buy price; 0 takes the starting buy price
};

struct StreamUser {
    QString userId;
    QString deviceUid; // the device the token was issued to
};

class StreamBackend {
public:
    virtual ~StreamBackend() = default;
    virtual std::optional<StreamInstrument> instrument(const QString& code) const = 0;
    // Whether the instrument's trading session is open at `utcSeconds`.
    virtual bool isTradingOpen(const QString& code, qint64 utcSeconds) const = 0;
    // The user a session token belongs to; none for an unknown or revoked token.
    virtual std::optional<StreamUser> userForToken(const QString& token) const = 0;
};

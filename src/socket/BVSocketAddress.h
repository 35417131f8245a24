#pragma once

#include <QString>
#include <QUrl>
#include <optional>

struct BVSocketModel;

// The stream address handed out by the server, made into a URL: protocol, "://", ip, ":", port.
// The token and the account's events travel over this connection, so an unencrypted "ws" address
// is accepted only for a loopback host (the local simulator); any other "ws" address, and any
// scheme other than "ws"/"wss", is refused with a console line.
std::optional<QUrl> socketURL(const QString& protocolType, const QString& ip, const QString& port);

// The app-wide stream address, stored by the start-up load; none until then. Thread-safe.
std::optional<BVSocketModel> socketAddress();
void setSocketAddress(const std::optional<BVSocketModel>& address);

// The address of both streams from socketAddress(); none while nothing is stored or when the
// address is refused. Read anew at every connection attempt.
std::optional<QUrl> userSocketURL();

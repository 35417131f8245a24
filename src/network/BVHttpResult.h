#pragma once

#include "rx/Error.h"

#include <QByteArray>
#include <optional>

// The outcome of one request: an HTTP answer (status and body) or a transport failure, with the
// index of the base URL it was sent to.
struct BVHttpResult {
    int status = 0;
    QByteArray body;
    std::optional<rx::Error> failure;
    int urlIndex = 0;

    bool isAnswer() const { return !failure.has_value(); }
};

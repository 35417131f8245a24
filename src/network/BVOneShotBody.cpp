#include "network/BVOneShotBody.h"

#include <cstring>

BVOneShotBody::BVOneShotBody(QByteArray data, QObject* parent) : QIODevice(parent), data_(std::move(data)) {
    open(QIODevice::ReadOnly);
}

qint64 BVOneShotBody::readData(char* out, qint64 max) {
    const qint64 n = std::min(max, data_.size() - position_);
    if (n <= 0) return -1;
    std::memcpy(out, data_.constData() + position_, size_t(n));
    position_ += n;
    return n;
}

/*
 * Hands out the body from memory in one forward pass; with nothing left, readData returns -1, the
 * end of the stream.
 */
#include "network/BVOneShotBody.h"

#include <cstring>

BVOneShotBody::BVOneShotBody(QByteArray data, QObject* parent) : QIODevice(parent), m_data(std::move(data)) {
    open(QIODevice::ReadOnly);
}

qint64 BVOneShotBody::readData(char* out, qint64 max) {
    const qint64 n = std::min(max, m_data.size() - m_position);
    if (n <= 0) return -1;
    std::memcpy(out, m_data.constData() + m_position, size_t(n));
    m_position += n;
    return n;
}

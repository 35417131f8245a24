#pragma once

#include <QIODevice>

// A request body that can be read once and never rewound. The HTTP client quietly sends a request
// again when a kept-alive connection closes before the answer; with this body it cannot, and the
// request fails instead, so that an order or a transfer is never sent twice by the client itself.
class BVOneShotBody : public QIODevice {
public:
    explicit BVOneShotBody(QByteArray data, QObject* parent = nullptr);
    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return m_data.size() - m_position + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* out, qint64 max) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_data;
    qint64 m_position = 0;
};

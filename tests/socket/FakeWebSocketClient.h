#pragma once

#include "socket/BVSocketManager.h"

#include <QStringList>
#include <memory>
#include <vector>

// A scripted WebSocket client: records what the connection asks of it, and lets a test deliver
// the events a real client would.
class FakeWebSocketClient : public BVWebSocketClient {
public:
    explicit FakeWebSocketClient(QUrl url) : m_url(std::move(url)) {}

    QUrl url() const override { return m_url; }
    void connect() override { ++connects; }
    void disconnect(quint16 code) override { closeCodes.push_back(code); }
    void forceClose() override { ++forceCloses; }
    void writeBinary(const QByteArray& data) override { binaries.push_back(data); }
    void writeText(const QString& text) override { texts.push_back(text); }

    void fire(const BVWebSocketEvent& event) { emitEvent(event); }

    int connects = 0;
    int forceCloses = 0;
    std::vector<quint16> closeCodes;
    std::vector<QByteArray> binaries;
    QStringList texts;

private:
    QUrl m_url;
};

// Makes fake clients and keeps every one it made, newest last.
struct FakeClientFactory {
    std::shared_ptr<std::vector<std::shared_ptr<FakeWebSocketClient>>> made =
        std::make_shared<std::vector<std::shared_ptr<FakeWebSocketClient>>>();

    BVSocketManager::ClientFactory factory() const {
        return [made = made](const QUrl& url, rx::Duration) -> std::shared_ptr<BVWebSocketClient> {
            made->push_back(std::make_shared<FakeWebSocketClient>(url));
            return made->back();
        };
    }
    FakeWebSocketClient& last() const { return *made->back(); }
    std::size_t count() const { return made->size(); }
};

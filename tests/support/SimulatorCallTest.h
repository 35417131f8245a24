#pragma once
// A test of the broker simulator's routes over HTTP on the loopback interface: a simulator of its
// own, and calls to it answered with their status and the envelope's "response".
#include "simulator/SimServer.h"
#include "support/RunningSimulator.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <gtest/gtest.h>
#include <memory>

namespace bvtest {

struct SimAnswer {
    int status = 0;
    QJsonValue response;
    QString field(const char* key) const { return response.toObject().value(QLatin1String(key)).toString(); }
};

class SimulatorCallTest : public testing::Test {
protected:
    void SetUp() override {
        server = startSimulator();
        ASSERT_TRUE(server);
    }

    // A call of an app route, or of the simulator's own ("/sim/…"), with the user's token.
    SimAnswer post(const QString& path, const QJsonObject& body, const QString& token = {}, const QByteArray& method = "POST") {
        const QUrl url = path.startsWith("/sim/") ? QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server->port()).arg(path))
                                                  : server->baseUrl().resolved(QUrl(path));
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        request.setRawHeader("token", token.toUtf8());
        QNetworkReply* reply = manager.sendCustomRequest(request, method, QJsonDocument(body).toJson());
        EXPECT_TRUE(waitUntil([&] { return reply->isFinished(); })) << "no answer came to " << reply->url().toString().toStdString();
        SimAnswer answer;
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        answer.response = QJsonDocument::fromJson(reply->readAll()).object().value("response");
        reply->deleteLater();
        return answer;
    }
    // The codes the simulator has sent, oldest first.
    QJsonArray outbox() { return post("/sim/outbox", {}, {}, "GET").response.toArray(); }

    std::unique_ptr<SimServer> server;
    QNetworkAccessManager manager;
};

} // namespace bvtest

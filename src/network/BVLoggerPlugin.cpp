#include "network/BVLoggerPlugin.h"

#include "network/BVAPI.h"
#include "network/BVConsole.h"
#include "network/BVHttpResult.h"
#include "network/BVNetworkError.h"
#include "network/BVSensitiveData.h"

#include <QNetworkRequest>
#include <QStringDecoder>

namespace {
const QString rule = QString(39, QLatin1Char('='));
}

void BVLoggerPlugin::willSend(const BVAPI& api, const QNetworkRequest& request, const QByteArray& body) {
    BVConsole::print(rule);
    BVConsole::print(QStringLiteral("🌐 发送请求到: ") + (request.url().isEmpty() ? QStringLiteral("未知 URL") : request.url().toString()));
    BVConsole::print(QStringLiteral("🔨 HTTP 方法: ") + QString::fromLatin1(api.method()));
    const QList<QByteArray> names = request.rawHeaderList();
    if (names.isEmpty()) {
        BVConsole::print(QStringLiteral("📋 请求头: 无"));
    } else {
        BVConsole::print(QStringLiteral("📋 请求头: "));
        for (const QByteArray& name : names) {
            const bool secret = name.compare("token", Qt::CaseInsensitive) == 0;
            BVConsole::print(QStringLiteral("    ") + QString::fromLatin1(name) + QStringLiteral(": ")
                             + (secret ? BVSensitiveData::mask : QString::fromUtf8(request.rawHeader(name))));
        }
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = body.isEmpty() ? QString() : utf8.decode(body);
    if (body.isEmpty() || utf8.hasError()) {
        BVConsole::print(QStringLiteral("📦 请求体: 无"));
    } else {
        BVConsole::print(QStringLiteral("📦 请求体: "));
        const auto scope = api.isPrivate() ? BVSensitiveData::Scope::everyValue : BVSensitiveData::Scope::sensitiveKeys;
        BVConsole::print(QStringLiteral("    ") + QString::fromUtf8(BVSensitiveData::maskedJson(body, scope)));
    }
    BVConsole::print(rule + QLatin1Char('\n'));
}

// A request its caller let go of (a newer load took its place, its screen closed) ends here.
void BVLoggerPlugin::didCancel(const BVAPI&) { BVConsole::print(QStringLiteral("请求取消")); }

void BVLoggerPlugin::didReceive(const BVAPI& api, const BVHttpResult& result) {
    if (result.isAnswer()) {
        if (result.status == 401) BVConsole::print(QStringLiteral("重新登录"));
        else if (result.status == 400) BVConsole::print(api.description() + QStringLiteral("-400其他地方处理了"));
        else if (result.status == 200) BVConsole::print(QStringLiteral("请求正常200, ") + api.description());
        else
            BVConsole::print(api.description() + QStringLiteral("---服务器未知错误码:") + QString::number(result.status)
                             + QStringLiteral(",请留意处理！！！"));
        return;
    }
    const rx::Error& failure = *result.failure;
    if (!BVNetworkError::isTransport(failure)) {
        BVConsole::print(failure.description());
        return;
    }
    switch (failure.code) {
    case BVNetworkError::timedOut: BVConsole::print(QStringLiteral("请求超时")); break;
    case BVNetworkError::notConnected:
    case BVNetworkError::connectionLost: BVConsole::print(QStringLiteral("网络连接不可用或已丢失")); break;
    case BVNetworkError::dnsLookupFailed:
    case BVNetworkError::cannotFindHost:
    case BVNetworkError::cannotConnectToHost: BVConsole::print(QStringLiteral("主机解析或连接失败")); break;
    case BVNetworkError::cancelled: BVConsole::print(QStringLiteral("请求取消")); break;
    default: BVConsole::print(QStringLiteral("会话任务失败：") + failure.description()); break;
    }
    BVConsole::print(failure.description());
}

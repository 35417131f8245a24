/*
 * Picks the user's text for a transport failure from a small table of codes and translates it.
 * Other errors give no text, which leaves the wording to the caller.
 */
#include "network/BVRequestErrorText.h"

#include "network/BVNetworkError.h"
#include "sys/Localization.h"

std::optional<QString> requestErrorMessage(const rx::Error& error) {
    if (!BVNetworkError::isTransport(error)) return std::nullopt;
    using namespace BVNetworkError;
    struct Row {
        std::initializer_list<int> codes;
        const char* key;
    };
    static const Row rows[] = {
        {{timedOut}, "加载失败提示语"},
        {{notConnected, connectionLost}, "网络不可用，请检查网络后重试"},
        {{dnsLookupFailed, cannotFindHost, cannotConnectToHost}, "服务器连接异常，请稍后重试"},
    };
    for (const Row& row : rows)
        for (int code : row.codes)
            if (code == error.code) return sys::localized(QString::fromUtf8(row.key));
    // Codes in no row end here, for example secureConnectionFailed.
    return sys::localized(QStringLiteral("网络异常，请稍后重试"));
}

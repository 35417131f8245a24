#include "network/BVFailoverPlugin.h"

#include "network/BVBaseURLManager.h"
#include "network/BVConsole.h"
#include "network/BVHttpResult.h"
#include "network/BVNetworkError.h"

void BVFailoverPlugin::didReceive(const BVAPI&, const BVHttpResult& result) {
    BVBaseURLManager& urls = BVBaseURLManager::shared();
    if (urls.currentIndex() != result.urlIndex) return;  // already moved by an earlier outcome
    if (result.isAnswer()) {
        if (result.status > 499 && urls.switchToNextIfAvailable())
            BVConsole::print(QStringLiteral("⚠️ 检测到服务器错误 (状态码: %1)，已切换到备用 baseURL").arg(result.status));
        return;
    }
    if (!BVNetworkError::isFailoverError(*result.failure)) return;
    if (urls.switchToNextIfAvailable()) {
        BVConsole::print(QStringLiteral("⚠️ 检测到网络错误，已切换到备用 baseURL"));
    } else {
        urls.reset();
        BVConsole::print(QStringLiteral("⚠️ 所有 baseURL 都已尝试，重置到第一个"));
    }
}

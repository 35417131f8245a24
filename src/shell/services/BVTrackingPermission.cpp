#include "shell/services/BVTrackingPermission.h"

#include "kit/app/Application.h"
#include "network/BVConsole.h"
#include "rx/MainScheduler.h"

#include <chrono>

BVTrackingPermission::Services BVTrackingPermission::Services::live() {
    return {rx::MainScheduler::instance(),
            [] { return kit::Application::shared().state() == kit::ApplicationState::Active; },
            [] { return 1; },
            [](std::function<void(int)> answer) { answer(1); }};
}

BVTrackingPermission::BVTrackingPermission(Services services) : m_services(std::move(services)) {}

QString BVTrackingPermission::statusLine(int status) {
    switch (status) {
    case 0: return QStringLiteral("⏳ [ATT] 尚未请求追踪权限");
    case 1: return QStringLiteral("⚠️ [ATT] 设备限制追踪访问");
    case 2: return QStringLiteral("❌ [ATT] 用户拒绝追踪授权");
    case 3: return QStringLiteral("✅ [ATT] 用户已授权追踪，IDFA: ");
    default: return QStringLiteral("⚠️ [ATT] 未知授权状态");
    }
}

void BVTrackingPermission::request() {
    if (m_hasRequested) {
        BVConsole::print(QStringLiteral("⏭️ [ATT] 已请求过权限，跳过"));
        return;
    }
    if (m_pending) return;
    if (!m_services.isActive()) {
        m_waitingForActivation = true;  // the next activation calls request() again
        return;
    }
    m_waitingForActivation = false;
    m_pending = true;
    auto alive = m_alive;
    m_services.mainScheduler->scheduleAfter(std::chrono::milliseconds(500), [this, alive] {
        if (*alive) ask();
    });
}

void BVTrackingPermission::applicationDidBecomeActive() {
    if (m_waitingForActivation) request();
}

void BVTrackingPermission::ask() {
    BVConsole::print(QStringLiteral("🎯 [ATT] 启动页完成，开始请求追踪权限"));
    auto alive = m_alive;
    const auto completion = [this, alive](int status) {
        BVConsole::print(statusLine(status));
        if (!*alive) return;
        if (status == 0 && m_retryCount <= 1) {
            ++m_retryCount;
            // Still pending until the retry starts, so no other caller slips a prompt in between.
            m_services.mainScheduler->scheduleAfter(std::chrono::milliseconds(1000), [this, alive] {
                if (!*alive) return;
                m_pending = false;
                request();
            });
            return;
        }
        m_pending = false;
        m_hasRequested = true;
    };
    const int status = m_services.currentStatus();
    if (status != 0) {
        completion(status);
        return;
    }
    m_services.prompt(completion);
}

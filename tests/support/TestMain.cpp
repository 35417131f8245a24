// Test main of every test executable: the application object offscreen, a fresh data folder and the
// same process state for every test (TestState.h).
#include "support/TestState.h"
#include "support/TestSupport.h"
#include "sys/Analytics.h"
#include "sys/BVServiceLog.h"
#include "sys/DataFolder.h"
#include "sys/Device.h"
#include "sys/Haptics.h"
#include "sys/Localization.h"
#include "sys/PhotoLibrary.h"
#include "sys/UserDefaults.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

std::unique_ptr<QTemporaryDir> currentFolder;
// Every test's data folder, for a last removal when the tests end: the web engine keeps the folder of the
// test that started it as its own and may write its cache index there after that test's folder went.
QStringList madeFolders;

std::vector<std::function<void()>>& stateResets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

// What the process starts with, before the first test.
struct FirstState {
    QLocale locale;
    QString language;
    Qt::LayoutDirection direction;
};

class FreshState : public testing::EmptyTestEventListener {
public:
    FreshState() : m_first{QLocale(), sys::Localization::language(), QGuiApplication::layoutDirection()} {}

private:
    void OnTestStart(const testing::TestInfo&) override {
        // Stores that keep a file's contents (the settings, the keychain) start afresh with the folder.
        currentFolder = std::make_unique<QTemporaryDir>();
        sys::DataFolder::setPath(currentFolder->path());
        madeFolders << currentFolder->path();
        QLocale::setDefault(m_first.locale);
        sys::Localization::setLanguage(m_first.language);
        if (QGuiApplication::layoutDirection() != m_first.direction) QGuiApplication::setLayoutDirection(m_first.direction);
        sys::Device::resetProfile();
        sys::Haptics::clear();
        sys::Analytics::clear();
        BVServiceLog::clear();
        sys::PhotoLibrary::setAnswerToRequest(sys::PhotoLibrary::Status::authorized);
        for (const auto& reset : stateResets()) reset();
    }
    void OnTestEnd(const testing::TestInfo&) override {
        QCoreApplication::sendPostedEvents();
        // The settings store writes off the main thread: its last write ends before the folder goes.
        sys::UserDefaults::standard().flush();
        currentFolder.reset();
    }

    FirstState m_first;
};

} // namespace

namespace bvtest {

void addStateReset(std::function<void()> reset) { stateResets().push_back(std::move(reset)); }

QString dataFolder() { return currentFolder ? currentFolder->path() : QString(); }

QString shotsFolder() {
    return qEnvironmentVariableIsSet("BV_SCREENSHOT_DIR") ? qEnvironmentVariable("BV_SCREENSHOT_DIR") : dataFolder() + QStringLiteral("/shots");
}

bool waitUntil(const std::function<bool()>& done, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // A test runs no event loop of its own, and Qt's processEvents() never deletes an object whose
        // deleteLater() was called outside any event (a sheet closed by an animation that the test's
        // clock ended in settle()): the app's loop would, so the test's does too.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

} // namespace bvtest

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The simulator's markets keep the hours of a Wednesday at 14:00 UTC, when every market trades, so
    // that no test depends on the day or hour it runs.
    if (qEnvironmentVariableIsEmpty("BRISVALE_SIM_MARKET_WEEKDAY")) qputenv("BRISVALE_SIM_MARKET_WEEKDAY", "3");
    if (qEnvironmentVariableIsEmpty("BRISVALE_SIM_MARKET_TIME")) qputenv("BRISVALE_SIM_MARKET_TIME", "14:00");
    QApplication app(argc, argv);
    app.setOrganizationName(QStringLiteral("BrisvaleTests"));
    app.setApplicationName(QStringLiteral("brisvale-tests"));
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshState);
    const int result = RUN_ALL_TESTS();
    for (const QString& folder : std::as_const(madeFolders)) QDir(folder).removeRecursively();
    // Requests a test left unanswered may still have a host-name lookup running on a thread of Qt's
    // own, and tearing Qt's global state down under it crashes. Every test has ended and its data
    // folder is gone: the program leaves without tearing anything down.
    std::fflush(nullptr);
    std::_Exit(result);
}

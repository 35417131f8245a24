// Test main of every test executable: the application object offscreen, a fresh data folder per test.
#include "support/TestSupport.h"
#include "sys/DataFolder.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace {

std::unique_ptr<QTemporaryDir> currentFolder;

class FreshDataFolder : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        currentFolder = std::make_unique<QTemporaryDir>();
        sys::DataFolder::setPath(currentFolder->path());
    }
    void OnTestEnd(const testing::TestInfo&) override {
        QCoreApplication::sendPostedEvents();
        currentFolder.reset();
    }
};

} // namespace

namespace bvtest {

QString dataFolder() { return currentFolder ? currentFolder->path() : QString(); }

bool waitUntil(const std::function<bool()>& done, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

} // namespace bvtest

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setOrganizationName(QStringLiteral("BrisvaleTests"));
    app.setApplicationName(QStringLiteral("brisvale-tests"));
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshDataFolder);
    const int result = RUN_ALL_TESTS();
    // Requests a test left unanswered may still have a host-name lookup running on a thread of Qt's
    // own, and tearing Qt's global state down under it crashes. Every test has ended and its data
    // folder is gone: the program leaves without tearing anything down.
    std::fflush(nullptr);
    std::_Exit(result);
}

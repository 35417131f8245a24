// Test main of every test executable: the application object offscreen, a fresh data folder per test.
#include "support/TestSupport.h"
#include "sys/DataFolder.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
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
    return RUN_ALL_TESTS();
}

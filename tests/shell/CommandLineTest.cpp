// The app started as a user starts it, as its own process.
#include "support/TestSupport.h"

#include <QImage>
#include <QProcess>
#include <QTcpServer>
#include <gtest/gtest.h>

namespace {

struct Finished {
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QString errors;
};

Finished runApp(const QStringList& arguments, const QProcessEnvironment& environment) {
    QProcess app;
    app.setProcessEnvironment(environment);
    app.start(QStringLiteral(BV_APP_EXECUTABLE), arguments);
    Finished run;
    if (!app.waitForFinished(60000)) {
        app.kill();
        app.waitForFinished();
        return run;
    }
    run.exitCode = app.exitCode();
    run.status = app.exitStatus();
    run.errors = QString::fromLocal8Bit(app.readAllStandardError());
    return run;
}

// A loopback address nothing answers on: the start-up load fails at once, and nothing leaves the
// machine.
QString refusedBase() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return QStringLiteral("http://127.0.0.1:%1/").arg(probe.serverPort());
}

TEST(CommandLine, AnUnknownDeviceExitsNamingTheProfiles) {
    const Finished run = runApp({QStringLiteral("--device"), QStringLiteral("watch")}, QProcessEnvironment::systemEnvironment());
    EXPECT_EQ(run.status, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("watch"))) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("phone, phone-compact, tablet"))) << run.errors.toStdString();
}

// Without any display the picture is still taken: the app draws offscreen by itself.
TEST(CommandLine, AScreenshotNeedsNoDisplay) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(QLatin1String(name));
    const QString picture = bvtest::dataFolder() + QStringLiteral("/splash.png");
    const Finished run = runApp({QStringLiteral("--splash"), QStringLiteral("--screenshot"), picture, QStringLiteral("--data-dir"),
                            bvtest::dataFolder() + QStringLiteral("/app"), QStringLiteral("--api-base"), refusedBase()},
                           environment);
    EXPECT_EQ(run.status, QProcess::NormalExit) << run.errors.toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(QImage(picture).size(), QSize(2 * 375, 2 * 812)) << "the phone at twice its points";
}

// A start that shows no video and looks for no face maps neither OpenCV nor FFmpeg: the media
// module that brings them is loaded on first use only. The dynamic loader names every library it
// maps (LD_DEBUG), the app's own Qt among them.
TEST(CommandLine, AStartMapsNoMediaLibraries) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString picture = bvtest::dataFolder() + QStringLiteral("/home.png");
    const Finished run = runApp({QStringLiteral("--screenshot"), picture, QStringLiteral("--data-dir"), bvtest::dataFolder() + QStringLiteral("/app"),
                                 QStringLiteral("--api-base"), refusedBase()},
                                environment);
    EXPECT_EQ(run.exitCode, 0) << run.errors.right(2000).toStdString();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("file=libQt6Widgets"))) << "the loader said nothing of the libraries it mapped";
    for (const char* library : {"file=libopencv", "file=libavcodec", "file=libavformat", "file=libswscale", "libbv_media"})
        EXPECT_FALSE(run.errors.contains(QLatin1String(library))) << library;
}

} // namespace

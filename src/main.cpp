// Brisvale: starts the app in a phone-shaped window.
#include "sys/DataFolder.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

QString argumentAfter(const QStringList& args, const QString& flag) {
    const qsizetype i = args.indexOf(flag);
    return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : QString();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brisvale"));
    QApplication::setOrganizationName(QStringLiteral("Brisvale"));
    QApplication::setApplicationVersion(QStringLiteral(BV_VERSION));
    const QStringList args = QApplication::arguments();
    sys::DataFolder::configureFromArguments(args);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Brisvale"));
    window.setFixedSize(375, 812);
    window.setStyleSheet(QStringLiteral("background:#151A20"));
    window.show();

    const QString screenshot = argumentAfter(args, QStringLiteral("--screenshot"));
    if (!screenshot.isEmpty()) {
        // Render once start-up has settled, write the picture and leave.
        QTimer::singleShot(500, &app, [&] {
            const bool ok = window.grab().save(screenshot);
            std::fprintf(ok ? stdout : stderr, "%s %s\n", ok ? "screenshot written:" : "screenshot failed:",
                         qPrintable(screenshot));
            QApplication::exit(ok ? 0 : 1);
        });
    }
    return QApplication::exec();
}

#include "Pictures.h"

#include "kit/anim/Clock.h"
#include "kit/theme/Theme.h"
#include "kit/window/Screenshot.h"
#include "kit/window/Window.h"
#include "rx/TestScheduler.h"
#include "support/TestSupport.h"

#include <QPainter>
#include <chrono>
#include <gtest/gtest.h>

namespace basetest {

namespace {

bool isBlank(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] != first) return false;
    }
    return true;
}

} // namespace

void PictureSheet::render() const {
    const QString dir = bvtest::shotsFolder();
    const int oldTheme = kit::Theme::index();
    for (const kit::DeviceProfile& profile : {kit::DeviceProfile::phone(), kit::DeviceProfile::tablet()}) {
        for (int theme : {0, 1}) {
            kit::Theme::setIndex(theme);
            std::vector<QImage> shots;
            for (const auto& state : states) {
                auto clock = rx::TestScheduler::make();
                kit::Clock::Mock mock(clock);
                kit::Window window(profile);
                window.makeKey();
                state(window);
                clock->advanceBy(std::chrono::milliseconds(400));
                window.layoutIfNeeded();
                shots.push_back(kit::renderView(&window, 1));
                EXPECT_FALSE(isBlank(shots.back()))
                    << name.toStdString() << " " << profile.name.toStdString() << " theme " << theme << ": state "
                    << shots.size() - 1 << " draws nothing";
            }
            if (shots.empty()) continue;
            QImage sheet(int(shots.size()) * (shots[0].width() + 20), shots[0].height(), QImage::Format_ARGB32);
            sheet.fill(Qt::gray);
            QPainter painter(&sheet);
            for (size_t i = 0; i < shots.size(); ++i) painter.drawImage(int(i) * (shots[0].width() + 20), 0, shots[i]);
            painter.end();
            const QString path = QStringLiteral("%1/%2-%3-%4.png")
                                     .arg(dir, name, profile.name, theme == 0 ? QStringLiteral("dark") : QStringLiteral("light"));
            EXPECT_TRUE(kit::saveScreenshot(sheet, path)) << path.toStdString();
            EXPECT_EQ(QImage(path).size(), sheet.size()) << path.toStdString() << " reads back whole";
        }
    }
    kit::Theme::setIndex(oldTheme);
}

} // namespace basetest

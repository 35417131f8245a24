#include "Pictures.h"

#include "kit/text/Label.h"
#include "kit/anim/Clock.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/Window.h"
#include "rx/TestScheduler.h"
#include "support/TestSupport.h"
#include "sys/Localization.h"

#include <QPainter>
#include <algorithm>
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

std::vector<kit::Label*> shownLabels(kit::View* root) {
    std::vector<kit::Label*> shown;
    for (kit::Label* label : root->findChildren<kit::Label*>()) {
        if (label->text().trimmed().isEmpty() || !label->isVisibleTo(root) || label->effectiveAlpha() < 0.05) continue;
        if (!frameInWindow(label).intersects(root->bounds())) continue;
        shown.push_back(label);
    }
    return shown;
}

kit::Label* shownLabel(kit::View* root, const QString& text) {
    for (kit::Label* label : shownLabels(root))
        if (label->text() == text) return label;
    return nullptr;
}

kit::Label& labelShowing(kit::View* root, const QString& text) {
    if (kit::Label* label = shownLabel(root, text)) return *label;
    ADD_FAILURE() << "no label shows \"" << text.toStdString() << "\"";
    static kit::Label* const none = new kit::Label;
    return *none;
}

void expectNoSourceTexts(kit::View* root) {
    if (sys::Localization::language().startsWith(QLatin1String("zh"))) return;
    for (kit::Label* label : shownLabels(root)) {
        const QString text = label->text();
        const bool han = std::ranges::any_of(text, [](QChar c) { return c.script() == QChar::Script_Han; });
        EXPECT_FALSE(han) << "\"" << text.toStdString() << "\" shows untranslated";
    }
}

QRectF frameInWindow(const kit::View* view) { return view->convertRect(view->bounds(), nullptr); }

void expectShownWhole(kit::Window& window, const QString& text) {
    kit::Label* label = shownLabel(&window, text);
    ASSERT_NE(label, nullptr) << "no label shows \"" << text.toStdString() << "\"";
    const QRectF frame = frameInWindow(label).adjusted(0.5, 0.5, -0.5, -0.5);
    EXPECT_TRUE(window.bounds().contains(frame)) << text.toStdString() << " leaves the window";
    EXPECT_FALSE(label->isTruncated()) << text.toStdString() << " is cut short";
    for (const kit::View* up = label->superview(); up; up = up->superview())
        if (up->clipsToBounds()) {
            EXPECT_TRUE(frameInWindow(up).contains(frame)) << text.toStdString() << " is clipped";
        }
}

std::vector<kit::Label*> shownLabels(kit::View* root, const QString& text) {
    std::vector<kit::Label*> found;
    for (kit::Label* label : shownLabels(root))
        if (label->text() == text) found.push_back(label);
    std::stable_sort(found.begin(), found.end(), [](kit::Label* a, kit::Label* b) { return frameInWindow(a).top() < frameInWindow(b).top(); });
    return found;
}

QColor blended(const QColor& colour, const QColor& below) {
    const double a = colour.alphaF();
    return QColor::fromRgbF(float(colour.redF() * a + below.redF() * (1 - a)), float(colour.greenF() * a + below.greenF() * (1 - a)),
                            float(colour.blueF() * a + below.blueF() * (1 - a)));
}

void expectColourAt(const QImage& picture, QPointF p, const QColor& colour, const char* what) {
    const QColor drawn = picture.pixelColor(p.toPoint());
    const int off = std::max({std::abs(drawn.red() - colour.red()), std::abs(drawn.green() - colour.green()),
                              std::abs(drawn.blue() - colour.blue())});
    EXPECT_LE(off, 3) << what << " at (" << p.x() << ", " << p.y() << ") draws " << drawn.name().toStdString() << ", not "
                      << colour.name().toStdString();
}

void PictureSheet::render() const {
    const QString dir = bvtest::shotsFolder();
    const int oldTheme = kit::Theme::index();
    for (const kit::DeviceProfile& profile : {kit::DeviceProfile::phone(), kit::DeviceProfile::tablet()}) {
        for (int theme : {0, 1}) {
            kit::Theme::setIndex(theme);
            std::vector<QImage> shots;
            for (const PictureState& state : states) {
                SCOPED_TRACE(QStringLiteral("%1 %2 theme %3 state %4").arg(name, profile.name).arg(theme).arg(shots.size()).toStdString());
                auto clock = rx::TestScheduler::make();
                kit::Clock::Mock mock(clock);
                kit::Window window(profile);
                window.makeKey();
                state.build(window);
                clock->advanceBy(std::chrono::milliseconds(400));
                window.layoutIfNeeded();
                shots.push_back(kit::renderView(&window, 1));
                EXPECT_FALSE(isBlank(shots.back()))
                    << name.toStdString() << " " << profile.name.toStdString() << " theme " << theme << ": state "
                    << shots.size() - 1 << " draws nothing";
                if (state.check) state.check(window, shots.back());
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

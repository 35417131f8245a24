#pragma once
// The looks a picture test takes its pictures in: the device, the theme and the language.
#include "foundation/BVLanguageManager.h"
#include "kit/controller/ViewController.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Window.h"

#include <QString>

namespace bvtest {

struct Look {
    bool tablet = false;
    int theme = 0;  // 0 dark, 1 light
    const char* language = "en";

    kit::DeviceProfile profile() const { return tablet ? kit::DeviceProfile::tablet() : kit::DeviceProfile::phone(); }
    QString languageCode() const { return QString::fromLatin1(language); }
    // How a picture's file name tells the look: "phone-dark", "tablet-light", "phone-dark-ar".
    QString suffix() const {
        return QStringLiteral("%1-%2%3").arg(tablet ? "tablet" : "phone", theme ? "light" : "dark", languageCode() == "ar" ? "-ar" : "");
    }
    // The look's theme and app language in force.
    void apply() const {
        kit::Theme::setIndex(theme);
        BVLanguageManager::shared().setLanguage(languageCode());
    }
};

// While it lives, looks may change the theme and the language: it puts English and the theme it
// found back when it goes, also when a check stops the test.
class LooksRestored {
public:
    LooksRestored() : m_theme(kit::Theme::index()) {}
    ~LooksRestored() {
        BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
        kit::Theme::setIndex(m_theme);
    }
    LooksRestored(const LooksRestored&) = delete;
    LooksRestored& operator=(const LooksRestored&) = delete;

private:
    int m_theme;
};

// A shown window in a language and its layout direction, holding an empty screen (a test may put its
// own in its place); English comes back when it goes.
struct LanguageWindow {
    LooksRestored restored;
    kit::Window window;
    kit::ViewController* screen = new kit::ViewController;
    bool rightToLeft = false;

    explicit LanguageWindow(const char* language) : rightToLeft(kit::Window::isRightToLeftLanguage(QString::fromLatin1(language))) {
        BVLanguageManager::shared().setLanguage(QString::fromLatin1(language));
        window.setLanguage(QString::fromLatin1(language));
        window.setRootViewController(screen);
        window.makeKeyAndVisible();
    }
    // How far a view's frame stands from its superview's leading and trailing edges, `width` wide.
    double fromLeading(const QRectF& frame, double width) const { return rightToLeft ? width - frame.right() : frame.left(); }
    double fromTrailing(const QRectF& frame, double width) const { return rightToLeft ? frame.left() : width - frame.right(); }
};

} // namespace bvtest

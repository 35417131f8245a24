#pragma once

#include "kit/View.h"
#include "kit/device/DeviceProfile.h"

#include <functional>

namespace kit {

class ViewController;
enum class StatusBarStyle;

// The top-level view standing for a device's screen: sized by its device profile and
// orientation, with the profile's safe area, a language (right to left for "ar" and "he") and
// the content view of the screen shown in it.
class Window : public View {
    Q_OBJECT
public:
    explicit Window(const DeviceProfile& profile = DeviceProfile::phone(),
                    Orientation orientation = Orientation::Portrait);
    ~Window() override;

    // The window most recently made key, or nullptr.
    static Window* keyWindow();
    void makeKeyAndVisible();
    void makeKey();

    const DeviceProfile& profile() const;
    Orientation orientation() const;
    void setProfile(const DeviceProfile& profile, Orientation orientation = Orientation::Portrait);
    void setOrientation(Orientation orientation);
    // A screen or the device asks for an orientation; granted when the window allows it and both
    // the app's rule and the controller on top support it.
    bool requestOrientation(Orientation orientation);
    void setAllowsLandscape(bool allow);
    // The app's own say on the orientations (PortraitMask, LandscapeMask), asked each time the
    // window follows its controllers; what the controller on top supports is narrowed by it.
    // Without a rule every orientation is allowed.
    using OrientationRule = std::function<unsigned(const Window&)>;
    void setOrientationRule(OrientationRule rule);
    // The orientations the window may show now: the top controller's within the app's rule.
    unsigned supportedOrientations() const;

    QSizeF screenSize() const;
    double statusBarHeight() const;
    QString model() const;
    Insets safeAreaInsets() const override;

    // The content fills the window and follows its size.
    void setContentView(View* content);
    View* contentView() const;

    // The root controller's view is the content; the window owns the controller, which appears
    // at once. A root it replaces disappears, loses what it presents and is deleted later.
    void setRootViewController(ViewController* vc);
    ViewController* rootViewController() const;
    // Whether the controller on top asks for the status bar to be hidden.
    bool isStatusBarHidden() const;
    // Follows the controller on top and the app's rule: turns to an orientation they support
    // (when allowed). Called as screens appear and leave.
    void updateForTopController();
    // Views above every presentation (the soft keyboard) go back to the front.
    void raiseOverlays();
    // Subviews with this property set fill the window, as the content does.
    static constexpr const char* fillsWindowProperty = "kitFillsWindow";
    // How far the keyboard lifted a screen (the content or a presentation) to keep the field
    // being edited in sight; laid out that much higher until the keyboard goes.
    static constexpr const char* keyboardLiftProperty = "kitKeyboardLift";
    // A view with this property set (a screen's navigation bar) keeps its place in the window while
    // the keyboard lifts its screen: the lifted content slides under it, and the field being
    // edited is never lifted above its bottom.
    static constexpr const char* staysWhenLiftedProperty = "kitStaysWhenLifted";

    // Switches the interface language and with it the layout direction of the window.
    void setLanguage(const QString& code);
    static bool isRightToLeftLanguage(const QString& code);

signals:
    void orientationChanged(kit::Orientation orientation);

protected:
    void layoutSubviews() override;

private:
    struct Private;
    Private* d_func() const;
    void applyProfile();
};

// Shows a view that stands alone in a top-level window of its own, e.g. for tests that send it
// real touch events. Any other view without a superview only opens a window as a kit::Window.
void showAsWindow(View* view);

} // namespace kit

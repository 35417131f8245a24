#pragma once

#include <QRectF>
#include <QString>

namespace kit {

class View;
class Window;
enum class Appearance;

// The soft keyboard of the window's device: a panel of the profile's keyboard height that rises
// from the bottom when a text field gains the focus and sinks when no field has it any more.
// Each move is announced on the app-wide notification centre as on a phone, with the frames in
// the window's coordinates, so screens move their content out of its way.
class Keyboard {
public:
    static constexpr const char* willShowNotification = "KeyboardWillShow";
    static constexpr const char* didShowNotification = "KeyboardDidShow";
    static constexpr const char* willHideNotification = "KeyboardWillHide";
    static constexpr const char* didHideNotification = "KeyboardDidHide";
    // User-info keys: QRectF frames, the duration in seconds and the animation curve (7).
    static constexpr const char* frameBeginKey = "frameBegin";
    static constexpr const char* frameEndKey = "frameEnd";
    static constexpr const char* durationKey = "animationDuration";
    static constexpr const char* curveKey = "animationCurve";
    static constexpr double animationSeconds = 0.25;

    // From text fields: a field in `window` took or gave up the focus. Moving from one field to
    // another keeps the keyboard up. The field's accessory view rides above the keys while it is
    // edited, its height part of the keyboard's frame (shown or hidden, it keeps its room).
    static void fieldDidBeginEditing(View* field, View* accessory = nullptr);
    static void fieldDidEndEditing(View* field);

    static void show(Window* window);
    static void hide(Window* window);
    static bool isVisible(const Window* window);
    // Where the keyboard is (or is going), in the window; empty while hidden.
    static QRectF frame(const Window* window);
    // Whether the keys are drawn dark, as the field edited last asked (its keyboard appearance).
    static bool hasDarkKeys(const Window* window);
    // The accessory view riding on the keyboard now, if any.
    static View* accessory(const Window* window);
    // The look the app has chosen for itself, which fields that leave the keys' look open take over
    // the system's (as the keys follow the screen's own style on a phone); unspecified: the system's.
    static void setAppAppearance(Appearance appearance);
    static Appearance appAppearance();
};

} // namespace kit

#pragma once

#include <QRect>
#include <QSize>
#include <QString>

namespace sys {

// Facts about the device the app runs on. Here the "device" is the window's device profile: the
// UI kit chooses the profile (phone 375×812 unless told otherwise) and sets it here, so that code
// without access to the window can ask for the screen size and the kind of device.
class Device {
public:
    enum class Idiom { Phone, Pad };

    static Idiom idiom();
    static bool isPad() { return idiom() == Idiom::Pad; }
    // "iPhone" or "iPad" after the idiom, the names the server expects for the device model.
    static QString model();
    // The operating system's version, from the machine the app runs on.
    static QString systemVersion();
    // The screen of the current profile in points, origin at 0,0; width and height follow the
    // current orientation.
    static QRect screenBounds();
    static QSize screenSize() { return screenBounds().size(); }

    static void setProfile(QSize screenSize, Idiom idiom);
    // Back to the phone profile (375×812 portrait).
    static void resetProfile();
};

} // namespace sys

#pragma once

#include <QString>

namespace kit {

class View;
class Window;

// How the device is held, numbered as the platform numbers it. Landscape-left has the top of the
// device on the left (the interface turned to landscape-right), landscape-right the other way.
enum class DeviceOrientation { Unknown = 0, Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, FaceUp = 5, FaceDown = 6 };

// Posted with the new reading (as an int) as its object.
extern const QString deviceOrientationDidChangeNotification;

// A window's reading. Turning the window's interface by itself reads as upright portrait or as
// landscape-left.
DeviceOrientation deviceOrientation(const Window& window);
// A new reading turns the interface when it is an upright portrait or a landscape one (and the
// window allows landscape), then is posted.
void setDeviceOrientation(Window& window, DeviceOrientation orientation);
// The reading of the window showing `view`, else the key window's; unknown without either.
DeviceOrientation deviceOrientation(const View& view);

} // namespace kit

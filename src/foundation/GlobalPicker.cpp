#include "foundation/GlobalPicker.h"

namespace GlobalPicker {

const QColor& themeBlueColor() {
    static const QColor color(87, 113, 249);
    return color;
}

const kit::ColorPicker& themeTextPrimary() {
    static const kit::ColorPicker p = kit::ColorPicker::hex({"#FFFFFF", "#333333"});
    return p;
}
const kit::ColorPicker& themeTextInverse() {
    static const kit::ColorPicker p = kit::ColorPicker::hex({"#333333", "#FFFFFF"});
    return p;
}
const kit::ColorPicker& themeBackgroundPage() {
    static const kit::ColorPicker p = kit::ColorPicker::hex({"#151A20", "#FAFAFA"});
    return p;
}
const kit::ColorPicker& themeBackgroundBase() {
    static const kit::ColorPicker p = kit::ColorPicker::hex({"#151A20", "#FFFFFF"});
    return p;
}
const kit::ColorPicker& themeBackgroundElevated() {
    static const kit::ColorPicker p = kit::ColorPicker::hex({"#20222B", "#FFFFFF"});
    return p;
}
const kit::ColorPicker& themeBackgroundElevatedAlt() {
    static const kit::ColorPicker p = kit::ColorPicker::hex({"#2C3136", "#FFFFFF"});
    return p;
}
const kit::ColorPicker& themeBackgroundMuted() {
    static const kit::ColorPicker p = kit::ColorPicker::hex({"#282E35", "#F5F5F5"});
    return p;
}

} // namespace GlobalPicker

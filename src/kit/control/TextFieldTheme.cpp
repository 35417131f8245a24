// The theme bindings of a text field, declared with the others in kit/theme/Theme.h: defined here, beside
// the field, so the theme needs no more of the controls than their names.
#include "kit/control/TextField.h"
#include "kit/theme/Theme.h"

namespace kit {

void themeTextColor(TextField* field, const ColorPicker& picker) {
    Theme::bind(field, QStringLiteral("textColor"), [field, picker](int i) { field->setTextColor(picker.at(i)); });
}

void themeKeyboardAppearance(TextField* field) {
    Theme::bind(field, QStringLiteral("keyboardAppearance"), [field](int i) {
        field->setKeyboardAppearance(i == 0 ? KeyboardAppearance::Dark : KeyboardAppearance::Light);
    });
}

} // namespace kit

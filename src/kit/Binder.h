#pragma once

#include "rx/Observer.h"

#include <QPointer>
#include <functional>

class QColor;
class QString;

namespace kit {

class Control;
class Image;
class ImageView;
class Label;
class View;

// An observer that sets a property of an object while it lives; bind a stream or drive a
// driver into it: `vm.title.drive(kit::textBinder(titleLabel))`.
template <class T, class O>
rx::Observer<T> binder(O* target, std::function<void(O*, const T&)> set) {
    QPointer<O> weak(target);
    return rx::Observer<T>([weak, set = std::move(set)](const T& value) {
        if (weak) set(weak.data(), value);
    });
}

rx::Observer<bool> hiddenBinder(View* view);
rx::Observer<double> alphaBinder(View* view);
rx::Observer<QColor> backgroundColorBinder(View* view);
rx::Observer<QString> textBinder(Label* label);
rx::Observer<QColor> textColorBinder(Label* label);
rx::Observer<bool> enabledBinder(Control* control);
rx::Observer<bool> selectedBinder(Control* control);
rx::Observer<Image> imageBinder(ImageView* view);

} // namespace kit

#pragma once

#include "rx/Observer.h"

#include <QPointer>
#include <functional>

class QColor;
class QString;

namespace kit {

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

rx::Observer<QString> textBinder(Label* label);

} // namespace kit

#include "kit/Binder.h"

#include "kit/Label.h"

namespace kit {

rx::Observer<bool> hiddenBinder(View* view) {
    return binder<bool, View>(view, [](View* v, const bool& hidden) { v->setHidden(hidden); });
}
rx::Observer<QString> textBinder(Label* label) {
    return binder<QString, Label>(label, [](Label* l, const QString& t) { l->setText(t); });
}

} // namespace kit

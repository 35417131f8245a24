#include "kit/Binder.h"

#include "kit/Label.h"
#include "kit/control/Control.h"
#include "kit/image/ImageView.h"

namespace kit {

rx::Observer<bool> hiddenBinder(View* view) {
    return binder<bool, View>(view, [](View* v, const bool& hidden) { v->setHidden(hidden); });
}
rx::Observer<double> alphaBinder(View* view) {
    return binder<double, View>(view, [](View* v, const double& a) { v->setAlpha(a); });
}
rx::Observer<QColor> backgroundColorBinder(View* view) {
    return binder<QColor, View>(view, [](View* v, const QColor& c) { v->setBackgroundColor(c); });
}
rx::Observer<QString> textBinder(Label* label) {
    return binder<QString, Label>(label, [](Label* l, const QString& t) { l->setText(t); });
}
rx::Observer<QColor> textColorBinder(Label* label) {
    return binder<QColor, Label>(label, [](Label* l, const QColor& c) { l->setTextColor(c); });
}
rx::Observer<bool> enabledBinder(Control* control) {
    return binder<bool, Control>(control, [](Control* c, const bool& on) { c->setEnabled(on); });
}
rx::Observer<bool> selectedBinder(Control* control) {
    return binder<bool, Control>(control, [](Control* c, const bool& on) { c->setSelected(on); });
}
rx::Observer<Image> imageBinder(ImageView* view) {
    return binder<Image, ImageView>(view, [](ImageView* v, const Image& i) { v->setImage(i); });
}

} // namespace kit

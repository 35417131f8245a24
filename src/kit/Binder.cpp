/*
 * Builds on binder(), whose weak pointer drops texts that arrive after the label is deleted.
 */
#include "kit/Binder.h"

#include "kit/Label.h"

namespace kit {

rx::Observer<QString> textBinder(Label* label) {
    return binder<QString, Label>(label, [](Label* l, const QString& t) { l->setText(t); });
}

} // namespace kit

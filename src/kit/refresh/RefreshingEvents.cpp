/*
 * Turns a control's refreshing callback into an event stream; the control holds a single callback,
 * so a later subscription replaces the one before it.
 */
#include "kit/refresh/RefreshingEvents.h"

#include "kit/refresh/RefreshComponent.h"
#include "rx/Disposable.h"

#include <QPointer>

namespace kit {

rx::Observable<rx::Unit> refreshingEvents(RefreshComponent* control) {
    QPointer<RefreshComponent> weak(control);
    return rx::Observable<rx::Unit>::create([weak](rx::Observer<rx::Unit> observer) -> rx::Disposable {
        if (weak) weak->setRefreshingCallback([observer] { observer.onNext(rx::Unit{}); });
        return rx::Disposable();
    });
}

} // namespace kit

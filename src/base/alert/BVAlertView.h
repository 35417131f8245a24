#pragma once

#include "kit/View.h"

#include <QPointer>
#include <functional>

namespace kit {
class View;
}

// Presents the app's own full-window alert views over the key window. An alert view is a
// full-window backdrop whose first subview is the dialog box; the box pops in from 60 % to full
// size in 0.1 s. Its buttons call hide() and then run their completion. One alert is tracked at
// a time: a second show before hide replaces the tracked view.
class BVAlertView {
public:
    static BVAlertView& shared();

    // Without a key window nothing is shown.
    void show(kit::View* view);
    // Takes the last shown view away at once; nothing without an earlier show.
    void hide();
    kit::View* showView() const { return m_showView; }

    static void showAlert(kit::View* view) { shared().show(view); }
    static void hideAlert() { shared().hide(); }
    // The body of an alert view's two buttons: the view goes first, then `block` runs (if set),
    // so that a block may show the next alert. The block is copied first: it may belong to the
    // view that goes.
    static void hideAlertAndCallBlock(const std::function<void()>& block);

private:
    QPointer<kit::View> m_showView;
};

#pragma once

#include "kit/View.h"

#include <QPointer>

namespace kit {
class GestureRecognizer;
}

// A piece of behaviour that attaches to the view it is added to (kit::View keeps no list of
// them: the owner calls addTo and removeFromView). It keeps only a weak reference to its view,
// so a view that owns its interactions makes no ownership cycle.
class ViewInteraction {
public:
    ViewInteraction() = default;
    ViewInteraction(const ViewInteraction&) = delete;
    ViewInteraction& operator=(const ViewInteraction&) = delete;
    virtual ~ViewInteraction() = default;

    kit::View* view() const { return m_view.data(); }
    void addTo(kit::View* view);
    void removeFromView() { addTo(nullptr); }

protected:
    // Called around every change of the view, with the view to come and then the view arrived.
    virtual void willMove(kit::View* to) = 0;
    virtual void didMove(kit::View* to) = 0;
    void setView(kit::View* view) { m_view = view; }

    // For interactions that own one recogniser: attaches it to the view, or takes it back from
    // the view it was attached to.
    static void attach(kit::GestureRecognizer* recognizer, kit::View* view);
    static void detach(kit::GestureRecognizer* recognizer, kit::View* view);
    // The pinch and the long press work alongside another recogniser only when it is not a drag
    // and belongs to another view: never with the chart's own scrolling, nor with each other.
    static bool recognizesWith(const kit::View* attached, kit::GestureRecognizer* other);

private:
    QPointer<kit::View> m_view;
};

#pragma once

#include "chart/view/ViewInteraction.h"
#include "kit/gesture/Gestures.h"

#include <functional>

// Pinching on the view it is added to (two fingers, Ctrl + wheel): every event of its pinch
// recogniser goes to the handler, in every state.
class ZoomInteraction : public ViewInteraction {
public:
    using Handler = std::function<void(kit::PinchGestureRecognizer& gesture)>;
    explicit ZoomInteraction(Handler handler);
    ~ZoomInteraction() override;

    kit::PinchGestureRecognizer* gesture() const { return m_gesture.data(); }

protected:
    void willMove(kit::View* to) override;
    void didMove(kit::View* to) override;

private:
    void handlePinch();

    QPointer<kit::PinchGestureRecognizer> m_gesture;
    Handler m_handler;
};

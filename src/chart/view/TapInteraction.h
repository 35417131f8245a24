#pragma once

#include "chart/view/ViewInteraction.h"
#include "kit/gesture/Gestures.h"

#include <QPointF>
#include <functional>

// A single one-finger tap on the view it is added to: the handler gets the tap location in that
// view's coordinates. The recogniser is made when the interaction is first attached.
class TapInteraction : public ViewInteraction {
public:
    using Handler = std::function<void(QPointF location)>;
    explicit TapInteraction(Handler handler);
    ~TapInteraction() override;

    kit::TapGestureRecognizer* gesture() const { return m_gesture.data(); }

protected:
    void willMove(kit::View* to) override;
    void didMove(kit::View* to) override;

private:
    void handleTap();

    QPointer<kit::TapGestureRecognizer> m_gesture;
    Handler m_handler;
};

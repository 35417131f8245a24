#pragma once

// Internal: one presented controller with everything that belongs to its presentation.
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

namespace kit {

class View;
class ViewController;
class PresentationController;
class TransitionAnimator;
class TransitionContext;

// The presenting controller owns it. It owns the presented controller, the presentation
// controller, the container view and both transitions. A dismissal ends by detaching it (the
// presenter forgets it, the container leaves the window) and deleting it later, so that code of
// the dismissed controller, its views or its animator still on the call stack can finish; its
// destructor deletes the presented controller (and with it what that one presents), then the
// container. A presenter being destroyed deletes its presentation at once, without callbacks.
class Presentation : public QObject {
public:
    enum class Phase { Presenting, Presented, Dismissing, Gone };

    static void present(ViewController* from, ViewController* vc, bool animated, std::function<void()> completion);
    static void dismiss(ViewController* from, bool animated, std::function<void()> completion);
    // Dismisses what `host` presents at once, the host staying as it is (it is leaving too).
    static void dismissSilently(ViewController* host);

    ~Presentation() override;

    ViewController* presenting() const { return m_presenting; }
    ViewController* presented() const { return m_presented; }
    PresentationController* controller() const { return m_controller.get(); }
    Phase phase() const { return m_phase; }
    // The presented controller is being destroyed by someone else.
    void presentedDestroyed();
    void layoutContainer();
    // Keeps `ended` for the end of the animated presentation or dismissal under way; false when
    // none runs.
    bool awaitTransition(std::function<void()>& ended);

private:
    Presentation(ViewController* presenting, ViewController* presented);
    void begin(bool animated, std::function<void()> completion);
    void beginDismissal(bool animated, bool reveal, std::function<void()> completion);
    void didPresent();
    void didDismiss();
    void finishNow();
    void retire();
    std::shared_ptr<TransitionContext> makeContext(bool presenting, bool animated);

    ViewController* m_presenting;
    ViewController* m_presented;
    std::unique_ptr<PresentationController> m_controller;
    QPointer<View> m_container;
    Phase m_phase = Phase::Presenting;
    bool m_covers = false;
    bool m_reveal = true;
    std::shared_ptr<TransitionAnimator> m_presentAnimator, m_dismissAnimator;
    std::shared_ptr<TransitionContext> m_presentContext, m_dismissContext;
    std::vector<std::function<void()>> m_presentCompletions, m_dismissCompletions;
};

} // namespace kit

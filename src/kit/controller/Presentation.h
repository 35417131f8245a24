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

    ViewController* presenting() const { return presenting_; }
    ViewController* presented() const { return presented_; }
    PresentationController* controller() const { return controller_.get(); }
    Phase phase() const { return phase_; }
    // The presented controller is being destroyed by someone else.
    void presentedDestroyed();
    void layoutContainer();

private:
    Presentation(ViewController* presenting, ViewController* presented);
    void begin(bool animated, std::function<void()> completion);
    void beginDismissal(bool animated, bool reveal, std::function<void()> completion);
    void didPresent();
    void didDismiss();
    void finishNow();
    void retire();
    std::shared_ptr<TransitionContext> makeContext(bool presenting, bool animated);

    ViewController* presenting_;
    ViewController* presented_;
    std::unique_ptr<PresentationController> controller_;
    QPointer<View> container_;
    Phase phase_ = Phase::Presenting;
    bool covers_ = false;
    bool reveal_ = true;
    std::shared_ptr<TransitionAnimator> presentAnimator_, dismissAnimator_;
    std::shared_ptr<TransitionContext> presentContext_, dismissContext_;
    std::vector<std::function<void()>> presentCompletions_, dismissCompletions_;
};

} // namespace kit

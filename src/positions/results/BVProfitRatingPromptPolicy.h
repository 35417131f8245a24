#pragma once

#include <QString>
#include <functional>

namespace sys { class UserDefaults; }
namespace kit { class ViewController; }

enum class BVRatingPromptAction { rate, feedback, later };
QString ratingPromptActionText(BVRatingPromptAction action);

// Decides whether a profitable close may ask the user to rate the app, and keeps its counters in
// the settings store so that they survive restarts: at least two days after first use, three
// profitable closes (10 or more) since the last showing, at most three showings, none after "rate",
// and a cooldown after each answer.
class BVProfitRatingPromptPolicy {
public:
    // Seconds since 1970, for the policy's clock.
    using Clock = std::function<double()>;

    static BVProfitRatingPromptPolicy& shared();
    BVProfitRatingPromptPolicy(sys::UserDefaults& defaults, Clock now);

    static constexpr int minDaysSinceInstall = 2;
    static constexpr double minProfitToConsider = 10.0;
    static constexpr int minProfitableClosesBeforePrompt = 3;
    static constexpr int maxShowsLifetime = 3;

    // Counts the close when it is profitable enough and the user has not rated, then decides.
    bool shouldPrompt(double profit);
    void recordAction(BVRatingPromptAction action);
    void markShown();

private:
    qint64 daysSince(double time) const;

    sys::UserDefaults& m_defaults;
    Clock m_now;
};

// The entry point of the close results: for a profit above 0 that the policy accepts, shows the
// rating sheet 1.6 s later on the main queue.
void triggerRatingPrompt(double profit);
// Shows the sheet over the top screen unless it is presenting something already.
void presentRatingPanel();
void openStoreReviewPage();
// The feedback route, in the navigation of `from` when it has one.
void openFeedbackRoute(kit::ViewController* from);

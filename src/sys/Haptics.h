#pragma once

#include <QList>

namespace sys {

// Haptic feedback. This machine has no actuator: a request is recorded (for tests) and nothing
// else happens. Thread-safe.
class Haptics {
public:
    enum class Kind {
        ImpactLight,
        ImpactMedium,
        ImpactHeavy,
        ImpactSoft,
        ImpactRigid,
        Selection,
        Success,
        Warning,
        Error,
    };
    struct Feedback {
        Kind kind;
        double intensity; // 0...1; 1 for feedback without an intensity
        friend bool operator==(const Feedback&, const Feedback&) = default;
    };

    static void play(Kind kind, double intensity = 1.0);
    // Requests since the data folder was set or the last clear(), oldest first.
    static QList<Feedback> recorded();
    static void clear();
};

} // namespace sys

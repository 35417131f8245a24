#pragma once

#include <QString>
#include <QVariant>
#include <cmath>
#include <functional>

namespace kit {

class View;

enum class AnimationCurve { EaseInOut, EaseIn, EaseOut, Linear };

struct AnimationOptions {
    AnimationCurve curve = AnimationCurve::EaseInOut;
    bool repeat = false;      // repeatForever
    bool autoreverse = false; // back and forth
    bool allowUserInteraction = false;
};

struct Spring {
    double dampingRatio = 1;    // below 1 overshoots
    double initialVelocity = 0; // in total distances per second
};

// Changes made in `changes` to animatable properties (alpha, frame - also through layoutIfNeeded -,
// background colour, rotation, scale, stroke start and end, and properties animated through
// kit::anim::animateValue) move there over `seconds` on the kit clock; getters answer the new
// values at once. `completion` runs once all of them ended, with false if any was replaced or
// removed before its end.
void animate(double seconds, const std::function<void()>& changes, std::function<void(bool)> completion = {});
void animate(double seconds, double delay, AnimationOptions options, const std::function<void()>& changes,
             std::function<void(bool)> completion = {});
void animate(double seconds, double delay, Spring spring, AnimationOptions options,
             const std::function<void()>& changes, std::function<void(bool)> completion = {});
void performWithoutAnimation(const std::function<void()>& changes);
// Runs `work` once at the next frame of the kit clock (within one frame), in the same pass as the
// running animations' next step: what it changes is painted together with them, not in a pass of
// its own between two of theirs.
void atNextFrame(std::function<void()> work);

// An explicit animation of a key path, kept under a key like a layer's animations:
// "opacity", "transform.rotation" (radians), "transform.scale", "backgroundColor", "strokeEnd",
// "strokeStart" and any key path a view answers in valueForKeyPath.
struct BasicAnimation {
    QString keyPath;
    QVariant from, to; // from empty: the current value
    double duration = 0.25;
    double repeatCount = 1; // INFINITY: repeatForever
    bool autoreverses = false;
    AnimationCurve curve = AnimationCurve::Linear;
    bool removedOnCompletion = true; // false: the end value stays shown
};
inline constexpr double repeatForever = INFINITY;

// Adding under a key that holds an animation replaces it.
void addAnimation(View* view, const QString& key, const BasicAnimation& animation,
                  std::function<void(bool finished)> completion = {});
void removeAnimation(View* view, const QString& key);
bool hasAnimation(View* view, const QString& key);

} // namespace kit

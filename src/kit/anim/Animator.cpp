/*
 * Runs animations on one shared periodic tick. animate() pushes a block with its timing, and a
 * value animated inside it goes through animateValue(), which copies that timing into a Running
 * record and counts it in the block's group; animateExplicitly() makes a record without a group.
 * The shared Animator steps the records by Clock time, passes blended values to `apply` and ends
 * each one once, which may release the group's completion. Its state has no lock, so calls and
 * ticks belong on one thread.
 */
#include "kit/anim/Animate.h"
#include "kit/anim/Clock.h"
#include "kit/anim/PropertyAnimator.h"

#include "rx/Disposable.h"

#include <QColor>
#include <QPointer>
#include <QRectF>
#include <cmath>
#include <list>
#include <memory>

namespace kit {

namespace {

// Joins the animations of one block. `pending` counts those still running plus a hold by
// runBlock(), and a single unfinished one makes the final result false.
struct Group {
    int pending = 0;
    bool finished = true;
    std::function<void(bool)> completion;
    void end(bool ok) {
        finished = finished && ok;
        if (--pending == 0 && completion) {
            // Moved out before the call, so the callback cannot run twice and may start new
            // animations.
            auto c = std::move(completion);
            c(finished);
        }
    }
};

struct Timing {
    double duration = 0.25; // seconds
    double delay = 0;
    AnimationCurve curve = AnimationCurve::EaseInOut;
    std::optional<Spring> spring;
    double repeatCount = 1;
    bool autoreverse = false;
};

struct Running {
    QPointer<QObject> target;
    QString key;
    QVariant from, to;
    Timing timing;
    double startMs = 0;
    std::function<void(const QVariant&)> apply;
    std::function<void(bool)> done;
    std::shared_ptr<Group> group;
    // Lets end() and tick() skip a record that a callback has already ended while a snapshot still
    // holds it.
    bool ended = false;
};

struct Block {
    Timing timing;
    std::shared_ptr<Group> group;
    bool disabled = false;
};

double cubicBezier(double x1, double y1, double x2, double y2, double t) {
    // Solves x(s) = t for s by Newton steps, then returns y(s).
    auto bez = [](double a, double b, double s) { return 3 * a * s * (1 - s) * (1 - s) + 3 * b * s * s * (1 - s) + s * s * s; };
    double s = t;
    for (int i = 0; i < 8; ++i) {
        const double x = bez(x1, x2, s) - t;
        const double dx = 3 * x1 * (1 - s) * (1 - s) + 6 * (x2 - x1) * s * (1 - s) + 3 * (1 - x2) * s * s;
        // A flat slope would divide by almost zero. EaseOut at t = 0 has slope 0 with s = 0
        // already right, so stopping there returns 0.
        if (std::abs(dx) < 1e-6) break;
        s = std::clamp(s - x / dx, 0.0, 1.0);
    }
    return bez(y1, y2, s);
}

double eased(const Timing& timing, double t) {
    if (timing.spring) {
        // Ratios above 1 move like 1: min() below caps omega's divisor, and the last formula is
        // the critically damped one.
        const double zeta = std::clamp(timing.spring->dampingRatio, 0.05, 10.0);
        if (t >= 1) return 1;
        // Settles to about a thousandth of the distance by the end of the duration.
        const double omega = std::log(1000.0) / std::min(zeta, 1.0);
        // The velocity comes in distances per second, while t runs from 0 to 1 over the duration,
        // hence the product. The sign flips because the formulas track the distance still to go:
        // velocity 2 over 0.5 s gives v0 = -1.
        const double v0 = -timing.spring->initialVelocity * timing.duration;
        if (zeta < 1) {
            const double wd = omega * std::sqrt(1 - zeta * zeta);
            const double a = 1, b = (zeta * omega * a + v0) / wd;
            return 1 - std::exp(-zeta * omega * t) * (a * std::cos(wd * t) + b * std::sin(wd * t));
        }
        return 1 - std::exp(-omega * t) * (1 + (omega + v0) * t);
    }
    switch (timing.curve) {
    case AnimationCurve::Linear: return t;
    case AnimationCurve::EaseIn: return cubicBezier(0.42, 0, 1, 1, t);
    case AnimationCurve::EaseOut: return cubicBezier(0, 0, 0.58, 1, t);
    case AnimationCurve::EaseInOut: return cubicBezier(0.42, 0, 0.58, 1, t);
    }
    return t;
}

QVariant interpolate(const QVariant& a, const QVariant& b, double t) {
    auto mix = [t](double x, double y) { return x + (y - x) * t; };
    switch (b.typeId()) {
    case QMetaType::QRectF: {
        const QRectF r0 = a.toRectF(), r1 = b.toRectF();
        return QRectF(mix(r0.x(), r1.x()), mix(r0.y(), r1.y()), mix(r0.width(), r1.width()), mix(r0.height(), r1.height()));
    }
    case QMetaType::QPointF: {
        const QPointF p0 = a.toPointF(), p1 = b.toPointF();
        return QPointF(mix(p0.x(), p1.x()), mix(p0.y(), p1.y()));
    }
    case QMetaType::QSizeF: {
        const QSizeF s0 = a.toSizeF(), s1 = b.toSizeF();
        return QSizeF(mix(s0.width(), s1.width()), mix(s0.height(), s1.height()));
    }
    case QMetaType::QColor: {
        QColor c0 = a.value<QColor>(), c1 = b.value<QColor>();
        // A missing colour takes the other's RGB at alpha 0, so going from none to red fades red
        // in and does not pass through black.
        if (!c0.isValid()) c0 = QColor(c1.red(), c1.green(), c1.blue(), 0);
        if (!c1.isValid()) c1 = QColor(c0.red(), c0.green(), c0.blue(), 0);
        return QColor::fromRgbF(float(mix(c0.redF(), c1.redF())), float(mix(c0.greenF(), c1.greenF())),
                                float(mix(c0.blueF(), c1.blueF())), float(mix(c0.alphaF(), c1.alphaF())));
    }
    default: return mix(a.toDouble(), b.toDouble());
    }
}

class Animator {
public:
    static Animator& instance() {
        static Animator a;
        return a;
    }

    std::vector<Block> blocks;
    std::list<std::shared_ptr<Running>> running;
    std::vector<std::function<void()>> frameWork; // run at the next tick, before the animations step
    rx::Disposable ticker;
    rx::SchedulerPtr tickerScheduler;

    void start(std::shared_ptr<Running> r) {
        cancel(r->target, r->key);
        r->startMs = Clock::nowMs() + r->timing.delay * 1000;
        // Shown at once, also through a delay: tick() skips a record while its elapsed time is
        // negative.
        r->apply(r->from);
        running.push_back(std::move(r));
        ensureTicking();
    }

    void ensureTicking() {
        auto scheduler = Clock::scheduler();
        // A Mock may have swapped the clock's scheduler since the last start, and a ticker on the
        // old one would not follow the new time.
        if (!ticker.isDisposed() && tickerScheduler == scheduler) return;
        ticker.dispose();
        tickerScheduler = scheduler;
        ticker = scheduler->schedulePeriodic(rx::Duration(16), [this] { tick(); });
    }

    void end(const std::shared_ptr<Running>& r, bool finished) {
        if (r->ended) return;
        r->ended = true;
        // `done` is dropped with its target, but the group is told in any case, or its completion
        // would wait forever.
        if (r->done && r->target) r->done(finished);
        if (r->group) r->group->end(finished);
    }

    void cancel(QObject* target, const QString& key) {
        std::vector<std::shared_ptr<Running>> gone;
        for (auto it = running.begin(); it != running.end();) {
            if ((*it)->target == target && (key.isEmpty() || (*it)->key == key)) {
                gone.push_back(*it);
                it = running.erase(it);
            } else {
                ++it;
            }
        }
        // Callbacks run after the list has been cleaned, because they may add or cancel animations
        // and so disturb an iteration over `running`.
        for (auto& r : gone) end(r, false);
    }

    void tick() {
        // The list is emptied before the work runs, so work queued from within waits for the next
        // tick.
        for (auto& work : std::exchange(frameWork, {})) work();
        const double now = Clock::nowMs();
        std::vector<std::shared_ptr<Running>> finished;
        // `apply` may change `running`, so the loop walks a copy.
        auto snapshot = running;
        for (auto& r : snapshot) {
            if (r->ended) continue;
            if (!r->target) {
                running.remove(r);
                end(r, false);
                continue;
            }
            // At least 1 ms, so a zero duration does not divide by zero.
            const double durationMs = std::max(1.0, r->timing.duration * 1000);
            const double elapsed = now - r->startMs;
            if (elapsed < 0) continue;
            const double cycles = elapsed / durationMs;
            // A reversing cycle counts as two legs: 0.2 s with one repeat lasts 0.4 s and ends on
            // `from`. With an infinite count the total is never reached.
            const double total = r->timing.repeatCount * (r->timing.autoreverse ? 2 : 1);
            if (cycles >= total) {
                r->apply(r->timing.autoreverse ? r->from : r->to);
                finished.push_back(r);
                continue;
            }
            double t = cycles - std::floor(cycles);
            // Odd legs run backwards: at 1.25 cycles the fraction 0.25 becomes 0.75, a quarter of
            // the way back.
            if (r->timing.autoreverse && (int(std::floor(cycles)) % 2 == 1)) t = 1 - t;
            r->apply(interpolate(r->from, r->to, eased(r->timing, t)));
        }
        // Ended after the loop, so the final values of this tick are in place before any of these
        // callbacks runs.
        for (auto& r : finished) {
            running.remove(r);
            end(r, true);
        }
        if (running.empty() && frameWork.empty()) ticker.dispose();
    }
};

} // namespace

namespace anim {

bool inAnimationBlock() {
    auto& blocks = Animator::instance().blocks;
    // The innermost block decides, so animate() inside performWithoutAnimation() still animates.
    return !blocks.empty() && !blocks.back().disabled;
}

void animateValue(QObject* target, const QString& key, const QVariant& from, const QVariant& to,
                  std::function<void(const QVariant&)> apply, std::function<void(bool)> done) {
    Animator& a = Animator::instance();
    if (!inAnimationBlock()) {
        a.cancel(target, key);
        apply(to);
        if (done) done(true);
        return;
    }
    Block& block = a.blocks.back();
    auto r = std::make_shared<Running>();
    r->target = target;
    r->key = key;
    r->from = from;
    r->to = to;
    r->timing = block.timing;
    r->apply = std::move(apply);
    r->done = std::move(done);
    r->group = block.group;
    ++block.group->pending;
    a.start(r);
}

void cancel(QObject* target, const QString& key) { Animator::instance().cancel(target, key); }

bool isAnimating(QObject* target, const QString& key) {
    for (auto& r : Animator::instance().running)
        if (r->target == target && (key.isEmpty() || r->key == key)) return true;
    return false;
}

} // namespace anim

namespace {

void runBlock(const Timing& timing, const std::function<void()>& changes, std::function<void(bool)> completion) {
    Animator& a = Animator::instance();
    auto group = std::make_shared<Group>();
    group->pending = 1; // held until the block has run, so completion cannot fire inside it
    group->completion = std::move(completion);
    a.blocks.push_back({timing, group, false});
    changes();
    a.blocks.pop_back();
    if (group->pending == 1) {
        // Nothing animated: the completion still comes, on the clock, as finished.
        auto scheduler = Clock::scheduler();
        scheduler->schedule([group] { group->end(true); });
    } else {
        // With two animated properties `pending` is 3 here; dropping the hold leaves 2, and the
        // second one to end fires the completion.
        group->end(true);
    }
}

} // namespace

void animate(double seconds, const std::function<void()>& changes, std::function<void(bool)> completion) {
    animate(seconds, 0, AnimationOptions{}, changes, std::move(completion));
}

void animate(double seconds, double delay, AnimationOptions options, const std::function<void()>& changes,
             std::function<void(bool)> completion) {
    Timing t;
    t.duration = seconds;
    t.delay = delay;
    t.curve = options.curve;
    t.autoreverse = options.autoreverse;
    t.repeatCount = options.repeat ? repeatForever : 1;
    runBlock(t, changes, std::move(completion));
}

void animate(double seconds, double delay, Spring spring, AnimationOptions options,
             const std::function<void()>& changes, std::function<void(bool)> completion) {
    Timing t;
    t.duration = seconds;
    t.delay = delay;
    // options.curve is not copied, as eased() does not read the curve of a spring.
    t.spring = spring;
    t.autoreverse = options.autoreverse;
    t.repeatCount = options.repeat ? repeatForever : 1;
    runBlock(t, changes, std::move(completion));
}

void atNextFrame(std::function<void()> work) {
    Animator& a = Animator::instance();
    a.frameWork.push_back(std::move(work));
    a.ensureTicking();
}

void performWithoutAnimation(const std::function<void()>& changes) {
    Animator& a = Animator::instance();
    // Hides an outer block from inAnimationBlock() while `changes` runs, so values jump; popping
    // it restores the outer one.
    a.blocks.push_back({Timing{}, std::make_shared<Group>(), true});
    changes();
    a.blocks.pop_back();
}

namespace anim {

// No group is set, so an enclosing block's completion does not wait for this animation.
void animateExplicitly(QObject* target, const QString& key, const QVariant& from, const BasicAnimation& animation,
                       std::function<void(const QVariant&)> apply, std::function<void(bool)> done) {
    Animator& a = Animator::instance();
    a.cancel(target, key);
    auto r = std::make_shared<Running>();
    r->target = target;
    r->key = key;
    r->from = from;
    r->to = animation.to;
    r->timing.duration = animation.duration;
    r->timing.curve = animation.curve;
    r->timing.repeatCount = animation.repeatCount;
    r->timing.autoreverse = animation.autoreverses;
    r->apply = std::move(apply);
    r->done = std::move(done);
    a.start(r);
}

} // namespace anim

} // namespace kit

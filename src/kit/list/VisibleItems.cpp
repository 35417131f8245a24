/*
 * Adds newly made cells to a list and animates its cells after an update. A single tween slides,
 * fades in and fades out the cells through their presentation frame and alpha, so their real
 * frames are already the final ones when it starts. Dying cells must be added before start(),
 * which copies them for its ticks; the end handler empties the member list and passes the cells
 * that still exist to the put-away function.
 */
#include "kit/list/VisibleItems.h"

#include "kit/View.h"

#include <QDebug>

namespace kit {

namespace {

constexpr double updateAnimationMs = 300;

// One cell's way from its old frame to its new one. The guarded pointer lets a cell be deleted
// while the animation runs.
struct Slide {
    QPointer<View> cell;
    QRectF from, to;
};

} // namespace

void adoptDequeued(View* list, View* cell, bool fresh, const QString& identifier) {
    if (!cell) {
        qWarning() << list->metaObject()->className() << "has no cell registered as" << identifier;
        return;
    }
    if (fresh) {
        list->insertSubview(cell, 0);
        cell->setHidden(true);
    }
}

CellUpdateAnimation::CellUpdateAnimation(std::function<void(View*)> putAway) : m_putAway(std::move(putAway)) {}

CellUpdateAnimation::~CellUpdateAnimation() { stop(); }

void CellUpdateAnimation::addDying(View* cell) { m_dying.push_back(cell); }

void CellUpdateAnimation::start(const std::map<View*, QRectF>& before, const std::vector<View*>& now,
                                std::function<void(bool)> done) {
    std::vector<Slide> slides;
    std::vector<QPointer<View>> appearing;
    for (View* cell : now) {
        // A cell whose frame did not change gets neither a slide nor a fade.
        if (const auto it = before.find(cell); it == before.end()) appearing.push_back(cell);
        else if (it->second != cell->frame()) slides.push_back({cell, it->second, cell->frame()});
    }
    const std::vector<QPointer<View>> dying = m_dying;
    const auto tick = [slides, appearing, dying](double k) {
        for (const Slide& s : slides)
            if (s.cell)
                s.cell->setPresentationFrame(
                    QRectF(s.from.topLeft() + (s.to.topLeft() - s.from.topLeft()) * k, s.from.size() + (s.to.size() - s.from.size()) * k));
        for (const auto& cell : appearing)
            if (cell) cell->setPresentationAlpha(k);
        for (const auto& cell : dying)
            if (cell) cell->setPresentationAlpha(1 - k);
    };
    // Puts the cells at their old places at once, so that they are not painted at the new ones
    // before the first step.
    tick(0);
    m_tween.start(updateAnimationMs, TweenCurve::EaseInOut, tick, [this, slides, appearing, done = std::move(done)](bool finished) {
        for (const Slide& s : slides)
            if (s.cell) s.cell->clearPresentationFrame();
        for (const auto& cell : appearing)
            if (cell) cell->clearPresentationAlpha();
        // The list is emptied before the loop, so a cell is put away once even if the put-away
        // function leads back here.
        for (const auto& cell : std::exchange(m_dying, {})) {
            if (!cell) continue;
            // Hidden before its alpha is restored, or the faded cell would show again at full
            // strength.
            cell->setHidden(true);
            cell->clearPresentationAlpha();
            m_putAway(cell);
        }
        if (done) done(finished);
    });
}

void CellUpdateAnimation::stop() { m_tween.stop(); }

} // namespace kit

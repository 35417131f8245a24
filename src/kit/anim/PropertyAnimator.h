#pragma once

#include "kit/anim/Animate.h"

#include <QVariant>
#include <functional>

class QObject;

namespace kit::anim {

// Inside an animation block (kit::animate), moves a property from `from` to `to` over the block's
// duration by calling `apply` with values in between (double, QColor, QRectF, QPointF or QSizeF),
// then calls `done` with whether it ran to the end. A new animation of the same target and key
// replaces a running one, which ends unfinished. Outside a block: apply(to) and done(true) at once.
void animateValue(QObject* target, const QString& key, const QVariant& from, const QVariant& to,
                  std::function<void(const QVariant&)> apply, std::function<void(bool finished)> done = {});
bool inAnimationBlock();
// Ends the running animation of a target and key (or every one of the target when key is empty).
void cancel(QObject* target, const QString& key = {});
bool isAnimating(QObject* target, const QString& key = {});
// Moves a property from `from` to `animation.to` with the animation's own duration, curve, repeats
// and reversing, inside a block or not, replacing a running animation of the same target and key.
void animateExplicitly(QObject* target, const QString& key, const QVariant& from, const BasicAnimation& animation,
                       std::function<void(const QVariant&)> apply, std::function<void(bool finished)> done);

} // namespace kit::anim

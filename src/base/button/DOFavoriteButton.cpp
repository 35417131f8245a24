/*
 * Shows a tinted icon that plays a burst of a ring, five rays and a bouncing image when select()
 * is called. select() records the start time and starts a ticker that only asks for repaints;
 * draw() turns the elapsed time into scales and strokes by sampling fixed tracks. The start time
 * is the one sign of a running burst, and stopBurst() clears it together with the ticker.
 * setSelected() changes the state without playing anything.
 */
#include "base/button/DOFavoriteButton.h"

#include "kit/Touch.h"
#include "kit/anim/Clock.h"
#include "rx/Scheduler.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <algorithm>
#include <cmath>

using namespace std::chrono_literals;

namespace {

// The burst's animations: value lists with their key times, and their length as a fraction of
// the whole.
struct Track {
    // keyframe() reads both lists by the same index, so they must be non-empty and equally long,
    // with the key times ascending.
    std::vector<double> values, keyTimes;
    double length;
};
const Track circleTrack{{0, 0.5, 1, 1.2, 1.3, 1.37, 1.4, 1.4}, {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 1.0}, 0.333};
const Track holeTrack{{1, 1, 1.25, 2.688, 3.923, 4.375, 4.731, 5, 5}, {0, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.9, 1.0}, 0.333};
const Track strokeStartTrack{{0, 0, 0.18, 0.2, 0.26, 0.32, 0.4, 0.6, 0.71, 0.89, 0.92},
                             {0, 0.056, 0.111, 0.167, 0.222, 0.278, 0.333, 0.389, 0.444, 0.944, 1.0}, 0.6};
// Start and end of the stroke both finish at 0.92, so a ray shrinks to nothing at its outer end.
const Track strokeEndTrack{{0, 0, 0.32, 0.48, 0.64, 0.68, 0.92, 0.92}, {0, 0.056, 0.111, 0.167, 0.222, 0.278, 0.944, 1.0}, 0.6};
const Track lineOpacityTrack{{1, 1, 0}, {0, 0.4, 0.567}, 1.0};
const Track imageTrack{{0, 0, 1.2, 1.25, 1.2, 0.9, 0.875, 0.875, 0.9, 1.013, 1.025, 1.013, 0.96, 0.95, 0.96, 0.99, 1},
                       {0, 0.1, 0.3, 0.333, 0.367, 0.467, 0.5, 0.533, 0.567, 0.667, 0.7, 0.733, 0.833, 0.867, 0.9,
                        0.967, 1.0},
                       1.0};

constexpr double dimmedOpacity = 0.4;

} // namespace

DOFavoriteButton::DOFavoriteButton(const QImage& image, QWidget* parent) : kit::View(parent), m_image(image) {
    setBackgroundColor(Qt::transparent);
}

DOFavoriteButton::~DOFavoriteButton() { stopBurst(); }

void DOFavoriteButton::setImage(const QImage& image) {
    m_image = image;
    update();
}

// The middle half of the view: for a view of 40 by 40, a square of 20 at 10, 10.
QRectF DOFavoriteButton::imageFrame(QSizeF s) { return {s.width() / 4, s.height() / 4, s.width() / 2, s.height() / 2}; }

QRectF DOFavoriteButton::rayFrame(QSizeF s) {
    const QRectF f = imageFrame(s);
    // One and a half times the image frame around the same centre: for that view, a square of 30
    // at 5, 5.
    return {f.x() - f.width() / 4, f.y() - f.height() / 4, 1.5 * f.width(), 1.5 * f.height()};
}

// Interpolates linearly between neighbouring key times. On the circle track, 0.15 lies halfway
// between 0.1 and 0.2, so the result is halfway between 0.5 and 1, which is 0.75.
double DOFavoriteButton::keyframe(const std::vector<double>& v, const std::vector<double>& k, double t) {
    if (t <= k.front()) return v.front();
    for (size_t i = 1; i < k.size(); ++i)
        if (t <= k[i]) {
            const double span = k[i] - k[i - 1];
            return span > 0 ? v[i - 1] + (v[i] - v[i - 1]) * (t - k[i - 1]) / span : v[i];
        }
    // Past the last key time the last value holds until the animation ends.
    return v.back();
}

DOFavoriteButton::Burst DOFavoriteButton::burstAt(double t) const {
    Burst b;
    auto value = [&](const Track& track, double ownValue) {
        const double length = track.length * duration;
        // Outside its own stretch of the burst a track gives its resting value: no circle, no rays
        // and the image at full size. A negative time or a duration of zero therefore yields the
        // still picture.
        if (t < 0 || t >= length || length <= 0) return ownValue;
        return keyframe(track.values, track.keyTimes, t / length);
    };
    b.circleScale = value(circleTrack, 0);
    b.holeScale = value(holeTrack, 1);
    b.strokeStart = value(strokeStartTrack, 0);
    b.strokeEnd = value(strokeEndTrack, 0);
    b.lineOpacity = value(lineOpacityTrack, 0);
    b.imageScale = value(imageTrack, 1);
    return b;
}

void DOFavoriteButton::setSelected(bool on) {
    // Setting the same state again changes nothing, so passing true while a burst is running lets
    // it play on.
    if (on == m_selected) return;
    if (!on) {
        deselect();
        return;
    }
    m_selected = true;
    update();
}

void DOFavoriteButton::select() {
    m_selected = true;
    // Ends a burst still running, so that a repeated select() starts over with one ticker. It also
    // clears the start time, which is why the new one is set afterwards.
    stopBurst();
    m_burstStartMs = kit::Clock::nowMs();
    // The ticker's callback may come after the button is gone; the QPointer is then null and the
    // callback does nothing.
    QPointer<DOFavoriteButton> self(this);
    m_ticker = kit::Clock::scheduler()->schedulePeriodic(16ms, [self] {
        if (!self) return;
        if (self->m_burstStartMs && (kit::Clock::nowMs() - *self->m_burstStartMs) / 1000 >= self->duration)
            self->stopBurst();
        // Also runs on the tick that ends the burst, to paint the resting state.
        self->update();
    });
    update();
}

void DOFavoriteButton::deselect() {
    m_selected = false;
    stopBurst();
    update();
}

void DOFavoriteButton::stopBurst() {
    m_burstStartMs.reset();
    if (m_ticker) m_ticker->dispose();
    m_ticker.reset();
}

// Touches only change the dimming; the selection is left to select(), deselect() and
// setSelected().
void DOFavoriteButton::touchesBegan(const kit::Touch&) { setAlpha(dimmedOpacity); }
void DOFavoriteButton::touchesMoved(const kit::Touch& t) {
    // Dragging out of the button lifts the dimming; back in dims it again.
    setAlpha(bounds().contains(t.location(this)) ? dimmedOpacity : 1.0);
}
void DOFavoriteButton::touchesEnded(const kit::Touch&) { setAlpha(1.0); }
void DOFavoriteButton::touchesCancelled(const kit::Touch&) { setAlpha(1.0); }

void DOFavoriteButton::draw(QPainter& p, const QRectF&) {
    const QSizeF size = bounds().size();
    const QRectF F = imageFrame(size), L = rayFrame(size);
    const QPointF C = F.center();
    // Without a burst the time is -1, which lies before every track and gives the resting values.
    const double t = m_burstStartMs ? (kit::Clock::nowMs() - *m_burstStartMs) / 1000 : -1;
    const Burst b = burstAt(t);
    p.setRenderHint(QPainter::Antialiasing);

    if (b.circleScale > 0) {
        QPainterPath ring;
        ring.setFillRule(Qt::OddEvenFill);
        // With an image frame 20 wide the radius peaks at 10 · 1.4 = 14; the hole, at 0.1 · 20 · 5
        // · 1.4, then reaches 14 as well.
        const double r = F.width() / 2 * b.circleScale;
        ring.addEllipse(C, r, F.height() / 2 * b.circleScale);
        // The hole is the circle's mask: it grows inside the circle's own scale, so at five
        // times it meets the circle's edge and the ring is gone.
        ring.addEllipse(C, 0.1 * F.width() * b.holeScale * b.circleScale, 0.1 * F.height() * b.holeScale * b.circleScale);
        p.fillPath(ring, circleColor);
    }
    if (b.lineOpacity > 0 && b.strokeEnd > b.strokeStart) {
        // Clip and opacity are for the rays alone; the matching restore keeps them off the image
        // drawn next.
        p.save();
        p.setClipRect(L);
        p.setOpacity(b.lineOpacity);
        QPen pen(lineColor, 1.25, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        const double length = L.height() / 2;
        for (int i = 0; i < 5; ++i) {
            p.save();
            p.translate(C);
            // Turns the upward line to 36, 108, 180, 252 and 324 degrees: five rays 72 degrees
            // apart, one of them pointing straight down.
            p.rotate(qRadiansToDegrees((2 * i + 1) * M_PI / 5));
            p.drawLine(QPointF(0, -length * b.strokeStart), QPointF(0, -length * b.strokeEnd));
            p.restore();
        }
        p.restore();
    }
    if (!m_image.isNull() && b.imageScale > 0) {
        p.save();
        // Moving the centre to the origin and back makes the image scale about its own middle
        // instead of the view's corner.
        p.translate(C);
        p.scale(b.imageScale, b.imageScale);
        p.translate(-C);
        QImage tinted = m_image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        {
            QPainter tp(&tinted);
            // SourceIn keeps the picture's transparency and replaces its colours, so only the
            // shape of the image matters. The tinting works on a converted copy and leaves m_image
            // as it was.
            tp.setCompositionMode(QPainter::CompositionMode_SourceIn);
            tp.fillRect(tinted.rect(), iconColor());
        }
        p.drawImage(F, tinted);
        p.restore();
    }
}

#include "moc_DOFavoriteButton.cpp"

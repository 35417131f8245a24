#include "base/popup/BVFloatingEntry.h"

#include "kit/View.h"
#include "kit/anim/Animate.h"
#include "kit/anim/Clock.h"
#include "kit/gesture/Gestures.h"
#include "kit/controller/Window.h"
#include "rx/Scheduler.h"
#include "sys/Haptics.h"

#include <QPointer>

#include <cmath>

namespace {

// The slide in and out, and the shrink of a card pushed out by a newer one.
constexpr double kSlideSeconds = 0.3;
constexpr double kShrinkSeconds = 0.7;
constexpr double kShrunkScale = 0.7;

QPointer<kit::View>& showing() {
    static QPointer<kit::View> card;
    return card;
}

// Slides the card up and away in 0.3 s, then removes it; a card that a newer one pushes out
// shrinks to 0.7 of its size over 0.7 s meanwhile and goes when that ends.
void leave(kit::View* card, bool pushed) {
    if (!card || card->property("bvLeaving").toBool()) return;
    card->setProperty("bvLeaving", true);
    QPointer<kit::View> weak(card);
    const auto remove = [weak](bool) {
        if (weak) weak->deleteLater();
    };
    QRectF away = card->frame();
    away.moveBottom(0);
    kit::animate(kSlideSeconds, [card, away] { card->setFrame(away); }, pushed ? std::function<void(bool)>() : remove);
    if (pushed) kit::animate(kShrinkSeconds, [card] { card->setScale(kShrunkScale); }, remove);
    if (showing() == card) showing() = nullptr;
}

// A view that takes taps so they stop at the card, and an upward pan that sends it away.
void attachGestures(kit::View* card, bool swipe) {
    auto* tap = new kit::TapGestureRecognizer(card);
    tap->addAction([](kit::GestureRecognizer*) {});
    card->addGestureRecognizer(tap);
    if (!swipe) return;
    auto* pan = new kit::PanGestureRecognizer(card);
    const QRectF home = card->frame();
    pan->addAction([card, home](kit::GestureRecognizer* g) {
        auto* p = static_cast<kit::PanGestureRecognizer*>(g);
        const double dy = p->translation(card->superview()).y();
        using S = kit::GestureRecognizer::State;
        if (p->state() == S::Changed) card->setFrame(home.translated(0, std::min(0.0, dy)));
        if (p->state() != S::Ended && p->state() != S::Cancelled) return;
        if (dy < -home.height() / 3) return leave(card, false);
        // A released swipe springs back.
        kit::animate(kSlideSeconds, 0, kit::Spring{1, 10}, {}, [card, home] { card->setFrame(home); });
    });
    card->addGestureRecognizer(pan);
}

} // namespace

namespace BVFloatingEntry {

kit::View* current() { return showing(); }

void display(kit::View* card, const BVFloatingEntryAttributes& a) {
    kit::Window* window = kit::Window::keyWindow();
    kit::View* host = window ? window->contentView() : nullptr;
    if (!host) {
        delete card;
        return;
    }
    if (showing()) leave(showing(), true);
    card->setShadow({a.shadowColor, QPointF(0, 0), a.shadowRadius, a.shadowOpacity});
    host->addSubview(card);
    const double x = (host->bounds().width() - a.width) / 2;
    const double y = window->safeAreaInsets().top + a.verticalOffset;
    card->setFrame(QRectF(x, -a.height, a.width, a.height));
    kit::animate(kSlideSeconds, [card, x, y, a] { card->setFrame(QRectF(x, y, a.width, a.height)); });
    attachGestures(card, a.swipeToDismiss);
    showing() = card;
    if (a.hapticSuccess) sys::Haptics::play(sys::Haptics::Kind::Success);
    QPointer<kit::View> weak(card);
    kit::Clock::scheduler()->scheduleAfter(rx::Duration(qint64(std::llround(a.displayDuration * 1000))), [weak] {
        if (weak) leave(weak, false);
    });
}

} // namespace BVFloatingEntry

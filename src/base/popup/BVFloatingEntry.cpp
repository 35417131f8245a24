#include "base/popup/BVFloatingEntry.h"

#include "kit/View.h"
#include "kit/anim/Animate.h"
#include "kit/gesture/Gestures.h"
#include "kit/controller/Window.h"
#include "sys/Haptics.h"

#include <QTimer>

namespace {

QPointer<kit::View>& showing() {
    static QPointer<kit::View> card;
    return card;
}

// Slides the card up and away (shrinking when a newer card pushes it), then removes it.
void leave(kit::View* card, bool pushed) {
    if (!card || card->property("bvLeaving").toBool()) return;
    card->setProperty("bvLeaving", true);
    QPointer<kit::View> weak(card);
    const QRectF frame = card->frame();
    kit::animate(0.3, [card, frame, pushed] {
        QRectF away = frame;
        if (pushed) away = QRectF(frame.center().x() - frame.width() * 0.35, frame.top(), frame.width() * 0.7, frame.height() * 0.7);
        away.moveBottom(0);
        card->setFrame(away);
        card->setAlpha(pushed ? 0 : 1);
    }, [weak](bool) {
        if (weak) weak->deleteLater();
    });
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
        kit::animate(0.3, 0, kit::Spring{1, 10}, {}, [card, home] { card->setFrame(home); });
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
    kit::animate(0.3, [card, x, y, a] { card->setFrame(QRectF(x, y, a.width, a.height)); });
    attachGestures(card, a.swipeToDismiss);
    showing() = card;
    if (a.hapticSuccess) sys::Haptics::play(sys::Haptics::Kind::Success);
    QPointer<kit::View> weak(card);
    QTimer::singleShot(int(a.displayDuration * 1000), card, [weak] {
        if (weak) leave(weak, false);
    });
}

} // namespace BVFloatingEntry

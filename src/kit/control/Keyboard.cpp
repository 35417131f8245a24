#include "kit/control/Keyboard.h"

#include "kit/anim/Clock.h"
#include "kit/app/Application.h"
#include "kit/scroll/ScrollView.h"
#include "kit/scroll/Tween.h"
#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "kit/KeyboardManager.h"
#include "kit/control/KeyboardToolbar.h"
#include "kit/controller/Window.h"
#include "rx/Disposable.h"
#include "sys/NotificationCenter.h"

#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <cmath>

namespace kit {

namespace {

// The drawn keyboard: four rows of keys over a grey panel. It takes the touches that land on it.
class KeyboardView : public View {
public:
    KeyboardView() {
        setObjectName(QStringLiteral("keyboard"));
        setProperty("kitOverlay", true);
        setDark(false);
    }
    bool dark = false; // the keys' look, from the field being edited
    void setDark(bool on);
    bool up = false; // shown, or rising
    std::vector<QPointer<View>> editing; // the fields that hold the focus
    QPointer<View> accessory;            // above the keys, while its field is edited
    KeyboardToolbar* toolbar = nullptr;  // the manager's bar, made on first use, kept as a hidden child

    // The manager's bar set for `field`, drawn like the keys.
    KeyboardToolbar* toolbarFor(TextField* field) {
        if (!toolbar) {
            toolbar = new KeyboardToolbar;
            insertSubview(toolbar, 0);  // under a field's own accessory
        }
        toolbar->setField(field);
        toolbar->setDark(dark);
        return toolbar;
    }
    // Whether the manager's bar shows under a field's own accessory: it fills the accessory's room
    // while the accessory hides, so that the room is never a blank strip.
    bool toolbarUnderAccessory = false;

    double accessoryHeight() const { return accessory ? accessory->frame().height() : 0; }
    void layoutSubviews() override {
        if (accessory) accessory->setFrame(QRectF(0, 0, bounds().width(), accessory->frame().height()));
        if (toolbar && toolbarUnderAccessory) toolbar->setFrame(QRectF(0, 0, bounds().width(), accessoryHeight()));
        else if (toolbar && toolbar == accessory) toolbar->layoutIfNeeded();
    }
    rx::Disposable pendingHide;
    Tween slide;

    // What the keyboard moved to keep the edited field in sight: a scroll view's bottom inset
    // (its own inset kept to give back), or the screen lifted in the window.
    QPointer<ScrollView> insetScroll;
    Insets savedInset;
    QPointer<View> liftedScreen;
    bool liftsDrawing = false;  // the lifted screen is one the window does not lay out, drawn higher
    std::vector<QPointer<View>> heldBars; // kept in their place while their screen is lifted

    void touchesBegan(const Touch&) override {}
    void touchesMoved(const Touch&) override {}
    void touchesEnded(const Touch&) override {}
    void touchesCancelled(const Touch&) override {}

protected:
    void draw(QPainter& p, const QRectF& rect) override {
        static const int rows[] = {10, 9, 9, 5};
        const double top = accessoryHeight() + 8, rowHeight = 42, gap = 6;
        p.setPen(Qt::NoPen);
        for (int r = 0; r < 4; ++r) {
            const int keys = rows[r];
            const double y = top + r * (rowHeight + 12);
            if (y + rowHeight > rect.height()) break;
            const double w = (rect.width() - gap * (keys + 1)) / keys;
            for (int k = 0; k < keys; ++k) {
                const bool wide = r == 3 && k == 2; // the space bar
                const bool special = r == 3 && !wide;
                if (dark) p.setBrush(special ? QColor(0x47, 0x47, 0x47) : QColor(0x6B, 0x6B, 0x6B));
                else p.setBrush(special ? QColor(0xAB, 0xB0, 0xBA) : QColor(Qt::white));
                p.drawRoundedRect(QRectF(gap + k * (w + gap), y, w, rowHeight), 5, 5);
            }
        }
    }
};

void KeyboardView::setDark(bool on) {
    dark = on;
    setBackgroundColor(on ? QColor(0x2B, 0x2B, 0x2D) : QColor(0xD1, 0xD4, 0xDA));
    if (toolbar) toolbar->setDark(on);
    update();
}

Appearance& appAppearanceInForce() {
    static Appearance appearance = Appearance::Unspecified;
    return appearance;
}

// A field asks for light or dark keys; any other view, or a field that leaves it open, gets the
// look the app chose for itself, else the system's.
bool wantsDarkKeys(View* field) {
    if (auto* textField = qobject_cast<TextField*>(field)) {
        if (textField->keyboardAppearance() == KeyboardAppearance::Dark) return true;
        if (textField->keyboardAppearance() == KeyboardAppearance::Light) return false;
    }
    if (appAppearanceInForce() != Appearance::Unspecified) return appAppearanceInForce() == Appearance::Dark;
    return Application::shared().systemAppearance() == Appearance::Dark;
}

KeyboardView* keyboardOf(const Window* window) {
    if (!window) return nullptr;
    for (QObject* child : window->children())
        if (auto* kb = dynamic_cast<KeyboardView*>(child)) return kb;
    return nullptr;
}

// The keyboard's height on each device, suggestion strip and home indicator included.
double keyboardHeight(const Window* w) {
    struct Heights {
        const char* profile;
        double portrait, landscape;
    };
    static const Heights table[] = {{"phone", 336, 209}, {"phone-compact", 260, 194}, {"tablet", 313, 398}};
    const bool portrait = w->orientation() == Orientation::Portrait;
    for (const auto& h : table)
        if (w->profile().name == QLatin1String(h.profile)) return portrait ? h.portrait : h.landscape;
    return std::round(w->screenSize().height() * (portrait ? 0.41 : 0.56));
}

QRectF shownFrame(const Window* w) {
    const KeyboardView* kb = keyboardOf(w);
    const double h = keyboardHeight(w) + (kb ? kb->accessoryHeight() : 0);
    return QRectF(0, w->bounds().height() - h, w->bounds().width(), h);
}

// Gives back what keepInSight moved.
void releaseSight(Window* w, KeyboardView* kb) {
    if (ScrollView* scroll = kb->insetScroll) {
        scroll->setContentInset(kb->savedInset);
        // What was scrolled into the keyboard's room slides back with it: a list that fits its
        // view rests at its start again, not with its first rows above its top.
        const QPointF rest = scroll->clampedContentOffset(scroll->contentOffset());
        if (rest != scroll->contentOffset()) scroll->setContentOffset(rest, true);
    }
    kb->insetScroll = nullptr;
    for (const QPointer<View>& bar : kb->heldBars)
        if (bar) bar->clearPresentationFrame();
    kb->heldBars.clear();
    if (kb->liftedScreen) {
        kb->liftedScreen->setProperty(Window::keyboardLiftProperty, QVariant());
        if (kb->liftsDrawing) kb->liftedScreen->clearPresentationFrame();
        if (w) w->setNeedsLayout();
    }
    kb->liftedScreen = nullptr;
    kb->liftsDrawing = false;
}

// The views of `screen` that keep their place while it is lifted (its navigation bars), shown.
std::vector<View*> barsStayingIn(View* screen) {
    std::vector<View*> bars;
    for (View* v : screen->findChildren<View*>())
        if (v->property(Window::staysWhenLiftedProperty).toBool() && v->isVisibleTo(screen)) bars.push_back(v);
    return bars;
}

// What stays in sight while `field` is edited, in the window: the field and, when it lies below,
// the primary button of the field's form (its return button), so that the user sees what the
// typing leads to.
QRectF sightOf(Window* w, View* field) {
    const QRectF shown = field->convertRect(field->bounds(), w);
    auto* textField = qobject_cast<TextField*>(field);
    Button* action = textField ? KeyboardToolbar::returnButtonFor(textField) : nullptr;
    if (!action || !action->isVisibleTo(w)) return shown;
    const QRectF button = action->convertRect(action->bounds(), w);
    return button.top() >= shown.top() ? shown.united(button) : shown;
}

// While the keyboard manager is on, the field being edited stays above the keyboard and its
// accessory, with its form's primary button below it where both fit: the nearest scroll view
// around it gets a bottom inset as tall as the keyboard over it and scrolls them up; a field
// outside any scroll view lifts its screen, at most until the field reaches the status bar or the
// bottom of the screen's navigation bar, which keeps its place (the content slides under it).
void keepInSight(Window* w, KeyboardView* kb, View* field) {
    if (!w || !field || !KeyboardManager::shared().isEnabled() || !field->isVisibleTo(w)) return;
    const double keyboardTop = shownFrame(w).top();
    constexpr double room = 10;
    const QRectF fieldFrame = field->convertRect(field->bounds(), w);
    const QRectF fieldSight = sightOf(w, field);
    for (View* v = field->superview(); v && v != w; v = v->superview()) {
        auto* scroll = qobject_cast<ScrollView*>(v);
        if (!scroll || !scroll->isScrollEnabled() || scroll->isPagingEnabled()) continue;
        if (kb->insetScroll != scroll) {
            releaseSight(w, kb);
            kb->insetScroll = scroll;
            kb->savedInset = scroll->contentInset();
        }
        const QRectF visible = scroll->convertRect(scroll->bounds(), w);
        const double covered = visible.bottom() - keyboardTop;
        Insets inset = kb->savedInset;
        inset.bottom = std::max(inset.bottom, covered);
        scroll->setContentInset(inset);
        // The button only as far as the field stays below the scroll view's top; the field always.
        const double wanted = fieldSight.bottom() + room - keyboardTop;
        const double fieldClears = fieldFrame.bottom() + room - keyboardTop;
        const double toTop = fieldFrame.top() - visible.top() - scroll->adjustedContentInset().top;
        const double needed = std::min(wanted, std::max(toTop, fieldClears));
        if (needed > 0) {
            const QPointF offset = scroll->contentOffset();
            scroll->setContentOffset(scroll->clampedContentOffset(QPointF(offset.x(), offset.y() + needed)), false);
        }
        return;
    }
    View* screen = field;
    while (screen->superview() && screen->superview() != w) screen = screen->superview();
    if (screen->superview() != w) return;
    const double lifted = screen->property(Window::keyboardLiftProperty).toDouble();
    // The window lays out its content and what fills it, lifted; any other view over it (an
    // alert's dimmed card, placed by its constraints) is drawn lifted, its frame kept, so that
    // where its fields show is their frame less the lift.
    const bool laidOutByWindow = screen == w->contentView() || screen->property(Window::fillsWindowProperty).toBool();
    const double drawnHigher = laidOutByWindow ? 0 : lifted;
    const QRectF shown = fieldFrame.translated(0, -drawnHigher);
    const QRectF sight = fieldSight.translated(0, -drawnHigher);
    const double overlap = sight.bottom() + room - keyboardTop;
    if (overlap <= 0 && lifted <= 0) return;
    // Never higher than puts the field's top under the status bar or a bar that stays.
    double topLimit = w->statusBarHeight();
    const std::vector<View*> bars = barsStayingIn(screen);
    for (View* bar : bars) {
        const QRectF place = bar->convertRect(bar->bounds(), screen);  // where it stays, in the window
        if (place.bottom() <= shown.top() + lifted) topLimit = std::max(topLimit, place.bottom());
    }
    // The field itself clears the keys where its button cannot, if need be up to the status bar.
    const double underBar = lifted + shown.top() - topLimit;
    const double underStatusBar = lifted + shown.top() - w->statusBarHeight();
    const double fieldClears = lifted + shown.bottom() + room - keyboardTop;
    const double highest = std::max({0.0, underBar, std::min(fieldClears, underStatusBar)});
    const double lift = std::clamp(lifted + overlap, 0.0, highest);
    if (kb->liftedScreen && kb->liftedScreen != screen) releaseSight(w, kb);
    kb->liftedScreen = screen;
    screen->setProperty(Window::keyboardLiftProperty, lift);
    kb->liftsDrawing = !laidOutByWindow;
    if (laidOutByWindow) {
        w->setNeedsLayout();
        w->layoutIfNeeded();
    } else {
        screen->setPresentationFrame(screen->frame().translated(0, -lift));
    }
    for (const QPointer<View>& bar : kb->heldBars)
        if (bar) bar->clearPresentationFrame();
    kb->heldBars.clear();
    for (View* bar : bars) {
        bar->setPresentationFrame(bar->frame().translated(0, lift));
        bar->raise();
        kb->heldBars.emplace_back(bar);
    }
}

void post(const char* name, const QRectF& from, const QRectF& to) {
    sys::NotificationCenter::defaultCenter().post(
        QString::fromLatin1(name), {},
        {{Keyboard::frameBeginKey, from}, {Keyboard::frameEndKey, to}, {Keyboard::durationKey, Keyboard::animationSeconds},
         {Keyboard::curveKey, 7}});
}

Window* windowOf(View* field) { return field ? qobject_cast<Window*>(field->rootView()) : nullptr; }

void move(Window* w, KeyboardView* kb, bool up) {
    if (!up) releaseSight(w, kb);
    const QRectF shown = shownFrame(w);
    const QRectF end = up ? shown : shown.translated(0, shown.height());
    const QRectF start = kb->presentationFrame(); // where it is drawn now, moving or not
    kb->up = up;
    kb->setFrame(end);
    if (up) kb->setHidden(false);
    w->raiseOverlays();
    post(up ? Keyboard::willShowNotification : Keyboard::willHideNotification, start, end);
    QPointer<KeyboardView> view(kb);
    kb->slide.start(
        Keyboard::animationSeconds * 1000, TweenCurve::EaseOutCubic,
        [view, start, end](double t) {
            if (view) view->setPresentationFrame(QRectF(start.topLeft() + (end.topLeft() - start.topLeft()) * t, end.size()));
        },
        [view, start, end, up](bool finished) {
            if (!view) return;
            view->clearPresentationFrame();
            if (!finished) return; // turned round on the way: the new move reports
            if (!up) view->setHidden(true);
            post(up ? Keyboard::didShowNotification : Keyboard::didHideNotification, start, end);
        });
    kb->setPresentationFrame(start);
}

} // namespace

namespace {

KeyboardView* ensureKeyboard(Window* w) {
    KeyboardView* kb = keyboardOf(w);
    if (!kb) {
        kb = new KeyboardView;
        kb->setHidden(true);
        w->addSubview(kb);
        kb->setFrame(shownFrame(w).translated(0, shownFrame(w).height()));
        QObject::connect(w, &Window::orientationChanged, kb, [kb, w] {
            const QRectF shown = shownFrame(w);
            kb->setFrame(kb->up ? shown : shown.translated(0, shown.height()));
        });
    }
    return kb;
}

} // namespace

void Keyboard::show(Window* w) {
    if (!w) return;
    KeyboardView* kb = ensureKeyboard(w);
    kb->pendingHide.dispose();
    if (!kb->up) move(w, kb, true);
}

void Keyboard::hide(Window* w) {
    KeyboardView* kb = keyboardOf(w);
    if (!kb) return;
    kb->pendingHide.dispose();
    if (kb->up) move(w, kb, false);
}

bool Keyboard::isVisible(const Window* w) {
    const KeyboardView* kb = keyboardOf(w);
    return kb && kb->up;
}

QRectF Keyboard::frame(const Window* w) { return isVisible(w) ? shownFrame(w) : QRectF(); }

void Keyboard::fieldDidBeginEditing(View* field, View* accessory) {
    Window* w = windowOf(field);
    if (!w) return;
    KeyboardView* kb = ensureKeyboard(w);
    kb->pendingHide.dispose();
    kb->editing.push_back(field);
    kb->setDark(wantsDarkKeys(field));
    const double before = kb->accessoryHeight();
    auto* textField = qobject_cast<TextField*>(field);
    const bool managerBar = textField && KeyboardManager::shared().showsToolbar();
    if (!accessory && managerBar) {
        accessory = kb->toolbarFor(textField);
        accessory->setFrame(QRectF(0, 0, kb->bounds().width(), KeyboardToolbar::height));
    } else if (managerBar) {
        kb->toolbarFor(textField);
    }
    if (kb->accessory != accessory) {
        if (kb->accessory && kb->accessory != kb->toolbar) kb->accessory->removeFromSuperview();
        kb->accessory = accessory;
        if (accessory && accessory != kb->toolbar) kb->addSubview(accessory);
    }
    kb->toolbarUnderAccessory = managerBar && accessory && accessory != kb->toolbar;
    if (kb->toolbar) kb->toolbar->setHidden(!managerBar || !accessory);
    if (kb->toolbarUnderAccessory) kb->toolbar->setFrame(QRectF(0, 0, kb->bounds().width(), kb->accessoryHeight()));
    kb->setNeedsLayout();
    // Up with the accessory's room; already up, the keys move for a new accessory's height.
    if (!kb->up || kb->accessoryHeight() != before) move(w, kb, true);
    keepInSight(w, kb, field);
}

void Keyboard::setAppAppearance(Appearance appearance) { appAppearanceInForce() = appearance; }

Appearance Keyboard::appAppearance() { return appAppearanceInForce(); }

bool Keyboard::hasDarkKeys(const Window* w) {
    const KeyboardView* kb = keyboardOf(w);
    return kb && kb->dark;
}

View* Keyboard::accessory(const Window* w) {
    const KeyboardView* kb = keyboardOf(w);
    return kb && kb->up ? kb->accessory.data() : nullptr;
}

void Keyboard::fieldDidEndEditing(View* field) {
    KeyboardView* kb = keyboardOf(windowOf(field));
    if (!kb) return;
    std::erase_if(kb->editing, [field](const QPointer<View>& f) { return !f || f == field; });
    // The focus may be on its way to another field: decide once this turn of the loop is over.
    QPointer<KeyboardView> view(kb);
    kb->pendingHide.dispose();
    kb->pendingHide = Clock::scheduler()->scheduleAfter(std::chrono::milliseconds(0), [view] {
        if (!view) return;
        std::erase_if(view->editing, [](const QPointer<View>& f) { return !f; });
        if (view->editing.empty()) hide(qobject_cast<Window*>(view->superview()));
    });
}

} // namespace kit

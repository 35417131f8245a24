#include "base/collection/LxGridViewFlowLayout.h"

#include "base/capture/SnapshotKit.h"
#include "base/collection/LxGridViewDataSource.h"
#include "kit/anim/Animate.h"
#include "kit/app/Application.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewCell.h"
#include "kit/gesture/Gestures.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "rx/DisposeBag.h"
#include "sys/NotificationCenter.h"

namespace {

constexpr double pressDurationMs = 100;
constexpr double promptMargin = 10;
constexpr double settleSeconds = 0.2;

// A cell without a drag image of its own is drawn into a picture.
kit::View* pictureOf(kit::CollectionViewCell* cell) {
    if (auto* own = dynamic_cast<LxGridDraggableCell*>(cell)) return own->snapshotView();
    auto* view = new kit::ImageView(kit::Image::fromImage(SnapshotKit::renderHierarchy(cell, false),
                                                          SnapshotKit::screenScale()));
    return view;
}

} // namespace

struct LxGridViewFlowLayout::Private {
    QPointer<kit::LongPressGestureRecognizer> longPress;
    QPointer<kit::PanGestureRecognizer> pan;
    std::optional<kit::IndexPath> moving;
    QPointer<kit::View> prompt;
    QPointF sourceCenter;
    rx::DisposeBag resignBag;
    // Animations may end after the layout went with its collection view.
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};

LxGridViewFlowLayout::LxGridViewFlowLayout() : d(std::make_unique<Private>()) {}

LxGridViewFlowLayout::~LxGridViewFlowLayout() { detachGestureRecognizers(); }

kit::LongPressGestureRecognizer* LxGridViewFlowLayout::longPressGestureRecognizer() const { return d->longPress; }
kit::PanGestureRecognizer* LxGridViewFlowLayout::panGestureRecognizer() const { return d->pan; }
std::optional<kit::IndexPath> LxGridViewFlowLayout::movingItemIndexPath() const { return d->moving; }
kit::View* LxGridViewFlowLayout::beingMovedPromptView() const { return d->prompt; }

void LxGridViewFlowLayout::collectionViewChanged() {
    if (collectionView()) attachGestureRecognizers();
    else detachGestureRecognizers();
}

void LxGridViewFlowLayout::attachGestureRecognizers() {
    kit::CollectionView* cv = collectionView();
    if (!cv || d->longPress) return;
    cv->setUserInteractionEnabled(true);
    auto* longPress = new kit::LongPressGestureRecognizer;
    longPress->setCancelsTouchesInView(false);
    longPress->minimumPressDuration = pressDurationMs;
    longPress->addAction([this](kit::GestureRecognizer* r) { longPressGestureRecognizerTriggered(r); });
    auto* pan = new kit::PanGestureRecognizer;
    pan->addAction([this](kit::GestureRecognizer* r) { panGestureRecognizerTriggered(r); });
    // The pan moves the drag image only while an item is being dragged.
    pan->shouldBegin = [this](kit::GestureRecognizer*) { return d->moving.has_value(); };
    auto together = [](kit::GestureRecognizer* a, kit::GestureRecognizer* b) {
        const bool aLong = qobject_cast<kit::LongPressGestureRecognizer*>(a) != nullptr;
        const bool bLong = qobject_cast<kit::LongPressGestureRecognizer*>(b) != nullptr;
        const bool aPan = qobject_cast<kit::PanGestureRecognizer*>(a) != nullptr;
        const bool bPan = qobject_cast<kit::PanGestureRecognizer*>(b) != nullptr;
        return (aLong && bPan) || (aPan && bLong);
    };
    longPress->shouldRecognizeSimultaneously = together;
    pan->shouldRecognizeSimultaneously = together;
    cv->addGestureRecognizer(longPress);
    cv->addGestureRecognizer(pan);
    d->longPress = longPress;
    d->pan = pan;
    sys::NotificationCenter::defaultCenter().addObserver(
        kit::Application::willResignActiveNotification, [this](const sys::Notification&) { applicationWillResignActive(); }, d->resignBag);
}

void LxGridViewFlowLayout::detachGestureRecognizers() {
    for (kit::GestureRecognizer* r : {static_cast<kit::GestureRecognizer*>(d->longPress.data()),
                                      static_cast<kit::GestureRecognizer*>(d->pan.data())}) {
        if (!r) continue;
        if (kit::View* v = r->view()) v->removeGestureRecognizer(r);
        r->deleteLater();
    }
    d->longPress = nullptr;
    d->pan = nullptr;
    d->resignBag = rx::DisposeBag();
}

void LxGridViewFlowLayout::applicationWillResignActive() {
    if (!d->pan) return;
    d->pan->setEnabled(false);
    d->pan->setEnabled(true);
}

std::vector<kit::CollectionViewLayoutAttributes> LxGridViewFlowLayout::layoutAttributesForElements(const QRectF& rect) const {
    auto list = RightToLeftFlowLayout::layoutAttributesForElements(rect);
    for (auto& a : list)
        if (a.category == kit::ElementCategory::Cell) a.hidden = a.indexPath == d->moving;
    return list;
}

std::optional<kit::CollectionViewLayoutAttributes> LxGridViewFlowLayout::layoutAttributesForItem(kit::IndexPath path) const {
    auto a = RightToLeftFlowLayout::layoutAttributesForItem(path);
    if (a) a->hidden = path == d->moving;
    return a;
}

void LxGridViewFlowLayout::longPressGestureRecognizerTriggered(kit::GestureRecognizer* r) {
    kit::CollectionView* cv = collectionView();
    if (!cv) return;
    auto* source = dynamic_cast<LxGridViewDataSource*>(cv->dataSource());
    auto* delegate = dynamic_cast<LxGridViewDelegateFlowLayout*>(cv->collectionDelegate());
    using State = kit::GestureRecognizer::State;
    switch (r->state()) {
    case State::Began: {
        d->moving = cv->indexPathForItem(r->location(cv) + cv->contentOffset());
        if (!source || !d->moving) return;
        if (!source->canMoveItem(cv, *d->moving)) {
            d->moving.reset();
            return;
        }
        const kit::IndexPath path = *d->moving;
        if (delegate) delegate->dragWillBegin(cv, this, path);
        if (kit::CollectionViewCell* cell = cv->cellForItem(path)) {
            auto* prompt = new kit::View;
            prompt->setBackgroundColor(Qt::transparent);
            prompt->setUserInteractionEnabled(false);
            prompt->setFrame(cell->frame().adjusted(-promptMargin, -promptMargin, promptMargin, promptMargin));
            cell->setHighlighted(true);
            kit::View* highlighted = pictureOf(cell);
            highlighted->setFrame(prompt->bounds());
            highlighted->setAlpha(1);
            cell->setHighlighted(false);
            kit::View* plain = pictureOf(cell);
            plain->setFrame(prompt->bounds());
            plain->setAlpha(0);
            prompt->addSubview(plain);
            prompt->addSubview(highlighted);
            cv->addSubview(prompt);
            d->prompt = prompt;
            d->sourceCenter = cell->frame().center();
            QPointer<kit::View> gone(highlighted);
            kit::animate(
                0, 0, kit::AnimationOptions{},
                [highlighted, plain] {
                    highlighted->setAlpha(0);
                    plain->setAlpha(1);
                },
                [this, alive = std::weak_ptr<int>(d->alive), gone, cv = QPointer<kit::CollectionView>(cv)](bool) {
                    if (alive.expired()) return;
                    if (gone) {
                        gone->removeFromSuperview();
                        delete gone.data();
                    }
                    auto* del = cv ? dynamic_cast<LxGridViewDelegateFlowLayout*>(cv->collectionDelegate()) : nullptr;
                    if (del && d->moving) del->dragDidBegin(cv, this, *d->moving);
                });
        }
        invalidateLayout();
        return;
    }
    case State::Ended:
    case State::Cancelled: {
        if (!d->moving) return;
        const kit::IndexPath path = *d->moving;
        if (delegate) delegate->dragWillEnd(cv, this, path);
        d->moving.reset();
        d->sourceCenter = QPointF();
        // Its place once more, now shown: the drag image settles there.
        const auto a = cv->layoutAttributesForItem(path);
        if (!a) return;
        const QPointF home = a->center();
        if (d->longPress) d->longPress->setEnabled(false);
        QPointer<kit::View> prompt = d->prompt;
        kit::animate(
            settleSeconds, 0, kit::AnimationOptions{},
            [prompt, home] {
                if (prompt) prompt->setCenter(home);
            },
            [this, alive = std::weak_ptr<int>(d->alive), prompt, path, cv = QPointer<kit::CollectionView>(cv)](bool) {
                if (alive.expired()) return;
                if (d->longPress) d->longPress->setEnabled(true);
                if (prompt) {
                    prompt->removeFromSuperview();
                    delete prompt.data();
                }
                d->prompt = nullptr;
                invalidateLayout();
                auto* del = cv ? dynamic_cast<LxGridViewDelegateFlowLayout*>(cv->collectionDelegate()) : nullptr;
                if (del) del->dragDidEnd(cv, this, path);
            });
        return;
    }
    default: return;
    }
}

void LxGridViewFlowLayout::panGestureRecognizerTriggered(kit::GestureRecognizer* r) {
    kit::CollectionView* cv = collectionView();
    using State = kit::GestureRecognizer::State;
    if (!cv || (r->state() != State::Began && r->state() != State::Changed)) return;
    auto* pan = static_cast<kit::PanGestureRecognizer*>(r);
    if (d->prompt) d->prompt->setCenter(d->sourceCenter + pan->translation(cv));
    if (!d->moving || !d->prompt) return;
    const kit::IndexPath from = *d->moving;
    const auto to = cv->indexPathForItem(d->prompt->center());
    if (!to || *to == from) return;
    auto* source = dynamic_cast<LxGridViewDataSource*>(cv->dataSource());
    if (source && !source->itemAtCanMoveTo(cv, from, *to)) return;
    if (source) source->itemAtWillMoveTo(cv, from, *to);
    d->moving = *to;
    const kit::IndexPath target = *to;
    QPointer<kit::CollectionView> guard(cv);
    cv->performBatchUpdates(
        [cv, from, target] {
            cv->deleteItems({from});
            cv->insertItems({target});
        },
        [guard, from, target](bool) {
            if (!guard) return;
            if (auto* s = dynamic_cast<LxGridViewDataSource*>(guard->dataSource())) s->moveItem(guard, from, target);
        });
    if (d->prompt) d->prompt->raise();
}

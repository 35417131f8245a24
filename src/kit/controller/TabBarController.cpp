/*
 * Keeps a row of controllers, their bar items, the selected index and the bar in step, with one
 * screen showing at a time. A touch that ends on the default bar goes to selectTab, which asks the
 * delegate and then calls setSelectedIndex; that swaps the views and drives the appearance calls.
 * Changes to tabs, items or selection end in itemsDidChange, which repaints the bar and tells
 * subscribers. The host view made in loadView places the bar and the selected screen at each
 * layout.
 */
#include "kit/controller/TabBarController.h"

#include "kit/Color.h"
#include "kit/Font.h"
#include "kit/Touch.h"
#include "kit/View.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/ViewControllerPrivate.h"
#include "rx/Rx.h"

#include <QPainter>
#include <QPointer>

namespace kit {

// items runs parallel to vcs, so one index is valid in both; setViewControllers keeps their sizes
// equal. selected is -1 when no tab is chosen. bar turns null by itself when its view is deleted.
struct TabBarController::Private : ViewController::Private {
    std::vector<ViewController*> vcs;
    std::vector<TabBarItem> items;
    int selected = -1;
    QPointer<View> bar;
    double barHeight = 49;
    bool barHidden = false;
    TabBarControllerDelegate* delegate = nullptr;
    rx::PublishRelay<int> selectedRelay, reselectedRelay, itemsRelay;
};

// The bar used until the app sets its own: titles, images and badges, the selected one tinted.
class DefaultTabBar : public View {
public:
    explicit DefaultTabBar(TabBarController* tabs) : m_tabs(tabs) {
        setObjectName(QStringLiteral("tabBar"));
        setBackgroundColor(QColor(0x1E, 0x22, 0x2A));
    }
    void touchesBegan(const Touch&) override {}
    void touchesMoved(const Touch&) override {}
    // The tab is chosen by where the touch ends. With four tabs on a 400-point bar, x = 250 gives
    // 250 / 100 = 2.5, cut to 2; right to left that becomes 4 - 1 - 2 = 1. The clamp keeps a touch
    // that ends past an edge on the outermost tab.
    void touchesEnded(const Touch& t) override {
        const int n = int(m_tabs->d_func()->vcs.size());
        if (n == 0) return;
        const int i = std::clamp(int(t.location(this).x() / (frame().width() / n)), 0, n - 1);
        m_tabs->selectTab(isRightToLeft() ? n - 1 - i : i);
    }

protected:
    void draw(QPainter& p, const QRectF& rect) override {
        const int n = int(m_tabs->d_func()->vcs.size());
        if (n == 0) return;
        const double w = rect.width() / n;
        for (int i = 0; i < n; ++i) {
            // Must mirror exactly as touchesEnded does, or a tap would select another tab than the
            // one drawn there.
            const int slot = isRightToLeft() ? n - 1 - i : i;
            const TabBarItem& item = m_tabs->d_func()->items[size_t(i)];
            const bool sel = i == m_tabs->d_func()->selected;
            const QRectF cell(w * slot, 0, w, 49);
            const Image& img = sel && !item.selectedImage.isNull() ? item.selectedImage : item.image;
            if (!img.isNull()) p.drawImage(QRectF(cell.center().x() - 12, 5, 24, 24), img.toImage());
            p.setPen(sel ? QColor(0xF0, 0xB9, 0x0B) : QColor(0x8A, 0x8F, 0x99));
            p.setFont(systemFont(10));
            p.drawText(QRectF(cell.left(), 31, w, 14), Qt::AlignCenter, item.title);
            if (!item.badgeValue.isEmpty()) {
                // One character gives 8 + 8 = 16, a circle with the corner radius of 8; three give
                // 24 + 8 = 32, a pill.
                const QRectF badge(cell.center().x() + 8, 2, std::max(16.0, 8.0 * item.badgeValue.size() + 8), 16);
                p.setPen(Qt::NoPen);
                p.setBrush(colors::destructiveRed());
                p.drawRoundedRect(badge, 8, 8);
                p.setPen(Qt::white);
                p.drawText(badge, Qt::AlignCenter, item.badgeValue);
            }
        }
    }

private:
    TabBarController* m_tabs;
};

class TabBarHostView : public View {
public:
    explicit TabBarHostView(TabBarController* tabs) : m_tabs(tabs) {}
    // Only the selected screen is resized here; a hidden one keeps its old frame until
    // setSelectedIndex gives it the current bounds.
    void layoutSubviews() override {
        const double h = m_tabs->tabBarHeight();
        if (View* bar = m_tabs->d_func()->bar) {
            bar->setFrame(QRectF(0, bounds().height() - h, bounds().width(), h));
            bringSubviewToFront(bar);
        }
        // Screens run under the bar; they inset their content by its height.
        if (auto* vc = m_tabs->selectedViewController(); vc && vc->isViewLoaded()) vc->view()->setFrame(bounds());
    }

private:
    TabBarController* m_tabs;
};

// Hands the base class the larger Private, so both classes share one object; the static_cast in
// d_func relies on this.
TabBarController::TabBarController(QObject* parent) : ViewController(std::make_unique<Private>(), parent) {}
TabBarController::~TabBarController() = default;

TabBarController::Private* TabBarController::d_func() const { return static_cast<Private*>(controllerPrivate()); }

void TabBarController::loadView() {
    auto* d = d_func();
    auto* host = new TabBarHostView(this);
    setView(host);
    if (!d->bar) d->bar = new DefaultTabBar(this);
    host->addSubview(d->bar);
    d->bar->setHidden(d->barHidden);
    if (ViewController* vc = selectedViewController()) {
        host->insertSubview(vc->view(), 0);
        vc->view()->setFrame(host->bounds());
    }
}

// Tabs shown earlier stay in the view tree, so the inherited version, which goes by view descent,
// would send appearance calls to hidden ones too.
std::vector<ViewController*> TabBarController::appearanceChildren() const {
    if (ViewController* vc = selectedViewController()) return {vc};
    return {};
}

void TabBarController::setViewControllers(std::vector<ViewController*> vcs) {
    auto* d = d_func();
    ViewController* before = selectedViewController();
    for (auto* old : d->vcs)
        if (std::find(vcs.begin(), vcs.end(), old) == vcs.end()) {
            // Ends the appearance of a screen that is showing and clears its QObject parent, so
            // from here only the deleteLater below frees it.
            old->removeFromParent();
            old->deleteLater();
        }
    d->vcs = vcs;
    d->items.resize(vcs.size());
    for (size_t i = 0; i < vcs.size(); ++i) {
        // Returns at once for a controller that is already a child, so kept tabs hear nothing
        // about a move.
        addChild(vcs[i]);
        if (d->items[i].title.isEmpty()) d->items[i].title = vcs[i]->title();
    }
    // The selection stays with its controller when that one is still a tab, else keeps its place.
    const int oldIndex = d->selected;
    // With B selected in A, B, C, the new list B, D moves the index from 1 to 0 without a
    // transition, since B's view is already in place. The list A, C drops B, so index 1 now
    // selects C. On a first call the old -1 is clamped to 0.
    if (auto kept = std::find(vcs.begin(), vcs.end(), before); before && kept != vcs.end()) {
        d->selected = int(kept - vcs.begin());
    } else {
        // Without this, setSelectedIndex would return early on an unchanged index and the new
        // screen would not enter the view tree.
        d->selected = -1;
        setSelectedIndex(vcs.empty() ? -1 : std::clamp(oldIndex, 0, int(vcs.size()) - 1));
    }
    itemsDidChange();
}

std::vector<ViewController*> TabBarController::viewControllers() const { return d_func()->vcs; }
int TabBarController::selectedIndex() const { return d_func()->selected; }
ViewController* TabBarController::selectedViewController() const {
    auto* d = d_func();
    return d->selected >= 0 && d->selected < int(d->vcs.size()) ? d->vcs[size_t(d->selected)] : nullptr;
}

void TabBarController::setSelectedIndex(int index) {
    auto* d = d_func();
    if (index == d->selected || index < -1 || index >= int(d->vcs.size())) return;
    ViewController* from = selectedViewController();
    d->selected = index;
    ViewController* to = selectedViewController();
    if (isViewLoaded()) {
        const bool onScreen = isOnScreen();
        // Loads the new screen first, so its viewDidLoad has run before the old one hears
        // viewWillDisappear.
        if (to) to->view();
        if (onScreen && from) from->beginAppearanceTransition(false, false);
        // A tab made once stays in the tree, hidden while another shows: its views keep their
        // constraints in the layout, so that coming back to it lays out only what changed.
        if (to) {
            View* shown = to->view();
            if (shown->superview() != view()) view()->insertSubview(shown, 0);
            shown->setFrame(view()->bounds());
            shown->setHidden(false);
            if (onScreen) to->beginAppearanceTransition(true, false);
        }
        if (from && from->isViewLoaded()) from->view()->setHidden(true);
        view()->layoutIfNeeded();
        if (onScreen && from) from->endAppearanceTransition();
        if (onScreen && to) to->endAppearanceTransition();
    }
    updateTabBarVisibility();
    itemsDidChange();
}

// The delegate can refuse before anything changes, re-taps included. The relay fires after the
// switch, so a subscriber already reads the new selectedIndex; didSelect comes last, for a re-tap
// as well.
void TabBarController::selectTab(int index) {
    auto* d = d_func();
    if (index < 0 || index >= int(d->vcs.size())) return;
    ViewController* vc = d->vcs[size_t(index)];
    if (d->delegate && !d->delegate->shouldSelect(this, vc)) return;
    if (index == d->selected) {
        d->reselectedRelay.accept(index);
    } else {
        setSelectedIndex(index);
        d->selectedRelay.accept(index);
    }
    if (d->delegate) d->delegate->didSelect(this, vc);
}

rx::Observable<int> TabBarController::didSelectIndex() const { return d_func()->selectedRelay.asObservable(); }
rx::Observable<int> TabBarController::didReselectIndex() const { return d_func()->reselectedRelay.asObservable(); }
rx::Observable<int> TabBarController::itemsChanged() const { return d_func()->itemsRelay.asObservable(); }

TabBarItem TabBarController::item(int index) const {
    auto* d = d_func();
    return index >= 0 && index < int(d->items.size()) ? d->items[size_t(index)] : TabBarItem{};
}

void TabBarController::setItem(int index, const TabBarItem& item) {
    auto* d = d_func();
    if (index < 0 || index >= int(d->items.size())) return;
    d->items[size_t(index)] = item;
    itemsDidChange();
}

void TabBarController::setBadgeValue(int index, const QString& badge) {
    // Edits a copy; for an index out of range this is an empty item, which setItem then ignores.
    TabBarItem i = item(index);
    i.badgeValue = badge;
    setItem(index, i);
}

void TabBarController::itemsDidChange() {
    auto* d = d_func();
    if (d->bar) d->bar->update();
    // Carries the selected index, not that of the changed item, and -1 when nothing is selected.
    d->itemsRelay.accept(d->selected);
}

View* TabBarController::tabBar() const { return d_func()->bar; }

void TabBarController::setTabBar(View* bar, double height) {
    auto* d = d_func();
    if (d->bar && d->bar != bar) d->bar->deleteLater();
    d->bar = bar;
    d->barHeight = height;
    if (isViewLoaded() && bar) {
        view()->addSubview(bar);
        bar->setHidden(d->barHidden);
        // The bar gets its frame, with the new height, in TabBarHostView::layoutSubviews.
        view()->setNeedsLayout();
    }
}

double TabBarController::tabBarHeight() const {
    // Asking for the height does not load the view; until it is loaded the inset counts as 0. A
    // hidden bar still reports its full height.
    return d_func()->barHeight + (viewIfLoaded() ? viewIfLoaded()->safeAreaInsets().bottom : 0);
}

bool TabBarController::isTabBarHidden() const { return d_func()->barHidden; }

void TabBarController::updateTabBarVisibility() {
    auto* d = d_func();
    bool hide = false;
    // The whole stack counts, not just its top: with root, detail and comments, where detail asks
    // to hide, the bar stays hidden on comments too. A selected tab that is no navigation
    // controller leaves the bar visible.
    if (auto* nav = qobject_cast<NavigationController*>(selectedViewController()))
        for (ViewController* vc : nav->viewControllers()) hide |= vc->hidesBottomBarWhenPushed();
    d->barHidden = hide;
    if (d->bar) d->bar->setHidden(hide);
}

TabBarControllerDelegate* TabBarController::delegate() const { return d_func()->delegate; }
// selectTab calls through this raw pointer, so a delegate that goes first must be reset to null
// here.
void TabBarController::setDelegate(TabBarControllerDelegate* d) { d_func()->delegate = d; }

} // namespace kit

#include "moc_TabBarController.cpp"

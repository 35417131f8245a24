#include "trade/bottombar/BVDetailOneClickOpenView.h"

#include "base/display/ScreenMetrics.h"
#include "foundation/palette/SurfaceColors.h"
#include "trade/bottombar/BVDetailOneClickCashView.h"
#include "trade/bottombar/BVDetailOneClickEditView.h"
#include "trade/bottombar/BVDetailOneClickLevelButton.h"
#include "trade/bottombar/BVDetailOneClickParts.h"

#include "base/model/BVHasDisposeBag.h"
#include "base/screen/OwningViewController.h"
#include "base/orderform/BVTradeTipView.h"
#include "base/orderform/OrderFormStyle.h"
#include "kit/control/Button.h"
#include "kit/controller/ViewController.h"
#include "kit/image/Image.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"

#include <QEvent>
#include <QPointer>
#include <algorithm>

namespace {

// Design lengths of the one-click bar, scaled to the screen width where used.
struct OneClickOpenStyle {
    double inset = 16;               // the lots editor and the change button from the bar's sides
    double changeSide = 26;
    double changeTop = 12;
    double gap = 12;                 // between the editor, the leverage button and the change button
    double editTop = 10;
    double controlHeight = 30;       // the editor and the leverage button
    double cashHeight = 20;          // the margin line along the bottom
    double tipGap = 2;               // the range bubble above the editor
};
constexpr OneClickOpenStyle kOneClickOpen{};

// Unscaled: how far the change button takes touches beyond its frame, down and across.
constexpr double kChangeHitOutsetY = 10;
constexpr double kChangeHitOutsetX = 8;

} // namespace

BVDetailOneClickOpenView::BVDetailOneClickOpenView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundBar());
    setClipsToBounds(true);
    m_change = new kit::Button;
    m_change->setBackgroundImage(kit::Image::named(QStringLiteral("open_change")));
    m_change->setHitAreaInsets({-kChangeHitOutsetY, -kChangeHitOutsetX, -kChangeHitOutsetY, -kChangeHitOutsetX});
    addSubview(m_change);
    m_level = new BVDetailOneClickLevelButton;
    addSubview(m_level);
    m_edit = new BVDetailOneClickEditView;
    addSubview(m_edit);
    m_cash = new BVDetailOneClickCashView;
    addSubview(m_cash);
    m_tip = new BVTradeTipView;
    m_tip->layoutTriangle();
    addSubview(m_tip);
    QPointer<BVDetailOneClickOpenView> self(this);
    objectDisposeBag(this).insert(m_edit->tipViewState.asObservable().subscribe([self](bool hidden) {
        if (self) self->showTip(!hidden);
    }));
}

BVTradeTipView* BVDetailOneClickOpenView::tipView() const { return m_tip.data(); }

// The bubble may stand in the page's view: it goes with the bar.
BVDetailOneClickOpenView::~BVDetailOneClickOpenView() {
    for (QObject* watched : std::as_const(m_watched)) watched->removeEventFilter(this);
    if (m_tip && m_tip->superview() != this) delete m_tip;
}

// The bubble rises above the bar's top edge, past the bounds of the bar and of the bottom bar
// around it, so while it shows it stands in the view of the screen that holds the bar, above the
// page's parts, and follows the bar as it moves (it rides on the keyboard).
kit::View* BVDetailOneClickOpenView::tipHost() const {
    kit::ViewController* owner = owningViewController(const_cast<BVDetailOneClickOpenView*>(this));
    return owner && owner->isViewLoaded() ? owner->view() : const_cast<BVDetailOneClickOpenView*>(this);
}

void BVDetailOneClickOpenView::showTip(bool shown) {
    m_tipShown = shown;
    if (!m_tip) return;
    for (QObject* watched : std::as_const(m_watched)) watched->removeEventFilter(this);
    m_watched.clear();
    kit::View* host = shown ? tipHost() : this;
    if (m_tip->superview() != host) host->addSubview(m_tip);
    for (kit::View* v = this; v && v != host; v = v->superview()) {
        v->installEventFilter(this);
        m_watched.append(v);
    }
    placeTip();
}

bool BVDetailOneClickOpenView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) placeTip();
    return kit::View::eventFilter(watched, event);
}

void BVDetailOneClickOpenView::placeTip() {
    if (!m_tip) return;
    // Folded (no height, clipped), the bar shows no bubble.
    const bool visible = m_tipShown && !(clipsToBounds() && bounds().height() <= 0) && !isHidden();
    m_tip->setHidden(!visible);
    if (!visible) return;
    kit::View* host = m_tip->superview();
    const QSizeF tip = m_tip->sizeThatFits(QSizeF(bounds().width(), 1e6));
    const QRectF edit = m_edit->convertRect(m_edit->bounds(), host);
    m_tip->setFrame(QRectF(edit.center().x() - tip.width() / 2, edit.top() - scaledToWidth(kOneClickOpen.tipGap) - tip.height(), tip.width(), tip.height()));
    if (host != this) host->bringSubviewToFront(m_tip);
}

void BVDetailOneClickOpenView::layoutSubviews() {
    const QRectF b = bounds();
    const double w = b.width();
    const double change = scaledToWidth(kOneClickOpen.changeSide);
    const kit::LeadingPlacer place = BVDetailOneClickParts::placer(this, w);
    place.trailing(m_change, scaledToWidth(kOneClickOpen.inset), scaledToWidth(kOneClickOpen.changeTop), change, change);
    const double levelWidth = m_level->sizeThatFits({}).width();
    const double levelLeading = w - scaledToWidth(kOneClickOpen.inset) - change - scaledToWidth(kOneClickOpen.gap) - levelWidth;
    place(m_level, levelLeading, scaledToWidth(kOneClickOpen.changeTop) + change / 2 - scaledToWidth(kOneClickOpen.controlHeight / 2), levelWidth,
          scaledToWidth(kOneClickOpen.controlHeight));
    const double editWidth = std::max(0.0, levelLeading - scaledToWidth(kOneClickOpen.gap) - scaledToWidth(kOneClickOpen.inset));
    place(m_edit, scaledToWidth(kOneClickOpen.inset), scaledToWidth(kOneClickOpen.editTop), editWidth, scaledToWidth(kOneClickOpen.controlHeight));
    m_cash->setFrame(QRectF(0, b.height() - scaledToWidth(kOneClickOpen.cashHeight), w, scaledToWidth(kOneClickOpen.cashHeight)));
    placeTip();
}

#include "moc_BVDetailOneClickOpenView.cpp"

/*
 * Builds an instrument page's fold-out: a strip with title, count and total profit or loss, above
 * two tabs for open positions and pending orders. showInstrument() makes a positions page for the
 * quote code and sends the same code to the pending list. When the positions change, their profits
 * are summed and published, and the strip shows the sum. The counts come from the owner through
 * updateCounts(). Folding changes a flag and the strip's look here, while the owner is told
 * through expandStateDidChange and sets the height. The pill helpers at the end also serve the
 * instrument's positions sheet.
 */
#include "positions/instrument/BVTradePositionBottomView.h"

#include "base/display/DesignValues.h"
#include "base/palette/Opacities.h"
#include "base/text/AppFont.h"
#include "base/display/InterfaceStyle.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/models/trade/PositionProfit.h"
#include "kit/Color.h"
#include "kit/text/Label.h"
#include "kit/control/SegmentedControl.h"
#include "kit/controller/ViewController.h"
#include "kit/gesture/Gestures.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "positions/instrument/BVTradeNumberPendingView.h"
#include "positions/list/BVPSPositionsViewController.h"
#include "positions/palette/PositionsPalette.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/palette/BackdropColors.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QEvent>

namespace {

// Design lengths of the instrument page's positions fold-out, scaled to the screen width where used
//.
struct FoldOutStyle {
    // The strip
    double stripHeight = 36;
    double stripFont = Design::captionFont; // the title and the total
    double stripCorner = 12;        // the top corners while folded down
    double sideInset = Design::sideInset; // the title, the arrow and the tabs from the sides
    double countGap = 4;            // the count after the title
    double arrowWidth = 12;
    double arrowHeight = 7;
    double totalGap = 6;            // the total before the arrow
    // The tabs and the lists
    double contentHeight = 358;     // with the strip
    double tabsFont = 13;
    double tabsTop = 16;
    double tabsHeight = 30;
    double listTop = 10;            // under the tabs
    // A count pill
    double pillFont = 10;
    double pillHeight = 14;         // also its least width
    // Half of pillHeight, so a pill of the least width is a circle and a wider one has fully round
    // ends.
    double pillCorner = 7;
    // Twice pillNumberLeading, which leaves the number 4 free on both sides; the two must change
    // together.
    double pillPadding = 8;         // added to the number's width
    double pillNumberLeading = 4;
    // With pillNumberHeight it fills the pill evenly: 2 above, 10 for the number, 2 below, 14 in
    // all.
    double pillNumberTop = 2;
    double pillNumberHeight = 10;
    double pillTitleFont = Design::bodyFont; // the tab title the pill follows
    double pillTitleGap = 4;
};
constexpr FoldOutStyle kFoldOut{};

// Unscaled: how far the shadow reaches beyond the fold-out, its blur and its upward offset.
constexpr double kFoldShadowRadius = 5, kFoldShadowLift = 4;

// Takes the font size as a design length and scales it here, so callers must not scale it first.
// The label is added to the parent at once.
kit::Label* foldLabel(kit::View* parent, double size, kit::FontWeight weight, const QString& text = {}) {
    auto* l = new kit::Label;
    l->setFont(appFont(scaledToWidth(size), weight));
    l->setText(text);
    parent->addSubview(l);
    return l;
}

// The limits are far beyond any real text, so the label reports its natural size without wrapping.
QSizeF foldFitted(const kit::Label* l) { return l->sizeThatFits(QSizeF(1e6, 1e6)); }

} // namespace

// MARK: - Strip

BVTradePositionTitleView::BVTradePositionTitleView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundBar());
    setClipsToBounds(true);
    m_title = foldLabel(this, kFoldOut.stripFont, kit::FontWeight::Medium);
    kit::themeTextColor(m_title, GlobalPicker::themeTextPrimary());
    m_numberBG = BVTradeCountPill::make(this, GlobalPicker::themeBlueColor(), &m_number);
    m_arrow = new kit::ImageView;
    m_arrow->setAlpha(Opacity::prominentIcon);
    // Bound to the theme rather than set once. The arrow's image is a template, drawn in this
    // tint, so the colour survives the image swap in updateArrowState().
    kit::Theme::bind(m_arrow, QStringLiteral("tint"), [arrow = m_arrow](int index) { arrow->setTintColor(GlobalPicker::themeTextPrimary().at(index)); });
    addSubview(m_arrow);
    m_value = foldLabel(this, kFoldOut.stripFont, kit::FontWeight::Medium);
    kit::themeTextColor(m_value, GlobalPicker::themeTextPrimary());
    updateArrowState(false);
}

// The fold-out passes its m_expand here: true gives the down arrow and the rounded corners, false
// the up arrow and square ones.
void BVTradePositionTitleView::updateArrowState(bool isDown) {
    // Only the two top corners curve; the bottom ones lie on the content below.
    setCornerRadius(isDown ? scaledToWidth(kFoldOut.stripCorner) : 0);
    m_arrow->setImage(kit::Image::named(isDown ? QStringLiteral("position_arrow_down") : QStringLiteral("position_arrow_up"))
                          .withRenderingMode(kit::Image::RenderingMode::Template));
}

void BVTradePositionTitleView::updateValue(double value) {
    // The constructor bound this label to the theme's text colour. Left bound, the next theme
    // change would paint over the profit or loss colour set below.
    kit::Theme::unbind(m_value, QStringLiteral("textColor"));
    const auto& colours = BVTradeColorManager::shared();
    m_value->setTextColor(value > 0 ? colours.selfUpColor() : value < 0 ? colours.selfDownColor() : GlobalPicker::unchangedGrey());
    // A gain gets its plus sign here. Nothing is added for a loss, whose minus has to come from
    // formattedText(), nor for zero, which is shown in grey.
    m_value->setText(QStringLiteral("USD ") + (value > 0 ? QStringLiteral("+") : QString()) + formattedText(value, 2, true));
    // The total is placed backwards from the arrow by its own width, so a new text needs a new
    // layout.
    setNeedsLayout();
}

void BVTradePositionTitleView::setTitle(const QString& title) {
    m_title->setText(title);
    setNeedsLayout();
}

void BVTradePositionTitleView::setCount(int total) {
    m_number->setText(QString::number(total));
    // The pill's width follows its digits, so going from 9 to 10 can widen it.
    setNeedsLayout();
}

void BVTradePositionTitleView::layoutSubviews() {
    const QRectF b = bounds();
    // The x values below are written from the leading edge; the placer gets the width and the
    // direction so that it can mirror them for right-to-left.
    const kit::LeadingPlacer place{b.width(), isRightToLeft()};
    const double cy = b.height() / 2;
    const QSizeF title = foldFitted(m_title);
    const FoldOutStyle& st = kFoldOut;
    place(m_title, scaledToWidth(st.sideInset), cy - title.height() / 2, title.width(), title.height());
    BVTradeCountPill::place(this, m_numberBG, m_number, scaledToWidth(st.sideInset) + title.width() + scaledToWidth(st.countGap), cy);
    const double arrowX = b.width() - scaledToWidth(st.sideInset) - scaledToWidth(st.arrowWidth);
    place(m_arrow, arrowX, cy - scaledToWidth(st.arrowHeight / 2), scaledToWidth(st.arrowWidth), scaledToWidth(st.arrowHeight));
    const QSizeF value = foldFitted(m_value);
    place(m_value, arrowX - scaledToWidth(st.totalGap) - value.width(), cy - value.height() / 2, value.width(), value.height());
}

// MARK: - Tabs

BVTradePositionContentView::BVTradePositionContentView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundBar());
    m_segment = BVTradeCountPill::makeTabs(scaledToWidth(kFoldOut.tabsFont));
    addSubview(m_segment);
    m_leftPill = BVTradeCountPill::make(this, GlobalPicker::themeBlueColor(), &m_leftNumber);
    m_rightPill = BVTradeCountPill::make(this, GlobalPicker::inactiveGrey(), &m_rightNumber);
    m_rightNumber->setText(QStringLiteral("99"));
    m_segment->addAction(kit::ControlEvent::ValueChanged, [this] { switchTab(m_segment->selectedSegmentIndex()); });
    // Made once and kept, unlike the positions page, which is replaced for each instrument; this
    // list just receives another quote code. It starts hidden because makeTabs() selects the first
    // tab.
    m_pending = new BVTradeNumberPendingView;
    m_pending->setHidden(true);
    addSubview(m_pending);
}

void BVTradePositionContentView::updateCounts(int positions, int pending) {
    m_leftNumber->setText(QString::number(positions));
    m_rightNumber->setText(QString::number(pending));
    setNeedsLayout();
}

// Index 0 is the positions tab and any other value the pending one. The pages are hidden, not
// removed. Before the first showInstrument() there is no positions page, hence the check.
void BVTradePositionContentView::switchTab(int index) {
    BVTradeCountPill::recolour(m_leftPill, m_rightPill, index);
    if (m_positions) m_positions->view()->setHidden(index != 0);
    m_pending->setHidden(index == 0);
}

void BVTradePositionContentView::showInstrument(kit::ViewController* owner, const QString& quoteCode) {
    // A repeated code keeps the present page. The check comes before the code is stored, so a call
    // without an owner does not block a later one that has the same code and an owner.
    if (!owner || quoteCode == m_quoteCode) return;
    m_quoteCode = quoteCode;
    if (m_positions) {
        // Detached at once but deleted later, from the event loop, so that a call still running
        // inside the old page does not lose its object.
        m_positions->removeFromParent();
        m_positions->deleteLater();
    }
    m_positions = new BVPSPositionsViewController;
    // The code and the callback are set before addChild(), so the page has both when its view
    // loads.
    m_positions->quoteCode = quoteCode;
    // The page is a child of the owner, not of this view, so it may report a change after this
    // view has gone.
    QPointer<BVTradePositionContentView> self(this);
    m_positions->listDidChange = [self](const QList<BVPSPositionModel>& groups) {
        if (self) self->totalProfitLoss.accept(BVInstrumentPositions::totalProfitLoss(groups));
    };
    owner->addChild(m_positions, this);
    // The pending list subscribed in its constructor, so the code sent here reaches it.
    m_pending->quoteCodeSubject.onNext(quoteCode);
    // The new page shares its frame with the pending list. If the pending tab is selected, it has
    // to be hidden again or it would lie on the same spot.
    m_positions->view()->setHidden(m_segment->selectedSegmentIndex() != 0);
    setNeedsLayout();
}

void BVTradePositionContentView::layoutSubviews() {
    const QRectF b = bounds();
    const double w = b.width();
    const FoldOutStyle& st = kFoldOut;
    const double tabsWidth = w - scaledToWidth(2 * st.sideInset);
    m_segment->setFrame(QRectF(scaledToWidth(st.sideInset), scaledToWidth(st.tabsTop), tabsWidth, scaledToWidth(st.tabsHeight)));
    const double cy = scaledToWidth(st.tabsTop) + scaledToWidth(st.tabsHeight / 2);
    // Each pill sits just after the title of its tab, both titles centred in their halves.
    using BVTradeCountPill::afterTitle;
    // The tabs are centred in w, so each title's centre is a quarter of their width from the
    // middle. With w 375 and tabsWidth 343 the centres are 101.75 and 273.25.
    BVTradeCountPill::place(this, m_leftPill, m_leftNumber, afterTitle(QStringLiteral("持仓"), w / 2 - tabsWidth / 4), cy);
    BVTradeCountPill::place(this, m_rightPill, m_rightNumber, afterTitle(QStringLiteral("挂单"), w / 2 + tabsWidth / 4), cy);
    const double tabsBottom = st.tabsTop + st.tabsHeight;
    // The list begins 16 + 30 + 10 = 56 design units down. The height is held at zero when the
    // view is shorter than that.
    const QRectF list(0, scaledToWidth(tabsBottom) + scaledToWidth(st.listTop), w, std::max(0.0, b.height() - scaledToWidth(tabsBottom + st.listTop)));
    if (m_positions) m_positions->view()->setFrame(list);
    m_pending->setFrame(list);
}

// MARK: - Fold-out

BVTradePositionBottomView::BVTradePositionBottomView(QWidget* parent) : kit::View(parent) {
    setClipsToBounds(true);
    setBackgroundColor(kit::colors::clear());
    // This view clips to its bounds and would cut off its own shadow. The shadow therefore lives
    // in a separate view, which placeShadow() keeps as a sibling right under this one.
    m_shadowHost = new kit::View;
    // The host is larger than the fold-out on every side and would otherwise take touches meant
    // for the page around it.
    m_shadowHost->setUserInteractionEnabled(false);
    m_shadowHost->setBackgroundColor(kit::colors::clear());
    m_silhouette = new kit::View;
    m_silhouette->setBackgroundColor(kit::colors::clear());
    m_silhouette->setShadow({GlobalPicker::instrumentBarShadow(), {0, -kFoldShadowLift}, kFoldShadowRadius, 1});
    m_shadowHost->addSubview(m_silhouette);
    m_content = new BVTradePositionContentView;
    addSubview(m_content);
    m_title = new BVTradePositionTitleView;
    addSubview(m_title);
    // Added last so that it is drawn over the strip, whose bottom edge it covers.
    m_line = new kit::View;
    kit::themeBackgroundColor(m_line, GlobalPicker::themePositionsDivider());
    addSubview(m_line);
    auto* tap = new kit::TapGestureRecognizer(m_title);
    // The recognizer sits on the strip alone, so taps on the tabs and lists do not fold the view.
    tap->addAction([this](kit::GestureRecognizer*) { toggleExpand(); });
    m_title->addGestureRecognizer(tap);
    QPointer<BVTradePositionTitleView> title(m_title);
    objectDisposeBag(this).insert(m_content->totalProfitLoss.asObservable().subscribe([title](double value) {
        if (title) title->updateValue(value);
    }));
}

BVTradePositionBottomView::~BVTradePositionBottomView() {
    // The host is never a child of this view, so it is not deleted along with it. If the superview
    // deleted it first, the pointer is already null and this does nothing.
    delete m_shadowHost.data();
}

bool BVTradePositionBottomView::event(QEvent* e) {
    // The base class goes first, so that placeShadow() reads the new parent, order and frame.
    const bool handled = kit::View::event(e);
    switch (e->type()) {
    case QEvent::ParentChange:
    case QEvent::ZOrderChange:
    case QEvent::Move:
    case QEvent::Resize: placeShadow(); break;
    default: break;
    }
    return handled;
}

void BVTradePositionBottomView::setVisible(bool visible) {
    kit::View::setVisible(visible);
    // Hiding and showing a widget passes through setVisible(), so the shadow follows here. The
    // superview is checked because a widget shown without a parent would open as a window of its
    // own.
    if (m_shadowHost && m_shadowHost->superview()) m_shadowHost->setHidden(!visible);
}

void BVTradePositionBottomView::placeShadow() {
    // Adding or restacking the host can raise events on this view that lead back here; the flag
    // stops that loop.
    if (!m_shadowHost || m_placingShadow) return;
    m_placingShadow = true;
    kit::View* parent = superview();
    if (m_shadowHost->superview() != parent) {
        if (parent) {
            parent->addSubview(m_shadowHost);
        } else {
            // Without a superview the host is taken out of the old one, leaving no shadow behind,
            // and is kept for the next parent.
            m_shadowHost->setParent(nullptr);
        }
    }
    if (parent) {
        m_shadowHost->stackUnder(this);
        // Blur and offset together give 5 + 4 = 9, applied on every side. A fold-out at (0, 600)
        // of 375 by 36 gets a host at (-9, 591) of 393 by 54, and the silhouette at (9, 9) inside
        // it falls exactly on the fold-out.
        const double reach = kFoldShadowRadius + kFoldShadowLift;
        const QRectF frame = presentationFrame();
        m_shadowHost->setFrame(frame.adjusted(-reach, -reach, reach, reach));
        m_silhouette->setFrame(QRectF(QPointF(reach, reach), frame.size()));
        m_shadowHost->setHidden(isHidden());
    }
    m_placingShadow = false;
}

void BVTradePositionBottomView::toggleExpand() {
    // Flipped before the callback, so the owner is handed the new state and finds it already
    // stored.
    m_expand = !m_expand;
    if (expandStateDidChange) expandStateDidChange(m_expand);
    m_title->updateArrowState(m_expand);
}

// For an owner that sets the state itself: it does not call expandStateDidChange, so calling it
// from that callback cannot loop.
void BVTradePositionBottomView::setExpanded(bool expanded) {
    m_expand = expanded;
    m_title->updateArrowState(expanded);
}

void BVTradePositionBottomView::updateTitle(const QString& title) { m_title->setTitle(title); }

void BVTradePositionBottomView::updateCounts(int positions, int pending) {
    const int total = positions + pending;
    // A count of zero hides the whole fold-out and any other shows it again, whatever the owner
    // set before. With 2 positions and 3 orders the strip reads 5 and the tabs 2 and 3.
    setHidden(total == 0);
    m_title->setCount(total);
    m_content->updateCounts(positions, pending);
}

void BVTradePositionBottomView::layoutSubviews() {
    const QRectF b = bounds();
    const double strip = scaledToWidth(kFoldOut.stripHeight);
    m_title->setFrame(QRectF(0, 0, b.width(), strip));
    const double pixel = hairlineWidth();
    m_line->setFrame(QRectF(0, strip - pixel, b.width(), pixel));
    // The content keeps its full height, 358 - 36 = 322 design units, even while folded; clipping
    // hides the rest. Its lists are thus not resized as the fold-out opens, and get 322 - 56 =
    // 266.
    m_content->setFrame(QRectF(0, strip, b.width(), std::max(0.0, scaledToWidth(kFoldOut.contentHeight) - strip)));
}

namespace BVTradeCountPill {

// Unlike the style's lengths, titleSize must arrive already scaled. Positions come first and
// pending orders second, the order that switchTab() and recolour() count on.
kit::SegmentedControl* makeTabs(double titleSize) {
    auto* tabs = new kit::SegmentedControl({sys::localized(QStringLiteral("持仓")), sys::localized(QStringLiteral("挂单"))});
    tabs->setSelectedSegmentIndex(0);
    tabs->setFont(appFont(titleSize), false);
    tabs->setFont(appFont(titleSize, kit::FontWeight::Medium), true);
    kit::themeBackgroundColor(tabs, GlobalPicker::themeFillSubtleInverse());
    bindSegmentedControlStyle(tabs);
    return tabs;
}

// Returns the pill and hands its label back through number, which must not be null. The caller
// needs both, as place() sizes the pill from the label.
kit::View* make(kit::View* parent, const QColor& colour, kit::Label** number) {
    auto* view = new kit::View;
    // The pill lies over the tabs, so it must let a tap through to the segment beneath.
    view->setUserInteractionEnabled(false);
    view->setClipsToBounds(true);
    view->setCornerRadius(scaledToWidth(kFoldOut.pillCorner));
    view->setBackgroundColor(colour);
    parent->addSubview(view);
    *number = foldLabel(view, kFoldOut.pillFont, kit::FontWeight::Medium, QStringLiteral("0"));
    (*number)->setTextColor(GlobalPicker::textOnAccent());
    (*number)->setTextAlignment(kit::TextAlignment::Center);
    return view;
}

void place(kit::View* owner, kit::View* pill, kit::Label* number, double x, double centreY) {
    const FoldOutStyle& st = kFoldOut;
    // At a scale of 1, a number 5 wide would need 13 and gets the least width of 14; one 12 wide
    // gets 20, of which the label takes 12. Callers lay out again whenever the number changes.
    const double width = std::max(scaledToWidth(st.pillHeight), foldFitted(number).width() + scaledToWidth(st.pillPadding));
    kit::LeadingPlacer{owner->bounds().width(), owner->isRightToLeft()}(pill, x, centreY - scaledToWidth(st.pillHeight / 2), width,
                                                                        scaledToWidth(st.pillHeight));
    number->setFrame(QRectF(scaledToWidth(st.pillNumberLeading), scaledToWidth(st.pillNumberTop), width - scaledToWidth(st.pillPadding),
                            scaledToWidth(st.pillNumberHeight)));
}

// Takes the untranslated title and translates it itself, so the gap fits the language shown. For a
// centre of 101.75 and a title 28 wide at a scale of 1, the pill starts at 101.75 + 14 + 4 =
// 119.75.
double afterTitle(const QString& source, double centre) {
    const QFont font = appFont(scaledToWidth(kFoldOut.pillTitleFont), kit::FontWeight::Medium);
    return centre + QFontMetricsF(font).horizontalAdvance(sys::localized(source)) / 2 + scaledToWidth(kFoldOut.pillTitleGap);
}

void recolour(kit::View* left, kit::View* right, int selected) {
    const kit::ColorPicker chosen{GlobalPicker::themeBlueColor()};
    // Binding to the theme replaces the plain colours given by make(), so the unselected pill's
    // colour follows later theme changes.
    kit::themeBackgroundColor(left, selected == 0 ? chosen : GlobalPicker::themeTextFaded());
    kit::themeBackgroundColor(right, selected == 0 ? GlobalPicker::themeTextFaded() : chosen);
}

} // namespace BVTradeCountPill

namespace BVInstrumentPositions {

// Each order is rounded to cents before it is added, so the total equals the sum of the rounded
// amounts. With rounding to the nearest cent, two orders of 1.004 give 2.00 here, where rounding
// their sum would give 2.01. An empty list gives 0.
double totalProfitLoss(const QList<BVPSPositionModel>& groups) {
    double total = 0;
    for (const BVPSPositionModel& group : groups)
        for (const BVPSPositionItemModel& order : group.list) total += roundProfitLoss(order.profitLoss, PLRounding::Cents);
    return total;
}

} // namespace BVInstrumentPositions

#include "moc_BVTradePositionBottomView.cpp"

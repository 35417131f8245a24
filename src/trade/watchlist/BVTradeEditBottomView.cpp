/*
 * Lays out the two buttons of the bar and turns their taps into relay events. The delete button's
 * alpha doubles as its state: 1 means active, Opacity::disabledControl means inactive, and no
 * separate flag exists. A select-all tap changes both buttons and then emits, while the two
 * setters let the screen correct either button without an event coming back.
 */
#include "trade/watchlist/BVTradeEditBottomView.h"

#include "base/display/DesignValues.h"
#include "base/palette/Opacities.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/button/ButtonLayout.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "rx/Observable.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QFontMetricsF>
#include <cmath>

namespace {

// Design lengths of the edit screen's bottom bar, scaled to the screen width where used.
struct EditBottomBarStyle {
    // "Select all", at the leading edge
    double selectAllFont = 13;
    double selectAllLeading = 22;
    double selectAllHeight = 46;
    // The box and title gap is used twice: once to space them and once to widen the button's
    // frame. The two uses must stay equal.
    double selectAllImageGap = 6;       // between its box and its title
    double selectAllTouchLeft = 16;     // its touch area grows by these on the left and right
    double selectAllTouchRight = 32;
    // "Delete", at the trailing edge
    double deleteFont = Design::bodyFont;
    double deleteTrailing = 16;
    // With a height of 32 this puts the button's centre at 7 + 16 = 23, level with the select-all
    // button, which is 46 high from the top edge.
    double deleteTop = 7;
    double deleteHeight = 32;
    double deletePadding = 52;          // added to its title's width
};
constexpr EditBottomBarStyle kEditBottomBar{};

// Unscaled: the delete button's corner radius.
constexpr double kEditDeleteRadius = 6;

} // namespace

BVTradeEditBottomView::BVTradeEditBottomView(QWidget* parent)
    : kit::View(parent), m_allButton(new kit::Button), m_deleteButton(new kit::Button) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    m_allButton->setImage(kit::Image::named(QStringLiteral("trade_uncheck")));
    m_allButton->setImage(kit::Image::named(QStringLiteral("trade_check")), kit::StateSelected);
    m_allButton->setTitle(sys::localized(QStringLiteral("全选")));
    m_allButton->titleLabel()->setFont(appFont(scaledToWidth(kEditBottomBar.selectAllFont), kit::FontWeight::Medium));
    kit::themeTitleColor(m_allButton, GlobalPicker::themeTextPrimary());
    kit::themeTitleColor(m_allButton, GlobalPicker::themeTextPrimary(), kit::StateSelected);
    layoutImage(m_allButton, ButtonImagePosition::left, scaledToWidth(kEditBottomBar.selectAllImageGap));
    // The insets run top, left, bottom, right: the touch area becomes 16 + 32 = 48 design units
    // wider and no taller.
    setHitAreaInsets(m_allButton, {0, scaledToWidth(kEditBottomBar.selectAllTouchLeft), 0, scaledToWidth(kEditBottomBar.selectAllTouchRight)});
    addSubview(m_allButton);

    m_deleteButton->setCornerRadius(kEditDeleteRadius);
    m_deleteButton->setClipsToBounds(true);
    m_deleteButton->setBackgroundColor(GlobalPicker::themeBlueColor());
    m_deleteButton->setTitle(sys::localized(QStringLiteral("删除")));
    m_deleteButton->titleLabel()->setFont(appFont(scaledToWidth(kEditBottomBar.deleteFont), kit::FontWeight::Medium));
    m_deleteButton->setTitleColor(GlobalPicker::textOnAccent());
    // Starts inactive, matching the unselected select-all button.
    m_deleteButton->setAlpha(Opacity::disabledControl);
    addSubview(m_deleteButton);

    rx::DisposeBag& bag = objectDisposeBag(this);
    m_allButton->tap().subscribe([this](const rx::Unit&) { allButtonClick(); }).disposed(bag);
    m_deleteButton->tap().subscribe([this](const rx::Unit&) { deleteButtonClick(); }).disposed(bag);
}

BVTradeEditBottomView::~BVTradeEditBottomView() = default;

// Both buttons have their new look before the event goes out, so a subscriber that answers with
// setAllSelected or setDeleteActive has the last word.
void BVTradeEditBottomView::allButtonClick() {
    m_allButton->setSelected(!m_allButton->isSelected());
    m_deleteButton->setAlpha(m_allButton->isSelected() ? 1 : Opacity::disabledControl);
    allSelectedRelay.accept(m_allButton->isSelected());
}

// The dimmed button is not disabled and still receives taps, so they are dropped here. The exact
// comparison works because the active alpha is assigned as 1, not computed.
void BVTradeEditBottomView::deleteButtonClick() {
    if (m_deleteButton->alpha() == 1) deleteRelay.accept(rx::Unit{});
}

// Leaves the delete button alone: the screen sets that one itself through setDeleteActive, for
// instance when some rows but not all are chosen.
void BVTradeEditBottomView::setAllSelected(bool selected) { m_allButton->setSelected(selected); }

void BVTradeEditBottomView::setDeleteActive(bool active) { m_deleteButton->setAlpha(active ? 1 : Opacity::disabledControl); }

void BVTradeEditBottomView::layoutSubviews() {
    const QRectF b = bounds();
    const kit::LeadingPlacer place{b.width(), isInterfaceRightToLeft()};
    // The natural width and the gap between image and title.
    const EditBottomBarStyle& bar = kEditBottomBar;
    const double allWidth = m_allButton->intrinsicContentSize().width() + scaledToWidth(bar.selectAllImageGap);
    place(m_allButton, scaledToWidth(bar.selectAllLeading), 0, allWidth, scaledToWidth(bar.selectAllHeight));
    // This must be the same font as the constructor gives the title, or the measured width would
    // not fit the text shown.
    const QFont deleteFont = appFont(scaledToWidth(bar.deleteFont), kit::FontWeight::Medium);
    // The text width is rounded up so that a fraction does not cut the title. At a scale of 1, a
    // title 26.4 wide gives 27 + 52 = 79.
    const double deleteWidth = std::ceil(QFontMetricsF(deleteFont).horizontalAdvance(m_deleteButton->title())) + scaledToWidth(bar.deletePadding);
    place.trailing(m_deleteButton, scaledToWidth(bar.deleteTrailing), scaledToWidth(bar.deleteTop), deleteWidth, scaledToWidth(bar.deleteHeight));
}

#include "moc_BVTradeEditBottomView.cpp"

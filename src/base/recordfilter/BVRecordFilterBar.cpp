/*
 * Builds the row of filter buttons and keeps their selected states in step with `isOpen`. A tap
 * goes through the throttle to tapped(), which updates both before it calls the subclass's
 * filterButtonTapped(). A panel that closes by itself comes back through panelClosed(), which ends
 * the selection with closeAll(). Normal colours and arrows come from applyNormalLook(), run as
 * each button is added and, when the bar follows the theme, from the theme binding.
 */
#include "base/recordfilter/BVRecordFilterBar.h"

#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/model/SubscribeFor.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "rx/SharingScheduler.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "base/palette/BasePalette.h"

#include <QPointer>
#include <algorithm>
#include <chrono>

namespace {

// Design lengths of the filter bar, scaled to the screen width where used.
struct RecordFilterBarStyle {
    double titleFontSize = 13;
    double arrowGap = 4;                // between a button's title and its arrow
    double endInset = 24;               // the end buttons from the bar's edges
    double columnReserve = 48;          // the screen width less this, in three, is a button's widest
};
constexpr RecordFilterBarStyle kRecordFilterBar{};

} // namespace

BVRecordFilterBar::BVRecordFilterBar(bool followsTheme, QWidget* parent) : kit::View(parent), m_followsTheme(followsTheme) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    QPointer<BVRecordFilterBar> weak(this);
    if (followsTheme) {
        kit::Theme::bind(this, QStringLiteral("filterBar"), [weak](int index) {
            if (weak) weak->applyNormalLook(index);
        });
    }
}

kit::Button* BVRecordFilterBar::addFilterButton(const QString& title) {
    auto* button = new kit::Button(sys::localized(title));
    button->titleLabel()->setFont(appFont(scaledToWidth(kRecordFilterBar.titleFontSize)));
    button->setTitleColor(GlobalPicker::themeBlueColor(), kit::StateSelected);
    button->setImage(kit::Image::named(QStringLiteral("detail_arrow_up")), kit::StateSelected);
    // The arrow stands right of the title in every language, or after it in the reading direction.
    const bool arrowLeft = m_arrowFollowsReading && isInterfaceRightToLeft();
    const double gap = scaledToWidth(kRecordFilterBar.arrowGap);
    button->setSemanticDirection(arrowLeft ? kit::LayoutDirection::LeftToRight : kit::LayoutDirection::RightToLeft);
    // The gap goes on the side of the arrow that faces the title: its right when the arrow stands
    // left, its left otherwise.
    button->setImageEdgeInsets(arrowLeft ? kit::Insets{0, 0, 0, gap} : kit::Insets{0, gap, 0, 0});
    addSubview(button);
    m_buttons.append(button);
    // Must follow the append: a bar with a fixed look styles only the last button in the list.
    applyNormalLook(kit::Theme::index());

    QPointer<kit::Button> target(button);
    subscribeFor(this, button->tap().throttle(std::chrono::milliseconds(500), rx::SharingScheduler::current()), [target](BVRecordFilterBar& bar) {
        if (target) bar.tapped(target);
    });
    return button;
}

void BVRecordFilterBar::applyNormalLook(int themeIndex) {
    const QColor normal = GlobalPicker::themeRecordFilterBarTitle().at(themeIndex);
    const kit::Image arrow = kit::Image::named(themeIndex == 0 ? QStringLiteral("detail_down_lt") : QStringLiteral("detail_down"));
    for (kit::Button* button : m_buttons) {
        // A bar fixed at creation styles each button once, as it is added.
        if (!m_followsTheme && button != m_buttons.last()) continue;
        button->setTitleColor(normal);
        button->setImage(arrow);
    }
}

void BVRecordFilterBar::tapped(kit::Button* button) {
    const int index = m_buttons.indexOf(button);
    if (index < 0) return;
    button->setSelected(!button->isSelected());
    for (kit::Button* other : m_buttons)
        if (other != button) other->setSelected(false);
    bool animated = true;
    if (button->isSelected()) {
        // Read before `isOpen` is set, since it tells opening from switching. From a closed bar,
        // tapping A gives true; then B gives false because the bar is already open; B again
        // deselects it and gives true.
        animated = !isOpen;
        isOpen = true;
    } else {
        isOpen = false;
    }
    filterButtonTapped(index, animated);
}

void BVRecordFilterBar::closeAll() {
    for (kit::Button* button : m_buttons) button->setSelected(false);
    isOpen = false;
}

// An empty title, as a backdrop tap sends, leaves the button's text as it was.
void BVRecordFilterBar::panelClosed(kit::Button* button, const QString& title) {
    if (button && !title.isEmpty()) button->setTitle(title);
    closeAll();
    setNeedsLayout();  // the end buttons are as wide as their titles
}

void BVRecordFilterBar::layoutLeadingAndCentred(kit::Button* leading, kit::Button* centred, kit::Button* trailing) {
    const double width = bounds().width();
    const double height = bounds().height();
    // With a screen width of 375 and a scaled reserve of 48, a column is (375 - 48) / 3 = 109.
    const double column = (screenWidth() - scaledToWidth(kRecordFilterBar.columnReserve)) / 3;
    for (kit::Button* button : {leading, centred, trailing})
        if (button) button->titleLabel()->setFont(appFont(scaledToWidth(kRecordFilterBar.titleFontSize)));
    const bool rtl = isInterfaceRightToLeft();
    const kit::LeadingPlacer place{width, rtl};
    const double x = scaledToWidth(kRecordFilterBar.endInset);
    // The end buttons' content keeps to the bar's ends.
    place(leading, x, 0, column, height);
    // Reading left to right, the leading button's content keeps left and the trailing one's right;
    // right to left swaps both.
    alignButtonContent(leading, !rtl);
    centred->setFrame({(width - column) / 2, 0, column, height});
    if (!trailing) return;
    place.trailing(trailing, x, 0, column, height);
    alignButtonContent(trailing, rtl);
}

void BVRecordFilterBar::alignButtonContent(kit::Button* button, bool toLeft) {
    // Cleared before measuring, so padding from an earlier layout cannot enter the measured size.
    button->setContentEdgeInsets({});
    // A frame 109 wide with 60 of content leaves 49, which goes to the right when `toLeft` is set
    // and to the left otherwise. Content wider than the frame leaves 0, not a negative inset.
    const double spare = std::max(0.0, button->frame().width() - button->intrinsicContentSize().width());
    button->setContentEdgeInsets({0, toLeft ? 0 : spare, 0, toLeft ? spare : 0});
}

#include "moc_BVRecordFilterBar.cpp"

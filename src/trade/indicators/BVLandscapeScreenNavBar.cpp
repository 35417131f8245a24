/*
 * Builds and lays out a bar with a back arrow, a centred switch of three pages and the buttons
 * that belong to the page shown. A change of segment arrives through the selectedIndex stream and
 * ends in segmentControlAction, which sets the buttons' visibility and then hands the index to
 * selectPage. Taps go to the std::function members, which are read at the moment of the tap, so an
 * owner may set them after construction or leave them empty. Frames are worked out left to right
 * on each layout pass, with save placed from the restore button's frame, and are mirrored at the
 * end for right-to-left interfaces.
 */
#include "trade/indicators/BVLandscapeScreenNavBar.h"

#include "base/button/ButtonLayout.h"
#include "base/display/DesignValues.h"
#include "base/display/InterfaceStyle.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/text/AppFont.h"
#include "chart/model/PixelCeil.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "kit/control/Button.h"
#include "kit/control/SegmentedControl.h"
#include "kit/text/Label.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "trade/indicators/BVIndicatorLandscapeParts.h"
#include "trade/indicators/BVIndicatorRowCells.h"
#include "trade/palette/TradePalette.h"

#include <QFontMetricsF>

namespace {

// Design lengths of the landscape indicator panel's bar, scaled to the screen width where used.
struct LandscapeNavBarStyle {
    double buttonFontSize = 10;      // save and restore
    double segmentMaxWidth = 343;
    double segmentSideRoom = 200;    // kept free beside the segments on a narrow bar
    double segmentHeight = 32;
    double segmentFontSize = Design::bodyFont;
    double segmentTitlePadding = 10; // kept free in a segment beside its title
    double backWidth = 9;
    double backHeight = 16;
    double saveGap = 16;             // between save and restore
    double saveWidth = 61;
    double saveHeight = 26;
};
constexpr LandscapeNavBarStyle kLandscapeNavBar;

// Unscaled: the restore button's trailing margin, the back button's touch margins, the save
// button's corners, the segments and how far their titles may shrink.
constexpr double kRecoverTrailing = 30;
constexpr kit::Insets kBackHitInsets{10, 20, 10, 30};
constexpr double kSaveButtonRadius = 4;
constexpr int kSegmentCount = 3;
constexpr double kSegmentMinimumFit = 0.5;

} // namespace

// The two restore buttons look the same but have their own callbacks, so neither handler has to
// ask which page is showing.
BVLandscapeScreenNavBar::BVLandscapeScreenNavBar(QWidget* parent)
    : kit::View(parent), m_lineView(BVIndicatorLandscape::hairline()), m_segmentView(new kit::SegmentedControl), m_leftButton(new kit::Button),
      m_recoverButton(BVIndicatorLandscape::textButton("恢复默认", kLandscapeNavBar.buttonFontSize, kit::FontWeight::Regular)),
      m_saveButton(BVIndicatorLandscape::textButton("保存", kLandscapeNavBar.buttonFontSize, kit::FontWeight::Medium)),
      m_showRecoverButton(BVIndicatorLandscape::textButton("恢复默认", kLandscapeNavBar.buttonFontSize, kit::FontWeight::Regular)) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundBase());
    m_segmentView->setTitles({sys::localized(QStringLiteral("参数设置")), sys::localized(QStringLiteral("指标说明")),
                              sys::localized(QStringLiteral("指标展示"))});
    // The owner cannot hear of this first page from here, because selectPage is still empty while
    // the constructor runs.
    m_segmentView->setSelectedSegmentIndex(0);
    kit::themeBackgroundColor(m_segmentView, GlobalPicker::themeFillSubtleInverse());
    bindSegmentedControlStyle(m_segmentView);
    // The arrow image is picked once, at construction, while layoutSubviews asks for the direction
    // on each pass.
    const QString arrow = isInterfaceRightToLeft() ? QStringLiteral("nav_back_rtl") : QStringLiteral("nav_back_ltr");
    // Template rendering makes the image take the button's tint, which the binding below sets from
    // the theme's entry in the text colours.
    m_leftButton->setImage(kit::Image::named(arrow).withRenderingMode(kit::Image::RenderingMode::Template));
    kit::Theme::bind(m_leftButton, QStringLiteral("tint"), [b = m_leftButton](int theme) {
        b->setTintColor(GlobalPicker::themeTextPrimary().at(theme));
    });
    // The arrow itself is only 9 by 16 design units, too small to hit reliably, so the touch area
    // is widened without changing its frame.
    setHitAreaInsets(m_leftButton, kBackHitInsets);
    m_saveButton->setTitleColor(GlobalPicker::textOnAccent());
    m_saveButton->setBackgroundColor(GlobalPicker::themeBlueColor());
    m_saveButton->setCornerRadius(kSaveButtonRadius);
    m_saveButton->setClipsToBounds(true);
    // Together with the save and restore buttons left visible, this is the state
    // segmentControlAction(0) would produce.
    m_showRecoverButton->setHidden(true);
    for (kit::View* v : {m_lineView, static_cast<kit::View*>(m_segmentView), static_cast<kit::View*>(m_leftButton),
                         static_cast<kit::View*>(m_recoverButton), static_cast<kit::View*>(m_saveButton),
                         static_cast<kit::View*>(m_showRecoverButton)})
        addSubview(v);
    // The handler captures this, so the subscription is put in the bar's own dispose bag and ends
    // with it.
    m_segmentView->selectedIndex().subscribe([this](int index) { segmentControlAction(index); }).disposed(objectDisposeBag(this));
    // Taking the function by reference and testing it on each call lets an unset callback count as
    // "do nothing"; calling an empty std::function would throw.
    const auto call = [](const std::function<void()>& f) {
        if (f) f();
    };
    m_leftButton->addAction(kit::ControlEvent::TouchUpInside, [this, call] { call(leftButtonTapped); });
    m_saveButton->addAction(kit::ControlEvent::TouchUpInside, [this, call] { call(saveButtonTapped); });
    m_recoverButton->addAction(kit::ControlEvent::TouchUpInside, [this, call] { call(recoverButtonTapped); });
    m_showRecoverButton->addAction(kit::ControlEvent::TouchUpInside, [this, call] { call(showRecoverButtonTapped); });
}

// Serves both the segment stream and direct calls from outside. In a direct call the control may
// still stand on another page and is moved first; when it already stands on the index, the setter
// is skipped.
void BVLandscapeScreenNavBar::segmentControlAction(int index) {
    if (m_segmentView->selectedSegmentIndex() != index) m_segmentView->setSelectedSegmentIndex(index);
    // Index 0 shows save and the parameter restore, index 2 shows only the display restore, and
    // index 1 hides all three.
    m_showRecoverButton->setHidden(index != 2);
    m_recoverButton->setHidden(index != 0);
    m_saveButton->setHidden(index != 0);
    if (selectPage) selectPage(index);
}

void BVLandscapeScreenNavBar::layoutSubviews() {
    kit::View::layoutSubviews();
    const LandscapeNavBarStyle& st = kLandscapeNavBar;
    const QRectF b = bounds();
    const double midY = b.height() / 2;
    // One device pixel in layout units: at a scale of 3 this is a third of a unit.
    const double hairline = 1.0 / ChartScreen::scale();
    m_lineView->setFrame(QRectF(0, b.height() - hairline, b.width(), hairline));
    // The segments take their design width unless the bar is too narrow to keep the side room
    // free. With a scaling factor of 1, a bar 667 wide gives min(343, 467) = 343, and one 500 wide
    // gives min(343, 300) = 300.
    const double segmentWidth = std::min(scaledToWidth(st.segmentMaxWidth), b.width() - scaledToWidth(st.segmentSideRoom));
    m_segmentView->setFrame(QRectF((b.width() - segmentWidth) / 2, midY - scaledToWidth(st.segmentHeight / 2), segmentWidth, scaledToWidth(st.segmentHeight)));
    // Titles shrink to fit their segment, down to half their size.
    const QFont medium = appFont(scaledToWidth(st.segmentFontSize), kit::FontWeight::Medium);
    double widest = 0;
    // These keys repeat the titles set in the constructor. A title changed in one place only would
    // be measured by the wrong words and might not fit its segment.
    for (const char* key : {"参数设置", "指标说明", "指标展示"})
        widest = std::max(widest, QFontMetricsF(medium).horizontalAdvance(sys::localized(QString::fromUtf8(key))));
    // With a factor of 1 and segments 300 wide in all, each title has 300 / 3 - 10 = 90 to fill. A
    // widest title of 120 gives a fit of 0.75, one of 60 gives 1.5 and is held at 1, and one of
    // 200 gives 0.45 and is raised to 0.5. The lower bound of 1 on the divisor avoids dividing by
    // zero when the titles have no width.
    const double fit = std::clamp((segmentWidth / kSegmentCount - scaledToWidth(st.segmentTitlePadding)) / std::max(widest, 1.0), kSegmentMinimumFit, 1.0);
    m_segmentView->setFont(appFont(scaledToWidth(st.segmentFontSize) * fit));
    m_segmentView->setFont(appFont(scaledToWidth(st.segmentFontSize) * fit, kit::FontWeight::Medium), true);
    m_leftButton->setFrame(QRectF(safeAreaInsets().left, midY - scaledToWidth(st.backHeight / 2), scaledToWidth(st.backWidth), scaledToWidth(st.backHeight)));
    const QSizeF recover = m_recoverButton->intrinsicContentSize();
    // The restore buttons keep their margin from the bar's own end, not from its safe area.
    const QRectF recoverFrame(b.width() - kRecoverTrailing - recover.width(), midY - recover.height() / 2, recover.width(),
                              recover.height());
    // Both restore buttons can share one frame because they are never visible on the same page,
    // and one measurement serves both since they have the same title and font.
    m_recoverButton->setFrame(recoverFrame);
    m_showRecoverButton->setFrame(recoverFrame);
    // Save is placed backwards from the restore button, so a longer translated restore title
    // pushes it inwards. With a factor of 1, a bar 667 wide and a restore title 40 wide, restore
    // starts at 597 and save at 597 - 16 - 61 = 520.
    m_saveButton->setFrame(QRectF(recoverFrame.left() - scaledToWidth(st.saveGap) - scaledToWidth(st.saveWidth), midY - scaledToWidth(st.saveHeight / 2), scaledToWidth(st.saveWidth), scaledToWidth(st.saveHeight)));
    // Has to stay last: a frame set after the mirroring would keep its left-to-right place.
    if (isInterfaceRightToLeft()) mirrorSubviews(this, bounds().width());
}

#include "moc_BVLandscapeScreenNavBar.cpp"

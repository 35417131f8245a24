/*
 * Builds the sheet that asks before quick close is switched on: a title, a scrolling tip with an
 * animation under it, and the confirm and cancel buttons. The sheet's height is worked out from
 * the measured tip and the animation's proportions, while placeViews lays out the views from the
 * same lengths, so the two must stay in step. viewDidLoad creates and places the views once, and
 * viewDidLayoutSubviews places them again when the screen width has changed. Confirming runs the
 * completion and closes the sheet; cancelling only closes it.
 */
#include "positions/closing/BVCloseAllAffirmAlertViewController.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "base/graphic/BVGifImageView.h"
#include "positions/palette/PositionsPalette.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "positions/closing/BVCloseGuideViewController.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>
#include <algorithm>

namespace {

// Design lengths of the sheet, scaled to the screen width where used.
struct QuickCloseAffirmStyle {
    double side = Design::sideInset; // the content from the sheet's sides (phone)
    double tabletNarrower = 200;   // the tablet's content narrower than the screen's shorter side by
    double titleFont = Design::titleFont;
    double tipFont = Design::bodyFont;
    double buttonFont = Design::bodyFont;
    double titleTop = 22;
    double buttonsNarrower = 44;   // the phone's buttons narrower than the screen by
    double buttonHeight = Design::buttonHeight;
    // Only the confirm button takes this height; cancel keeps buttonHeight on the tablet as well.
    double tabletConfirmHeight = 45;
    double buttonsBottom = 12;     // above the safe area
    double scrollGap = 14;         // the scrolled tip under the title
    double scrollBottom = 12;      // above the buttons (phone)
    double tabletScrollBottom = 26;
    double gifGap = 16;            // the animation under the tip
    // Stands for the title, the buttons and the gaps together. If one of those lengths changes,
    // this and tabletExtra must follow, or the scroll area gets too much or too little room.
    double extra = 188;            // the sheet's height beyond the tip and the animation (phone)
    double tabletExtra = 202;
};
constexpr QuickCloseAffirmStyle kQuickCloseAffirm;
// Height over width of the animation: a column 326 wide gives it a height of 246.
constexpr double kQuickCloseAspect = 738.0 / 978.0;
constexpr double kQuickCloseAffirmCorner = 12;  // the buttons; not scaled

} // namespace

// The tip is translated here and not in viewDidLoad, so the sheet's height can be measured before
// any label exists.
BVCloseAllAffirmAlertViewController::BVCloseAllAffirmAlertViewController(Form form, QObject* parent)
    : kit::ViewController(parent), tipStr(sys::localized(QStringLiteral("快捷平仓描述语"))), m_form(form) {}

BVCloseAllAffirmAlertViewController::~BVCloseAllAffirmAlertViewController() = default;

// The tablet uses the shorter side, so turning the device does not swap which side the column is
// based on. On an 834 by 1194 screen, with the 200 left unscaled, the column is 634 wide.
double BVCloseAllAffirmAlertViewController::contentWidth(Form form) {
    if (form == Form::tablet) return std::min(screenWidth(), screenHeight()) - scaledToWidth(kQuickCloseAffirm.tabletNarrower);
    return screenWidth() - scaledToWidth(2 * kQuickCloseAffirm.side);
}

// With unscaled lengths, a phone column of 326 and a tip 100 high give 188 + 246 + 100 = 534. The
// phone's result is capped so that the sheet stays below the navigation bar; the tip and the
// animation then scroll in what is left. The tablet's height has no cap.
double BVCloseAllAffirmAlertViewController::sheetHeight() const {
    const double cw = contentWidth(m_form);
    const double body = cw * kQuickCloseAspect + wrappedTextHeight(tipStr, appFont(scaledToWidth(kQuickCloseAffirm.tipFont)), cw);
    if (m_form == Form::tablet) return scaledToWidth(kQuickCloseAffirm.tabletExtra) + body;
    return std::min(screenHeight() - navigationBarTotalHeight(), scaledToWidth(kQuickCloseAffirm.extra) + body);
}

BVPanModalFormHeight BVCloseAllAffirmAlertViewController::longForm() const { return BVPanModalFormHeight::content(sheetHeight()); }

void BVCloseAllAffirmAlertViewController::saveButtonAction() {
    // The completion is optional, and runs before the dismissal starts.
    if (completion) completion();
    dismissPanModal(this, true);
}

void BVCloseAllAffirmAlertViewController::viewDidLoad() {
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundElevatedAlt());
    const kit::ColorPicker primary = GlobalPicker::themeTextPrimary();
    const QColor blue = GlobalPicker::themeBlueColor();
    m_title = new kit::Label(sys::localized(QStringLiteral("快捷平仓")));
    kit::themeTextColor(m_title, primary);
    m_save = new kit::Button(sys::localized(QStringLiteral("确认打开")));
    m_save->setBackgroundColor(blue);
    m_save->setCornerRadius(kQuickCloseAffirmCorner);
    m_save->setClipsToBounds(true);
    m_save->setTitleColor(GlobalPicker::textOnAccent());
    m_cancel = new kit::Button(sys::localized(QStringLiteral("取消")));
    m_cancel->setCornerRadius(kQuickCloseAffirmCorner);
    m_cancel->setClipsToBounds(true);
    m_cancel->setTitleColor(blue);
    m_scrollView = new kit::ScrollView;
    m_scrollView->setBackgroundColor(Qt::transparent);
    m_scrollView->setShowsVerticalScrollIndicator(false);
    m_scrollView->setShowsHorizontalScrollIndicator(false);
    m_scrollView->setAlwaysBounceHorizontal(false);
    m_tip = new kit::Label(tipStr);
    m_tip->setNumberOfLines(0);
    kit::themeTextColor(m_tip, GlobalPicker::themePositionsCloseTip());
    m_gifImageView = new BVGifImageView;
    m_gifImageView->playGif(quickCloseGifName(kit::Theme::index()));
    // The views must be in the hierarchy before placeViews, whose constraints refer to the
    // superview and to one another.
    for (kit::View* v : std::initializer_list<kit::View*>{m_title, m_cancel, m_save, m_scrollView}) view()->addSubview(v);
    m_scrollView->addSubview(m_tip);
    m_scrollView->addSubview(m_gifImageView);
    placeViews(false);
    // Remembers the width just used, so that the first layout pass does not place everything
    // again.
    m_placedForWidth = screenWidth();
    // The actions hold a guarded pointer: a tap that arrives after the controller is destroyed
    // does nothing.
    QPointer<BVCloseAllAffirmAlertViewController> weak(this);
    m_save->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->saveButtonAction();
    });
    m_cancel->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) dismissPanModal(weak, true);
    });
}

void BVCloseAllAffirmAlertViewController::viewDidLayoutSubviews() {
    kit::ViewController::viewDidLayoutSubviews();
    // Layout passes can come before the views exist and come often at an unchanged width; both
    // cases end here. The new width is stored before placing, so a layout pass set off by the
    // placing does not start another.
    if (!m_title || screenWidth() == m_placedForWidth) return;
    m_placedForWidth = screenWidth();
    placeViews(true);
}

// The fonts and every length, scaled for the screen as it is now. Made anew after a rotation, the
// button titles are medium; the sheet opens with semibold ones.
void BVCloseAllAffirmAlertViewController::placeViews(bool rescaled) {
    const QuickCloseAffirmStyle& st = kQuickCloseAffirm;
    const bool tablet = m_form == Form::tablet;
    const double cw = contentWidth(m_form);
    m_title->setFont(appFont(scaledToWidth(st.titleFont), kit::FontWeight::Medium));
    m_tip->setFont(appFont(scaledToWidth(st.tipFont)));
    for (kit::Button* button : {m_save, m_cancel})
        button->titleLabel()->setFont(appFont(scaledToWidth(st.buttonFont), rescaled ? kit::FontWeight::Medium : kit::FontWeight::Semibold));
    // Constraints are remade, not added, so that the lengths for the old width do not stay in
    // force beside the new ones.
    m_title->remakeConstraints([cw, &st](kit::ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.width().equalTo(cw);
        make.top().equalToSuperview().offset(scaledToWidth(st.titleTop));
    });
    // The tablet's buttons fill the content column; the phone's have their own margin.
    const double buttonWidth = tablet ? cw : screenWidth() - scaledToWidth(st.buttonsNarrower);
    m_cancel->remakeConstraints([buttonWidth, &st](kit::ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.width().equalTo(buttonWidth);
        make.height().equalTo(scaledToWidth(st.buttonHeight));
        make.bottom().equalToSuperview().offset(-(bottomSafeAreaInset() + scaledToWidth(st.buttonsBottom)));
    });
    // The lower part is built upwards from the bottom edge: cancel above the safe area, then
    // confirm directly on top of it with no gap.
    m_save->remakeConstraints([this, buttonWidth, tablet, &st](kit::ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.width().equalTo(buttonWidth);
        make.height().equalTo(scaledToWidth(tablet ? st.tabletConfirmHeight : st.buttonHeight));
        make.bottom().equalTo(m_cancel->anchors().top());
    });
    // Takes whatever height remains between title and confirm button, so a capped sheet shortens
    // this area and not the buttons.
    m_scrollView->remakeConstraints([this, cw, tablet, &st](kit::ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.width().equalTo(cw);
        make.top().equalTo(m_title->anchors().bottom()).offset(scaledToWidth(st.scrollGap));
        make.bottom().equalTo(m_save->anchors().top()).offset(-scaledToWidth(tablet ? st.tabletScrollBottom : st.scrollBottom));
    });
    // Inside the scroll view frames are set by hand, and the content size must cover them. The tip
    // is measured with the same font and width as its label, or it would be cut off or leave a
    // hole. Unscaled, a tip 100 high and a column of 326 put the animation at 116 and make the
    // content 116 + 246 = 362 high.
    const double tipHeight = wrappedTextHeight(tipStr, appFont(scaledToWidth(st.tipFont)), cw);
    m_tip->setFrame({0, 0, cw, tipHeight});
    m_gifImageView->setFrame({0, tipHeight + scaledToWidth(st.gifGap), cw, cw * kQuickCloseAspect});
    m_scrollView->setContentSize({cw, tipHeight + scaledToWidth(st.gifGap) + cw * kQuickCloseAspect});
}

#include "moc_BVCloseAllAffirmAlertViewController.cpp"

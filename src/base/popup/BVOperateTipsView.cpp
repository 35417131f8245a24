/*
 * Builds a confirm-or-cancel popup and hands it to the alert presenter. show() constructs the
 * view; the constructor creates the subviews, wires the two buttons and runs the first layout pass
 * itself. That pass sets fonts and constraints from the current screen width, which m_scaledFor
 * remembers so that later passes at the same width do nothing. The callback rests in m_sureBlock
 * until the confirm button is tapped, and then goes to the presenter's hide call; cancel passes an
 * empty function instead.
 */
#include "base/popup/BVOperateTipsView.h"

#include "base/display/DesignValues.h"
#include "base/palette/Opacities.h"
#include "base/text/AppFont.h"
#include "base/alert/BVAlertView.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/BackdropColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

// Design lengths of the popup, scaled where they are used.
struct OperateTipsStyle {
    double phoneMargin = 30;  // on each side of the card on a phone
    double tabletWidth = 260;
    double titleTop = 24;
    double textInset = 30;
    double tipTop = 20;
    double buttonTop = 22;
    double buttonInset = 22;
    double buttonHeight = 45;
    double titleFont = Design::subtitleFont;
    double tipFont = Design::bodyFont;
    double buttonFont = Design::bodyFont;
};
// Declared without an initializer, which compiles because every field of the struct has a default;
// a field added without one breaks the build.
constexpr OperateTipsStyle kTips;
// The three radii are used as they stand, unlike the lengths above, which go through
// scaledToWidth().
constexpr double kDimCornerRadius = 16;
constexpr double kOperateTipsCardRadius = 20;
constexpr double kButtonCornerRadius = 12;

} // namespace

BVOperateTipsView::BVOperateTipsView(const QString& tip, std::function<void()> sureBlock, QWidget* parent)
    : kit::View(parent), m_sureBlock(std::move(sureBlock)) {
    setFrame(QRectF(0, 0, screenWidth(), screenHeight()));
    setBackgroundColor(GlobalPicker::backdropDeep());
    setCornerRadius(kDimCornerRadius);
    setClipsToBounds(true);
    m_cover = new kit::View;
    kit::themeBackgroundColor(m_cover, GlobalPicker::themeBackgroundElevated());
    m_cover->setCornerRadius(kOperateTipsCardRadius);
    m_cover->setClipsToBounds(true);
    addSubview(m_cover);
    m_title = new kit::Label(sys::localized(QStringLiteral("温馨提示")));
    m_title->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_title, GlobalPicker::themeTextPrimary());
    m_tip = new kit::Label(tip);
    m_tip->setTextAlignment(kit::TextAlignment::Center);
    m_tip->setNumberOfLines(0);
    m_tip->setAlpha(Opacity::fadedText);
    kit::themeTextColor(m_tip, GlobalPicker::themeTextPrimary());
    m_sure = new kit::Button(sys::localized(QStringLiteral("确定")));
    m_sure->setBackgroundColor(GlobalPicker::themeBlueColor());
    m_sure->setCornerRadius(kButtonCornerRadius);
    m_sure->setClipsToBounds(true);
    m_sure->setTitleColor(GlobalPicker::textOnAccent());
    m_cancel = new kit::Button(sys::localized(QStringLiteral("取消")));
    m_cancel->setCornerRadius(kButtonCornerRadius);
    m_cancel->setClipsToBounds(true);
    m_cancel->setTitleColor(GlobalPicker::themeBlueColor());
    // All four must be inside the card before the layout pass below: their constraints refer to
    // the card as superview and to one another.
    for (kit::View* v : std::initializer_list<kit::View*>{m_title, m_tip, m_sure, m_cancel}) m_cover->addSubview(v);
    QPointer<BVOperateTipsView> weak(this);
    m_sure->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        // The callback is copied out before the hide call, so it stays valid even if the view and
        // its m_sureBlock go away while hiding. If the view is already gone, an empty function is
        // passed and nothing of the caller's runs.
        const std::function<void()> sure = weak ? weak->m_sureBlock : std::function<void()>();
        BVAlertView::hideAlertAndCallBlock(sure);
    });
    m_cancel->addAction(kit::ControlEvent::TouchUpInside, [] { BVAlertView::hideAlertAndCallBlock({}); });
    // m_scaledFor is still 0 here, so the width check lets this first pass through. A call from a
    // constructor runs this class's version, not one from a subclass.
    layoutSubviews();
}

BVOperateTipsView::~BVOperateTipsView() = default;

// Fonts and lengths follow the screen's scale (a rotation, a split view): laid out anew when the
// screen's width has changed since the last pass.
void BVOperateTipsView::layoutSubviews() {
    kit::View::layoutSubviews();
    if (screenWidth() == m_scaledFor) return;
    // Stored before the constraints are remade, so a nested pass at the same width returns at the
    // check above.
    m_scaledFor = screenWidth();
    const OperateTipsStyle& s = kTips;
    m_title->setFont(appFont(scaledToWidth(s.titleFont), kit::FontWeight::Medium));
    m_tip->setFont(appFont(scaledToWidth(s.tipFont)));
    m_sure->titleLabel()->setFont(appFont(scaledToWidth(s.buttonFont), kit::FontWeight::Medium));
    m_cancel->titleLabel()->setFont(appFont(scaledToWidth(s.buttonFont)));
    const bool tablet = isIPad();
    // The card gets a centre and a width but no height: the chain from the title's top to the
    // cancel button's bottom sets it. At scale 1 that is 24 + title + 20 + tip + 22 + 45 + 45, or
    // 156 plus the two text heights, so a longer tip makes a taller card.
    m_cover->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.center().equalToSuperview();
        // On a phone the margin counts twice, once for each side: a 390 wide view at scale 1 gives
        // 390 - 60 = 330.
        if (tablet) make.width().equalTo(scaledToWidth(s.tabletWidth));
        else make.width().equalToSuperview().offset(-2 * scaledToWidth(s.phoneMargin));
    });
    m_title->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(s.titleTop));
        make.leading().equalToSuperview().offset(scaledToWidth(s.textInset));
        // Trailing offsets are negative to move the edge inwards.
        make.trailing().equalToSuperview().offset(-scaledToWidth(s.textInset));
    });
    m_tip->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(m_title->anchors().bottom()).offset(scaledToWidth(s.tipTop));
        make.leading().equalToSuperview().offset(scaledToWidth(s.textInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(s.textInset));
    });
    m_sure->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(m_tip->anchors().bottom()).offset(scaledToWidth(s.buttonTop));
        make.leading().equalToSuperview().offset(scaledToWidth(s.buttonInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(s.buttonInset));
        make.height().equalTo(scaledToWidth(s.buttonHeight));
    });
    m_cancel->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(m_sure->anchors().bottom());
        make.leading().equalToSuperview().offset(scaledToWidth(s.buttonInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(s.buttonInset));
        make.height().equalTo(scaledToWidth(s.buttonHeight));
        // Closes the vertical chain; without this line nothing would tie the card's height to its
        // content.
        make.bottom().equalToSuperview();
    });
}

bool BVOperateTipsView::show(const QString& tip, std::function<void()> sureBlock) {
    // Checked before the view is built, so on false nothing is allocated and sureBlock is dropped
    // without being called.
    if (!topViewControllerOfKeyWindow()) return false;
    BVAlertView::showAlert(new BVOperateTipsView(tip, std::move(sureBlock)));
    return true;
}

#include "moc_BVOperateTipsView.cpp"

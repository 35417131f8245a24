/*
 * Shows a removal prompt as a card centred on a backdrop, and answers a tap on either button by
 * hiding the overlay and handing on the closure the caller has set. The constructor builds the
 * views and makes their constraints once, with the card still 0 wide. Each layout pass then works
 * out the card's width and the scale, and touches fonts and gaps only when one of the two has
 * changed. A caller fills in the closures before it shows the prompt.
 */
#include "trade/alerts/lists/BVAlertsListTipVie.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/alert/BVAlertView.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVProgressHUD.h"
#include "base/button/ButtonLayout.h"
#include "base/display/ScreenMetrics.h"
#include "trade/palette/TradePalette.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/Color.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/list/TableView.h"
#include "kit/theme/Theme.h"
#include "rx/Observable.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

namespace {

// Design lengths of the removal prompt's card, scaled to the screen width where used.
struct AlertTipStyle {
    double tabletCardWidth = 260;
    double phoneCardMargins = 60;    // the card's width short of the screen's, both sides together
    double titleTop = 24;
    double tipInset = 30;            // the tip's text from the card's sides
    double tipGap = 20;              // between the title and the tip
    double buttonInset = 22;         // the buttons from the card's sides, and the confirm button under the tip
    double sureHeight = 45;
    double cancelHeight = 47;
    double buttonFont = Design::subtitleFont; // the title and both buttons
    double tipFont = Design::bodyFont;
};
constexpr AlertTipStyle kAlertTip{};

// Unscaled: the corner radii of the card and its buttons.
constexpr double kAlertTipCardRadius = 20;
constexpr double kAlertTipButtonRadius = 12;

} // namespace

// tipSource is the untranslated text: it goes through sys::localized below, so a caller passes the
// source string and not a translation. setupUI() comes last because its constraints refer to the
// superview and to sibling views, which have to be created and added by then.
BVAlertsListTipVie::BVAlertsListTipVie(const QString& tipSource, QWidget* parent) : kit::View(parent) {
    setBackgroundColor(GlobalPicker::backdropAlertList());
    bgCoverView = new kit::View;
    kit::themeBackgroundColor(bgCoverView, GlobalPicker::themeBackgroundElevated());
    bgCoverView->setCornerRadius(kAlertTipCardRadius);
    bgCoverView->setClipsToBounds(true);
    addSubview(bgCoverView);
    titleLabel = new kit::Label(sys::localized(QStringLiteral("温馨提示")));
    kit::themeTextColor(titleLabel, GlobalPicker::themeTextPrimary());
    tipLabel = new kit::Label(sys::localized(tipSource));
    kit::themeTextColor(tipLabel, GlobalPicker::themeTextHint());
    tipLabel->setTextAlignment(kit::TextAlignment::Center);
    // 0 sets no limit on the number of lines, so a long tip grows downwards and moves the buttons,
    // which hang from its bottom edge.
    tipLabel->setNumberOfLines(0);
    sureButton = new kit::Button(sys::localized(QStringLiteral("确定")));
    sureButton->setBackgroundColor(GlobalPicker::themeBlueColor());
    sureButton->setTitleColor(GlobalPicker::textOnAccent());
    cancelButton = new kit::Button(sys::localized(QStringLiteral("取消")));
    cancelButton->setBackgroundColor(kit::colors::clear());
    cancelButton->setTitleColor(GlobalPicker::themeBlueColor());
    for (kit::Button* b : {sureButton, cancelButton}) {
        b->setCornerRadius(kAlertTipButtonRadius);
        b->setClipsToBounds(true);
    }
    // The list's type is written out because labels and buttons have different pointer types, from
    // which the loop could not deduce a common one.
    for (kit::View* v : std::initializer_list<kit::View*>{titleLabel, tipLabel, sureButton, cancelButton}) bgCoverView->addSubview(v);
    // The closure is read from the member when the tap comes, not when the subscription is made,
    // so it can be set after construction, as confirmAlertRemoval() does. The lambda captures
    // this, which is why the subscription is kept in the view's own dispose bag.
    sureButton->tap().subscribe([this](const rx::Unit&) { BVAlertView::hideAlertAndCallBlock(sureBlock); }).disposed(objectDisposeBag(this));
    cancelButton->tap().subscribe([this](const rx::Unit&) { BVAlertView::hideAlertAndCallBlock(cancelBlock); }).disposed(objectDisposeBag(this));
    setupUI();
}

// On a phone the card takes the view's width less the margins: at a scale of 1, a view 375 wide
// gives 315, and one 50 wide gives 0 instead of -10. On an iPad it is the scaled 260, whatever the
// bounds are.
void BVAlertsListTipVie::layoutSubviews() {
    // The card follows the scaling width: a rotation re-scales it, its texts and its gaps while it
    // is shown.
    const double width = isIPad() ? scaledToWidth(kAlertTip.tabletCardWidth) : std::max(0.0, bounds().width() - scaledToWidth(kAlertTip.phoneCardMargins));
    const double scale = scaledToWidth(1);
    // Both stored values start at -1, so the first pass enters this block and gives the card its
    // real width. Later passes with the same width and scale leave the constraints alone.
    if (width != m_cardWidth || scale != m_scale) {
        m_cardWidth = width;
        // The gaps depend on the scale only, so a change of width alone does not renew them.
        if (scale != m_scale) {
            m_scale = scale;
            scaleContents();
        }
        titleLabel->setFont(appFont(scaledToWidth(kAlertTip.buttonFont), kit::FontWeight::Medium));
        sureButton->titleLabel()->setFont(appFont(scaledToWidth(kAlertTip.buttonFont), kit::FontWeight::Medium));
        cancelButton->titleLabel()->setFont(appFont(scaledToWidth(kAlertTip.buttonFont)));
        bgCoverView->updateConstraints([width](kit::ConstraintMaker& make) { make.width().equalTo(width); });
    }
    // The base's pass comes after the updates, so that it works with the new constraints.
    kit::View::layoutSubviews();
}

// The gaps and heights inside the card at the current scale.
void BVAlertsListTipVie::scaleContents() {
    // These are the relations setupUI() made, given fresh offsets. The first layout comes through
    // here too, so a gap changed in setupUI() alone would be replaced at once; the two methods
    // have to agree.
    titleLabel->updateConstraints([](kit::ConstraintMaker& make) { make.top().equalToSuperview().offset(scaledToWidth(kAlertTip.titleTop)); });
    tipLabel->updateConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kAlertTip.tipInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kAlertTip.tipInset));
        make.top().equalTo(titleLabel->anchors().bottom()).offset(scaledToWidth(kAlertTip.tipGap));
    });
    sureButton->updateConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kAlertTip.buttonInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kAlertTip.buttonInset));
        make.top().equalTo(tipLabel->anchors().bottom()).offset(scaledToWidth(kAlertTip.buttonInset));
        make.height().equalTo(scaledToWidth(kAlertTip.sureHeight));
    });
    // The button's top and bottom are attached without a scaled offset, so those two relations
    // need no update.
    cancelButton->updateConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kAlertTip.buttonInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kAlertTip.buttonInset));
        make.height().equalTo(scaledToWidth(kAlertTip.cancelHeight));
    });
}

void BVAlertsListTipVie::setupUI() {
    tipLabel->setFont(appFont(scaledToWidth(kAlertTip.tipFont)));
    bgCoverView->makeConstraints([](kit::ConstraintMaker& make) {
        make.center().equalToSuperview();
        // Only a placeholder, as the real width depends on bounds(). The relation must already
        // exist for layoutSubviews() to update it.
        make.width().equalTo(0.0);
    });
    titleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kAlertTip.titleTop));
        make.centerX().equalToSuperview();
    });
    // At a scale of 1, a card 315 wide leaves 315 - 2 * 30 = 255 for the tip's text, and 315 - 2 *
    // 22 = 271 for each button.
    tipLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kAlertTip.tipInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kAlertTip.tipInset));
        make.top().equalTo(titleLabel->anchors().bottom()).offset(scaledToWidth(kAlertTip.tipGap));
    });
    sureButton->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kAlertTip.buttonInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kAlertTip.buttonInset));
        make.top().equalTo(tipLabel->anchors().bottom()).offset(scaledToWidth(kAlertTip.buttonInset));
        make.height().equalTo(scaledToWidth(kAlertTip.sureHeight));
    });
    cancelButton->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kAlertTip.buttonInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kAlertTip.buttonInset));
        make.top().equalTo(sureButton->anchors().bottom());
        make.height().equalTo(scaledToWidth(kAlertTip.cancelHeight));
        // Closes the chain of views from the card's top to its bottom, which is what gives the
        // card its height, as none is set directly. At a scale of 1 that is 24 + 20 + 22 + 45 + 47
        // = 158 plus the heights of the title and the tip.
        make.bottom().equalToSuperview();
    });
}

#include "moc_BVAlertsListTipVie.cpp"

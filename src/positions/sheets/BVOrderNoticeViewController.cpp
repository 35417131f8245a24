/*
 * Builds a notice of two centred texts over two buttons and works out the height of the sheet
 * around it. The constructor keeps the localized texts; viewDidLoad makes the labels from them and
 * chains the parts downwards, while longForm measures the same strings without the labels. Both
 * buttons end in close, which takes the tapped button's closure, dismisses the sheet and runs the
 * closure once the dismissal reports back. A closure therefore has to be set before its button is
 * tapped. The subclass at the end supplies only its two texts.
 */
#include "positions/sheets/BVOrderNoticeViewController.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "base/sheet/BVPanModalFormHeight.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>
#include <cmath>

namespace {

// Design lengths of the notice, scaled to the screen width where used.
struct OrderNoticeStyle {
    double side = 22;          // the texts and the detail button from the sheet's sides
    double titleFont = Design::subtitleFont;
    double tipFont = Design::bodyFont;
    double detailFont = Design::subtitleFont;
    double cancelFont = Design::bodyFont;
    double cancelPadding = 60; // the dismiss button's title from its sides
    double titleTop = 24;
    double tipGap = 16;        // the tip under the title
    double buttonsGap = 30;    // the detail button under the tip
    double detailHeight = 45;
    double cancelGap = 8;      // the dismiss button under the detail button
    double cancelHeight = 44;
};
// Needs no initialiser because every member has a default; a member added without one would stop
// this from compiling.
constexpr OrderNoticeStyle kOrderNotice;
// Not scaled.
constexpr double kNoticeButtonCorner = 12;
constexpr double kNoticeMeasureNarrower = 32;   // the width the sheet's height measures its texts at, less than the screen's
// Has to cover the fixed lengths chained in viewDidLoad: unscaled they are 24 + 16 + 30 + 45 + 8 +
// 44 = 167, which leaves 13 under the last button. Change it together with them.
constexpr double kNoticeExtra = 180;            // the sheet's height beyond its texts

} // namespace

// Expects the untranslated strings, which are the lookup keys, and keeps only what the lookup
// returns.
BVOrderNoticeViewController::BVOrderNoticeViewController(const QString& title, const QString& tip, QObject* parent)
    : kit::ViewController(parent), m_title(sys::localized(title)), m_tip(sys::localized(tip)) {}

void BVOrderNoticeViewController::viewDidLoad() {
    kit::ViewController::viewDidLoad();
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundSheetPage());
    m_titleLabel = new kit::Label(m_title);
    m_titleLabel->setFont(appFont(scaledToWidth(kOrderNotice.titleFont), kit::FontWeight::Semibold));
    m_titleLabel->setTextAlignment(kit::TextAlignment::Center);
    m_titleLabel->setNumberOfLines(0);
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    m_tipLabel = new kit::Label(m_tip);
    m_tipLabel->setFont(appFont(scaledToWidth(kOrderNotice.tipFont)));
    m_tipLabel->setTextAlignment(kit::TextAlignment::Center);
    m_tipLabel->setNumberOfLines(0);
    kit::themeTextColor(m_tipLabel, GlobalPicker::themeTextFaded());
    m_detailButton = new kit::Button(sys::localized(QStringLiteral("查看详情")));
    m_detailButton->setBackgroundColor(GlobalPicker::themeBlueColor());
    m_detailButton->setTitleColor(GlobalPicker::textOnAccent());
    m_detailButton->titleLabel()->setFont(appFont(scaledToWidth(kOrderNotice.detailFont), kit::FontWeight::Medium));
    m_detailButton->setCornerRadius(kNoticeButtonCorner);
    m_detailButton->setClipsToBounds(true);
    m_cancelButton = new kit::Button(sys::localized(QStringLiteral("知道了")));
    m_cancelButton->setCornerRadius(kNoticeButtonCorner);
    m_cancelButton->setClipsToBounds(true);
    m_cancelButton->setTitleColor(GlobalPicker::themeBlueColor());
    m_cancelButton->titleLabel()->setFont(appFont(scaledToWidth(kOrderNotice.cancelFont), kit::FontWeight::Medium));
    const double cancelPadding = scaledToWidth(kOrderNotice.cancelPadding);
    m_cancelButton->setContentEdgeInsets({0, cancelPadding, 0, cancelPadding});
    // The parts go in before any constraint is made, as the constraints refer to the superview and
    // to the part above. The list's type is spelled out because a bare braced list can't deduce
    // one from labels and buttons mixed.
    for (kit::View* part : std::initializer_list<kit::View*>{m_titleLabel, m_tipLabel, m_detailButton, m_cancelButton})
        view()->addSubview(part);
    m_titleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kOrderNotice.titleTop));
        make.leading().equalToSuperview().offset(scaledToWidth(kOrderNotice.side));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kOrderNotice.side));
    });
    // Hangs from the title's bottom, so a title that wraps onto more lines pushes the tip and both
    // buttons down.
    m_tipLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(scaledToWidth(kOrderNotice.tipGap));
        make.leading().equalToSuperview().offset(scaledToWidth(kOrderNotice.side));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kOrderNotice.side));
    });
    m_detailButton->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_tipLabel->anchors().bottom()).offset(scaledToWidth(kOrderNotice.buttonsGap));
        make.leading().equalToSuperview().offset(scaledToWidth(kOrderNotice.side));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kOrderNotice.side));
        make.height().equalTo(scaledToWidth(kOrderNotice.detailHeight));
    });
    // Only centred, with no width given, so the title and its side padding decide the width.
    // Nothing ties this last button to the bottom of the view: the room under it comes from
    // longForm.
    m_cancelButton->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_detailButton->anchors().bottom()).offset(scaledToWidth(kOrderNotice.cancelGap));
        make.centerX().equalToSuperview();
        make.height().equalTo(scaledToWidth(kOrderNotice.cancelHeight));
    });
    m_detailButton->addAction(kit::ControlEvent::TouchUpInside, [this] { sureButtonAction(); });
    m_cancelButton->addAction(kit::ControlEvent::TouchUpInside, [this] { cancelButtonAction(); });
}

// Works from the stored strings rather than the labels, which are null until viewDidLoad has run.
// An empty text counts as 0, and each height is rounded up by itself so that no fraction of a line
// is lost: 20.4 and 33.2 become 21 + 34, and the sheet 235.
BVPanModalFormHeight BVOrderNoticeViewController::longForm() const {
    const double width = screenWidth() - kNoticeMeasureNarrower;
    const double title =
        m_title.isEmpty() ? 0 : std::ceil(wrappedTextHeight(m_title, appFont(scaledToWidth(kOrderNotice.titleFont), kit::FontWeight::Medium), width));
    const double tip = m_tip.isEmpty() ? 0 : std::ceil(wrappedTextHeight(m_tip, appFont(scaledToWidth(kOrderNotice.tipFont)), width));
    return BVPanModalFormHeight::content(title + tip + kNoticeExtra);
}

// The closure is taken at the tap, so that it runs once, after the sheet has gone.
void BVOrderNoticeViewController::close(std::function<void()> BVOrderNoticeViewController::* action) {
    auto run = std::exchange(this->*action, nullptr);
    // One dismissal per controller, as the flag is never reset. A tap on the other button while
    // the sheet is leaving still empties that button's closure, but doesn't run it.
    if (m_closing) return;
    m_closing = true;
    // The callback holds its own copy of the closure and doesn't touch the controller.
    dismissPanModal(this, true, [run] {
        if (run) run();
    });
}

void BVOrderNoticeViewController::sureButtonAction() { close(&BVOrderNoticeViewController::completion); }

void BVOrderNoticeViewController::cancelButtonAction() { close(&BVOrderNoticeViewController::knowBtnClick); }

// Passes the strings untranslated, since the base constructor localizes them.
BVEntrustDeliveredViewController::BVEntrustDeliveredViewController(QObject* parent)
    : BVOrderNoticeViewController(QStringLiteral("此订单已成交"), QStringLiteral("此订单已经成交，您可以查看交易详情了解具体原因"), parent) {}

#include "moc_BVOrderNoticeViewController.cpp"

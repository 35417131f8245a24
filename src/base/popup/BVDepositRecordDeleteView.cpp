/*
 * Shows a confirmation card on a dark backdrop and runs the caller's block if the user agrees. The
 * view itself is the backdrop, and the title, message and buttons sit inside the card, its one
 * direct subview. Both buttons go through `BVAlertView::hideAlert`, and both empty the stored
 * block first, so it can run at most once. Fonts and frames are set in `layoutSubviews`, not in
 * the constructor, and the card's height follows from the message.
 */
#include "base/popup/BVDepositRecordDeleteView.h"

#include "base/display/DesignValues.h"
#include "base/palette/BasePalette.h"
#include "base/text/AppFont.h"
#include "base/alert/BVAlertView.h"
#include "base/display/ScreenMetrics.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/theme/Theme.h"
#include "sys/Device.h"
#include "sys/Localization.h"
#include "foundation/palette/BackdropColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>
#include <utility>

namespace {

// Design lengths of the card, scaled to the screen width where used.
struct RecordDeleteStyle {
    double tabletWidth = 260;
    double phoneWidthInset = 60;  // the card's width short of the screen's on a phone
    double titleTop = 24;
    double titleFont = Design::subtitleFont;
    double tipTop = 20;           // the tip under the title
    double tipInset = 30;         // the tip from the card's sides
    double tipFont = Design::bodyFont;
    double buttonTop = 22;        // the confirm button under the tip
    double buttonInset = 22;      // the buttons from the card's sides
    double sureHeight = 45;
    double cancelHeight = 47;     // the cancel button, which ends the card
    double buttonFont = Design::subtitleFont;
};
constexpr RecordDeleteStyle kRecordDelete{};

// Unscaled: the corner radii of the card and its buttons.
constexpr double kRecordDeleteCardRadius = 20;
constexpr double kRecordDeleteButtonRadius = 12;

} // namespace

BVDepositRecordDeleteView::BVDepositRecordDeleteView(const QString& text, std::function<void()> sureBlock, QWidget* parent)
    : kit::View(parent), m_sureBlock(std::move(sureBlock)) {
    setBackgroundColor(GlobalPicker::backdropDeep());
    // The presenter pops the first subview: the card.
    m_bgCoverView = new kit::View;
    m_bgCoverView->setCornerRadius(kRecordDeleteCardRadius);
    m_bgCoverView->setClipsToBounds(true);
    kit::themeBackgroundColor(m_bgCoverView, GlobalPicker::themeBackgroundElevated());
    addSubview(m_bgCoverView);
    m_titleLabel = new kit::Label(sys::localized(QStringLiteral("温馨提示")));
    m_titleLabel->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    m_tipLabel = new kit::Label(text);
    m_tipLabel->setNumberOfLines(0);
    m_tipLabel->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_tipLabel, GlobalPicker::themeTextRecordDeleteTip());
    m_sureButton = new kit::Button(sys::localized(QStringLiteral("确定")));
    m_sureButton->setTitleColor(GlobalPicker::textOnAccent());
    m_sureButton->setBackgroundColor(GlobalPicker::themeBlueColor());
    m_sureButton->setCornerRadius(kRecordDeleteButtonRadius);
    m_sureButton->setClipsToBounds(true);
    m_cancelButton = new kit::Button(sys::localized(QStringLiteral("取消")));
    m_cancelButton->setTitleColor(GlobalPicker::themeBlueColor());
    m_cancelButton->setCornerRadius(kRecordDeleteButtonRadius);
    // The texts and buttons go into the card, not the backdrop, so they move with it when it is
    // popped and their frames count from its corner.
    for (kit::View* v : std::initializer_list<kit::View*>{m_titleLabel, m_tipLabel, m_sureButton, m_cancelButton}) m_bgCoverView->addSubview(v);
    // The button actions hold the view weakly and do nothing once it is gone.
    QPointer<BVDepositRecordDeleteView> weak(this);
    m_sureButton->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->sureButtonAction();
    });
    m_cancelButton->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->cancelButtonAction();
    });
}

// The block is moved to a local before the popup is hidden: a second tap finds the member empty,
// and the block stays alive even if hiding destroys this view. It runs last, so it may show
// another popup without `hideAlert` taking that one away. No member may be touched after the hide.
void BVDepositRecordDeleteView::sureButtonAction() {
    const std::function<void()> sure = std::exchange(m_sureBlock, nullptr);
    BVAlertView::hideAlert();
    if (sure) sure();
}

void BVDepositRecordDeleteView::cancelButtonAction() {
    // Dropping the block first means a tap on the confirm button while the popup is leaving runs
    // nothing.
    m_sureBlock = nullptr;
    BVAlertView::hideAlert();
}

void BVDepositRecordDeleteView::layoutSubviews() {
    const RecordDeleteStyle& style = kRecordDelete;
    // The fonts are set before anything is measured, because the heights below depend on them.
    // Setting them on each pass also keeps them in step with the current screen scale.
    m_titleLabel->setFont(appFont(scaledToWidth(style.titleFont), kit::FontWeight::Medium));
    m_tipLabel->setFont(appFont(scaledToWidth(style.tipFont)));
    m_sureButton->titleLabel()->setFont(appFont(scaledToWidth(style.buttonFont), kit::FontWeight::Medium));
    m_cancelButton->titleLabel()->setFont(appFont(scaledToWidth(style.buttonFont)));
    const QRectF b = bounds();
    // On a phone 375 wide at scale 1 the card is 375 - 60 = 315, the message 315 - 60 = 255 and
    // the buttons 315 - 44 = 271. A tablet's card keeps its 260, whatever the bounds.
    const double width = sys::Device::isPad() ? scaledToWidth(style.tabletWidth) : std::max(0.0, b.width() - scaledToWidth(style.phoneWidthInset));
    const double titleHeight = m_titleLabel->intrinsicContentSize().height();
    m_titleLabel->setFrame({0, scaledToWidth(style.titleTop), width, titleHeight});
    const double tipWidth = std::max(0.0, width - scaledToWidth(2 * style.tipInset));
    const double tipTop = scaledToWidth(style.titleTop) + titleHeight + scaledToWidth(style.tipTop);
    // The huge height puts no practical limit on the message, so its full wrapped height comes
    // back and the card grows to fit.
    const double tipHeight = m_tipLabel->sizeThatFits(QSizeF(tipWidth, 1e6)).height();
    m_tipLabel->setFrame({scaledToWidth(style.tipInset), tipTop, tipWidth, tipHeight});
    // With a title 20 high and a message 40 high at scale 1, the message starts at 24 + 20 + 20 =
    // 64 and the confirm button at 64 + 40 + 22 = 126. The cancel button follows at 171 with no
    // gap, and the card ends at 218.
    const double sureTop = tipTop + tipHeight + scaledToWidth(style.buttonTop);
    const double buttonWidth = std::max(0.0, width - scaledToWidth(2 * style.buttonInset));
    m_sureButton->setFrame({scaledToWidth(style.buttonInset), sureTop, buttonWidth, scaledToWidth(style.sureHeight)});
    m_cancelButton->setFrame({scaledToWidth(style.buttonInset), sureTop + scaledToWidth(style.sureHeight), buttonWidth, scaledToWidth(style.cancelHeight)});
    const double height = sureTop + scaledToWidth(style.sureHeight) + scaledToWidth(style.cancelHeight);
    // The card is placed last, since its height is known only after the parts are stacked; it is
    // centred in the backdrop.
    m_bgCoverView->setFrame({b.center().x() - width / 2, b.center().y() - height / 2, width, height});
}

#include "moc_BVDepositRecordDeleteView.cpp"

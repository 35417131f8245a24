/*
 * Shows a full-screen backdrop with a centred card that holds a title, a warning and two stacked
 * buttons. The constructor creates and wires the views, and layoutSubviews sets fonts and computes
 * the frames by hand. Frames are worked out from the top down, so the card's height is known only
 * at the end and the card is placed last. Both buttons hide the alert through BVAlertView, and
 * confirm also passes on the stored callback.
 */
#include "account/bindings/BVChangePasswordTipsView.h"

#include "account/login/BVLoginForm.h"
#include "account/palette/AccountPalette.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/alert/BVAlertView.h"
#include "base/display/ScreenMetrics.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/palette/BackdropColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

namespace {
// Design lengths of the tip card.
struct PasswordTipsStyle {
    double padWidth = 260;       // the card's width on a tablet
    // The total for both sides. At a scale of 1, a view 375 wide gives a card 315 wide with 30
    // left on each side.
    double phoneMargin = 60;     // the screen's width less the card's on a phone
    double titleFont = Design::subtitleFont;
    double bodyFont = Design::bodyFont; // the tip and both buttons
    double titleTop = 24;
    double titleGap = 20;        // between the title and the tip
    double tipInset = 30;        // the tip from the card's sides
    double tipGap = 22;          // between the tip and the buttons
    double buttonInset = 22;     // the buttons from the card's sides
    double buttonHeight = Design::buttonHeight;
};
constexpr PasswordTipsStyle kPasswordTips;

// Unscaled: the card's corner radius.
constexpr double kTipsCardRadius = 20;
} // namespace

BVChangePasswordTipsView::BVChangePasswordTipsView(std::function<void()> sureBlock, QWidget* parent)
    : kit::View(parent), m_sureBlock(std::move(sureBlock)), m_card(new kit::View),
      m_title(new kit::Label(sys::localized(QStringLiteral("温馨提示")))),
      m_tip(new kit::Label(sys::localized(QStringLiteral("为了您的资产安全，修改密码后24小时内不支持出金业务。")))),
      m_sure(BVLoginForm::nextButton(QStringLiteral("确定"), 14)), m_cancel(new kit::Button(sys::localized(QStringLiteral("取消")))) {
    setFrame({0, 0, screenWidth(), screenHeight()});
    setBackgroundColor(GlobalPicker::backdropDeep());
    addSubview(m_card);
    kit::themeBackgroundColor(m_card, GlobalPicker::themeBackgroundElevated());
    m_card->setCornerRadius(kTipsCardRadius);
    // Clipping keeps the children inside the rounded corners.
    m_card->setClipsToBounds(true);
    // The card is the parent of these views, so the frames set in layoutSubviews are relative to
    // the card, not to the screen.
    for (kit::View* v : std::initializer_list<kit::View*>{m_title, m_tip, m_sure, m_cancel}) m_card->addSubview(v);
    kit::themeTextColor(m_title, GlobalPicker::themeTextPrimary());
    kit::themeTextColor(m_tip, GlobalPicker::themeTextSheetHint());
    m_tip->setNumberOfLines(0);
    m_tip->setTextAlignment(kit::TextAlignment::Center);
    m_cancel->setTitleColor(GlobalPicker::themeBlueColor());
    // The closure captures this directly. Its subscription is held by m_bag, a member, and so ends
    // with the view.
    m_bag.insert(m_sure->tap().subscribe([this](const rx::Unit&) { BVAlertView::hideAlertAndCallBlock(m_sureBlock); }));
    m_bag.insert(m_cancel->tap().subscribe([](const rx::Unit&) { BVAlertView::hideAlert(); }));
}

void BVChangePasswordTipsView::layoutSubviews() {
    const auto& st = kPasswordTips;
    // Fonts come first because the title and tip are measured below, and their sizes depend on
    // them.
    m_title->setFont(appFont(scaledToWidth(st.titleFont), kit::FontWeight::Medium));
    m_tip->setFont(appFont(scaledToWidth(st.bodyFont)));
    m_sure->titleLabel()->setFont(appFont(scaledToWidth(st.bodyFont), kit::FontWeight::Medium));
    m_cancel->titleLabel()->setFont(appFont(scaledToWidth(st.bodyFont)));
    const double width = isIPad() ? scaledToWidth(st.padWidth) : bounds().width() - scaledToWidth(st.phoneMargin);
    const QSizeF title = m_title->intrinsicContentSize();
    const double tipWidth = width - 2 * scaledToWidth(st.tipInset);
    // The huge height means no vertical limit, so the result is the height of the text wrapped at
    // tipWidth. A card 315 wide leaves 255 for the tip at a scale of 1.
    const double tipHeight = m_tip->sizeThatFits({tipWidth, 1e6}).height();
    const double buttonWidth = width - 2 * scaledToWidth(st.buttonInset);
    const double buttonHeight = scaledToWidth(st.buttonHeight);
    // The running offset from the card's top. Each block is placed at it and then adds its own
    // height and any gap that follows.
    double y = scaledToWidth(st.titleTop);
    m_title->setFrame({(width - title.width()) / 2, y, title.width(), title.height()});
    y += title.height() + scaledToWidth(st.titleGap);
    m_tip->setFrame({scaledToWidth(st.tipInset), y, tipWidth, tipHeight});
    y += tipHeight + scaledToWidth(st.tipGap);
    m_sure->setFrame({scaledToWidth(st.buttonInset), y, buttonWidth, buttonHeight});
    // No gap is added here, so cancel begins where confirm ends.
    y += buttonHeight;
    m_cancel->setFrame({scaledToWidth(st.buttonInset), y, buttonWidth, buttonHeight});
    y += buttonHeight;
    // By now y is the bottom of cancel and therefore the card's height. With a view 667 high and y
    // at 267, the card starts at 200.
    m_card->setFrame({(bounds().width() - width) / 2, (bounds().height() - y) / 2, width, y});
}

#include "moc_BVChangePasswordTipsView.cpp"

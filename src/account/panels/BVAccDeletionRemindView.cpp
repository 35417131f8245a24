#include "account/panels/BVAccDeletionRemindView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "account/palette/AccountPalette.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "sys/LocalizedOr.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of the banner, scaled where they are used; the radii and the edge line are not.
struct RemindStyle {
    double tipTop = 10;
    double tipLeading = 14;
    double tipTrailing = 12;
    double buttonGap = 6;
    double buttonHeight = 30;
    double buttonPadding = 30;
    double bottom = 8;
    double tipFont = Design::captionFont;
    double closeFont = Design::bodyFont;
};
constexpr RemindStyle kRemind;
constexpr double kBannerRadius = 10;
constexpr double kEdgeLine = 1.5;
constexpr double kRemindCloseRadius = 15;

} // namespace

BVAccDeletionRemindView::BVAccDeletionRemindView(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(GlobalPicker::closingBannerEdge());
    setClipsToBounds(true);
    setCornerRadius(kBannerRadius);
    m_card = new kit::View;
    kit::themeBackgroundColor(m_card, GlobalPicker::themeBackgroundElevated());
    m_card->setClipsToBounds(true);
    m_card->setCornerRadius(kBannerRadius);
    m_tint = new kit::View;
    m_tint->setBackgroundColor(GlobalPicker::closingBannerTint());
    m_tip = new kit::Label(sys::localizedOr("删除账号提示语", "您的删除账户申请将30个工作日内处理，请注意，之后您将无法使用您的账户"));
    m_tip->setTextColor(GlobalPicker::warningRed());
    m_tip->setNumberOfLines(0);
    m_close = new kit::Button(sys::localized(QStringLiteral("取消删除")));
    m_close->setTitleColor(GlobalPicker::textOnAccent());
    m_close->setBackgroundColor(GlobalPicker::warningRed());
    m_close->setClipsToBounds(true);
    m_close->setCornerRadius(kRemindCloseRadius);
    addSubview(m_card);
    m_card->addSubview(m_tint);
    addSubview(m_tip);
    addSubview(m_close);
}

double BVAccDeletionRemindView::heightForWidth(double width) const {
    m_tip->setFont(appFont(scaledToWidth(kRemind.tipFont)));
    const double tipWidth = std::max(0.0, width - scaledToWidth(kRemind.tipLeading) - scaledToWidth(kRemind.tipTrailing));
    return scaledToWidth(kRemind.tipTop) + m_tip->sizeThatFits({tipWidth, 10000}).height() + scaledToWidth(kRemind.buttonGap) + scaledToWidth(kRemind.buttonHeight) + scaledToWidth(kRemind.bottom);
}

void BVAccDeletionRemindView::layoutSubviews() {
    kit::View::layoutSubviews();
    const double w = bounds().width();
    const double h = bounds().height();
    m_card->setFrame({0, 0, w, h - kEdgeLine});
    m_tint->setFrame(m_card->bounds());
    m_tip->setFont(appFont(scaledToWidth(kRemind.tipFont)));
    m_close->titleLabel()->setFont(appFont(scaledToWidth(kRemind.closeFont)));
    const double tipWidth = std::max(0.0, w - scaledToWidth(kRemind.tipLeading) - scaledToWidth(kRemind.tipTrailing));
    const double tipHeight = m_tip->sizeThatFits({tipWidth, 10000}).height();
    QRectF tip(scaledToWidth(kRemind.tipLeading), scaledToWidth(kRemind.tipTop), tipWidth, tipHeight);
    const double buttonWidth = m_close->titleLabel()->intrinsicContentSize().width() + scaledToWidth(kRemind.buttonPadding);
    QRectF button(scaledToWidth(kRemind.tipLeading), tip.bottom() + scaledToWidth(kRemind.buttonGap), buttonWidth, scaledToWidth(kRemind.buttonHeight));
    if (isInterfaceRightToLeft()) {
        tip.moveLeft(w - tip.right());
        button.moveLeft(w - button.right());
    }
    m_tip->setFrame(tip);
    m_close->setFrame(button);
}

#include "moc_BVAccDeletionRemindView.cpp"

/*
 * Stacks a tinted icon in a circle over a centred name, the circle flush with the top edge and the
 * name as wide as the button. Font size and corner radius are fixed at construction, while the
 * frames are worked out again at each layout pass.
 */
#include "base/share/BVShareButton.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "kit/text/Label.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QDebug>

namespace {

// Design lengths of a share action's button, scaled to the screen width where used.
struct ShareActionButtonStyle {
    double circleSide = 44;
    // Half of circleSide, which makes the square view round; change the two together.
    double circleCornerRadius = 22;
    double iconSide = 24;
    double nameFontSize = Design::captionFont;
    double nameTop = 8;                 // under the circle
};
constexpr ShareActionButtonStyle kShareActionButton{};

} // namespace

BVShareButton::BVShareButton(const QString& imageName, const QString& title, QWidget* parent) : kit::Button(parent) {
    setBackgroundColor(Qt::transparent);
    m_bgView = new kit::View;
    // Touches on the circle are left to the button, the control that reports the tap.
    m_bgView->setUserInteractionEnabled(false);
    m_bgView->setClipsToBounds(true);
    m_bgView->setCornerRadius(scaledToWidth(kShareActionButton.circleCornerRadius));
    kit::themeBackgroundColor(m_bgView, GlobalPicker::themeFillSoft());
    m_nameImageView = new kit::ImageView;
    // Template mode keeps only the picture's shape, so the tint bound below gives its colour.
    if (kit::Image::exists(imageName)) m_nameImageView->setImage(kit::Image::named(imageName).withRenderingMode(kit::Image::RenderingMode::Template));
    kit::themeTintColor(m_nameImageView, GlobalPicker::themeTextPrimary());
    m_nameLabel = new kit::Label(title);
    m_nameLabel->setUserInteractionEnabled(false);
    m_nameLabel->setFont(appFont(scaledToWidth(kShareActionButton.nameFontSize)));
    m_nameLabel->setNumberOfLines(0);
    m_nameLabel->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_nameLabel, GlobalPicker::themeTextProminent());
    m_bgView->addSubview(m_nameImageView);
    addSubview(m_bgView);
    addSubview(m_nameLabel);
}

void BVShareButton::layoutSubviews() {
    kit::Button::layoutSubviews();
    const double w = bounds().width();
    const double circle = scaledToWidth(kShareActionButton.circleSide), icon = scaledToWidth(kShareActionButton.iconSide);
    // At a scale of 1 and a width of 80 the circle starts at (80 - 44) / 2 = 18, the icon at 10
    // inside it, and the name at 44 + 8 = 52 from the top.
    m_bgView->setFrame(QRectF((w - circle) / 2, 0, circle, circle));
    m_nameImageView->setFrame(QRectF((circle - icon) / 2, (circle - icon) / 2, icon, icon));
    const double top = circle + scaledToWidth(kShareActionButton.nameTop);
    // The name wraps at the button's width and takes the height it needs; the button's own height
    // does not limit it.
    m_nameLabel->setFrame(QRectF(0, top, w, m_nameLabel->sizeThatFits({w, 1000}).height()));
}

void logShareCompletion(bool completed) { qInfo().noquote() << (completed ? "completed" : "canceled"); }

#include "moc_BVShareButton.cpp"

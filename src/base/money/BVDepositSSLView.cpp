/*
 * Builds a small tinted icon with a word beside it, and can hang the pair under a title in a bar.
 * The label is pinned to the top, bottom and trailing edge and follows the icon, so the content
 * gives the badge its size. Layout passes reapply the scaled font, icon side and gap, while the
 * badge's place in the bar is set once by the static helper.
 */
#include "base/money/BVDepositSSLView.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "kit/text/Label.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of the badge, scaled where used.
struct SSLBadgeStyle {
    double iconSide = 10;
    double gap = 4;
    double fontSize = 10;
    double titleLift = 6;   // the title moves up by this to make room
    double belowTitle = 2;  // the badge's top under the title's bottom
};
constexpr SSLBadgeStyle kBadge{};

} // namespace

BVDepositSSLView::BVDepositSSLView(QWidget* parent) : kit::View(parent) {
    // Template rendering lets the tint colour on the next line replace the image's own colours.
    m_icon = new kit::ImageView(kit::Image::named(QStringLiteral("ssl_lock")).withRenderingMode(kit::Image::RenderingMode::Template));
    m_icon->setTintColor(GlobalPicker::themeBlueColor());
    m_label = new kit::Label(QStringLiteral("SSL"));  // the same word in every language
    m_label->setFont(appFont(scaledToWidth(kBadge.fontSize)));
    m_label->setTextColor(GlobalPicker::themeBlueColor());
    addSubview(m_icon);
    addSubview(m_label);
    m_icon->makeConstraints([](kit::ConstraintMaker& make) {
        // The icon is only centred vertically, so the label's height alone decides how high the
        // badge is.
        make.leading().equalToSuperview();
        make.centerY().equalToSuperview();
        make.size().equalTo(QSizeF(scaledToWidth(kBadge.iconSide), scaledToWidth(kBadge.iconSide)));
    });
    m_label->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_icon->anchors().trailing()).offset(scaledToWidth(kBadge.gap));
        make.trailing().top().bottom().equalToSuperview();
    });
}

// A width change rescales the font, the icon and the gap.
void BVDepositSSLView::layoutSubviews() {
    // These lengths are reapplied at each layout pass, without a check for a changed width.
    m_label->setFont(appFont(scaledToWidth(kBadge.fontSize)));
    m_icon->updateConstraints([](kit::ConstraintMaker& make) {
        make.size().equalTo(QSizeF(scaledToWidth(kBadge.iconSide), scaledToWidth(kBadge.iconSide)));
    });
    // Only the leading offset is updated; the trailing, top and bottom constraints from the
    // constructor stay as they are.
    m_label->updateConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_icon->anchors().trailing()).offset(scaledToWidth(kBadge.gap));
    });
    kit::View::layoutSubviews();
}

// The title must already be centred vertically in its superview, since its existing centre
// constraint is changed here, and it must lie in the same view tree as the bar. The new badge
// becomes a subview of the bar, and the returned pointer is for the caller's further use.
BVDepositSSLView* BVDepositSSLView::addUnderTitle(kit::View* bar, kit::View* title) {
    auto* badge = new BVDepositSSLView;
    bar->addSubview(badge);
    // At scale 1, a title 20 high in a bar 44 high moves its centre from 22 to 16; its bottom is
    // then at 26 and the badge starts at 28.
    title->updateConstraints([](kit::ConstraintMaker& make) { make.centerY().equalToSuperview().offset(-scaledToWidth(kBadge.titleLift)); });
    badge->makeConstraints([title](kit::ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalTo(title->anchors().bottom()).offset(scaledToWidth(kBadge.belowTitle));
    });
    return badge;
}

#include "moc_BVDepositSSLView.cpp"

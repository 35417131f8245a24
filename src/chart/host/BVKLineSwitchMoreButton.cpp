/*
 * Lays out a title followed by a small triangle inside a button and shows selection through the
 * title's opacity. The constructor sets colours, constraints and the idle look, and stateChanged
 * keeps the opacity in step with the button from then on.
 */
#include "chart/host/BVKLineSwitchMoreButton.h"

#include "base/text/AppFont.h"
#include "chart/palette/ChartPalette.h"
#include "kit/text/Label.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "foundation/palette/TextColors.h"

namespace {

// Unscaled: the title's size, the triangle's side, the side insets, the gap before the triangle and
// the title's opacity when not selected.
constexpr double kSwitchMoreFontSize = 12;
constexpr double kSwitchMoreTriangleSide = 8;
constexpr double kSwitchMoreInset = 5;
constexpr double kSwitchMoreTriangleGap = 2;
constexpr double kSwitchMoreIdleAlpha = 0.7;

} // namespace

BVKLineSwitchMoreButton::BVKLineSwitchMoreButton(QWidget* parent)
    : kit::Button(parent), m_triangleImageView(new kit::ImageView), m_tLabel(new kit::Label) {
    // Template rendering makes the image take the tint colour bound below instead of its own
    // colours.
    m_triangleImageView->setImage(kit::Image::named(QStringLiteral("trade_triangle")).withRenderingMode(kit::Image::RenderingMode::Template));
    kit::Theme::bind(m_triangleImageView, QStringLiteral("tint"), [v = m_triangleImageView](int i) {
        v->setTintColor(GlobalPicker::themeTintChartSettings().at(i));
    });
    m_tLabel->setFont(appFont(kSwitchMoreFontSize, kit::FontWeight::Medium));
    kit::themeTextColor(m_tLabel, GlobalPicker::themeTextPrimary());
    // Set directly, so that the title looks idle before the first state change.
    m_tLabel->setAlpha(kSwitchMoreIdleAlpha);
    addSubview(m_triangleImageView);
    addSubview(m_tLabel);
    m_triangleImageView->makeConstraints([](kit::ConstraintMaker& make) {
        make.size().equalTo(QSizeF(kSwitchMoreTriangleSide, kSwitchMoreTriangleSide));
        make.trailing().equalToSuperview().offset(-kSwitchMoreInset);
        make.centerY().equalToSuperview();
    });
    // The chain from edge to edge ties the button's width to its title: 5 + title + 2 + 8 + 5, so
    // a 30 wide title needs 50.
    m_tLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(kSwitchMoreInset);
        make.trailing().equalTo(m_triangleImageView->anchors().leading()).offset(-kSwitchMoreTriangleGap);
        make.centerY().equalToSuperview();
    });
}

// No text empties the title, while the triangle stays.
void BVKLineSwitchMoreButton::setTipString(const std::optional<QString>& text) {
    m_tipString = text;
    m_tLabel->setText(text.value_or(QString()));
}

// Only the title dims; the triangle keeps its full opacity in both states.
void BVKLineSwitchMoreButton::stateChanged() {
    kit::Button::stateChanged();
    m_tLabel->setAlpha(isSelected() ? 1.0 : kSwitchMoreIdleAlpha);
}

#include "moc_BVKLineSwitchMoreButton.cpp"

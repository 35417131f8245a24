/*
 * Three buttons for the chart's settings: a row with a title and a chevron, a plain switch item,
 * and a switch item with a triangle. The row scales its lengths with the screen and redoes them
 * during layout when the scale has changed; the two switch items use fixed lengths. Selection
 * shows in the switch items as full opacity against 0.7.
 */
#include "chart/host/BVChartSettingsButtons.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "chart/palette/ChartPalette.h"
#include "kit/text/Label.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"

BVIndicatorButton::BVIndicatorButton(const QString& titleSource, QWidget* parent)
    : kit::Button(parent), m_label(new kit::Label(sys::localized(titleSource))), m_showImageView(new kit::ImageView) {
    setClipsToBounds(true);
    setCornerRadius(10);
    kit::themeBackgroundColor(this, GlobalPicker::themeFillFaint());
    kit::themeTextColor(m_label, GlobalPicker::themeTextPrimary());
    // The chevron points forward, which is left in a right-to-left language.
    m_showImageView->setImage(kit::Image::named(QStringLiteral("kline_type_right"))
                                  .withRenderingMode(kit::Image::RenderingMode::Template)
                                  .imageFlippedForRightToLeftLayoutDirection());
    // A template image takes its colour from the tint, so the tint is bound to the theme and
    // looked up again by theme index.
    kit::Theme::bind(m_showImageView, QStringLiteral("tint"),
                     [v = m_showImageView](int i) { v->setTintColor(GlobalPicker::themeTextPrimary().at(i)); });
    m_showImageView->setAlpha(0.5);
    addSubview(m_label);
    addSubview(m_showImageView);
    m_label->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview();
        make.centerY().equalToSuperview();
    });
    m_showImageView->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview();
        make.centerY().equalToSuperview();
        // A placeholder: the constraints are created here without lengths, and applyScale() fills
        // in the real size and offsets through updateConstraints.
        make.size().equalTo(QSizeF(0, 0));
    });
    applyScale();
}

// Sets all lengths that depend on the screen and remembers the scale used. Where scaledToWidth
// multiplies by 1.5, the title starts at 30 and the chevron measures 13.5 by 24. A new scaled
// length belongs here, or it would keep its old value after a rotation.
void BVIndicatorButton::applyScale() {
    m_appliedScale = scaledToWidth(1);
    m_label->setFont(appFont(scaledToWidth(14), m_titleWeight));
    m_label->updateConstraints([](kit::ConstraintMaker& make) { make.leading().equalToSuperview().offset(scaledToWidth(20)); });
    m_showImageView->updateConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(16));
        make.size().equalTo(QSizeF(scaledToWidth(9), scaledToWidth(16)));
    });
}

void BVIndicatorButton::setTitleWeight(kit::FontWeight weight) {
    // Stored as well as applied, because applyScale() and layoutSubviews() build the font anew and
    // would otherwise lose the weight.
    m_titleWeight = weight;
    m_label->setFont(appFont(scaledToWidth(14), weight));
}

// A rotation changes the scale: the row takes the new lengths.
void BVIndicatorButton::layoutSubviews() {
    // Runs before the base class's layout, so that the new constraint lengths are in place for
    // this pass.
    if (scaledToWidth(1) != m_appliedScale) applyScale();
    kit::Button::layoutSubviews();
    m_label->setFont(appFont(scaledToWidth(14), m_titleWeight));
}

BVKLineSwitchNormalButton::BVKLineSwitchNormalButton(QWidget* parent) : kit::Button(parent), m_tLabel(new kit::Label) {
    m_tLabel->setFont(appFont(12, kit::FontWeight::Medium));
    m_tLabel->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_tLabel, GlobalPicker::themeTextPrimary());
    addSubview(m_tLabel);
    m_tLabel->makeConstraints([](kit::ConstraintMaker& make) {
        // The insets of 5 on both sides tie the button's width to its text plus 10 points.
        make.leading().equalToSuperview().offset(5);
        make.trailing().equalToSuperview().offset(-5);
        make.centerY().equalToSuperview();
    });
    // Gives the unselected look from the start. During construction this call reaches this class's
    // version, not an override in a subclass.
    stateChanged();
}

void BVKLineSwitchNormalButton::stateChanged() {
    kit::Button::stateChanged();
    // Fades the whole button, whereas the button with the triangle fades just its text.
    setAlpha(isSelected() ? 1.0 : 0.7);
}

BVKLineSwitchMoreButton::BVKLineSwitchMoreButton(QWidget* parent)
    : kit::Button(parent), m_triangleImageView(new kit::ImageView), m_tLabel(new kit::Label) {
    m_triangleImageView->setImage(kit::Image::named(QStringLiteral("trade_triangle")).withRenderingMode(kit::Image::RenderingMode::Template));
    kit::Theme::bind(m_triangleImageView, QStringLiteral("tint"), [v = m_triangleImageView](int i) {
        v->setTintColor(GlobalPicker::themeTintChartSettings().at(i));
    });
    m_tLabel->setFont(appFont(12, kit::FontWeight::Medium));
    kit::themeTextColor(m_tLabel, GlobalPicker::themeTextPrimary());
    // Matches the unselected value in stateChanged(), which the constructor does not call; change
    // the two together.
    m_tLabel->setAlpha(0.7);
    addSubview(m_triangleImageView);
    addSubview(m_tLabel);
    m_triangleImageView->makeConstraints([](kit::ConstraintMaker& make) {
        make.size().equalTo(QSizeF(8, 8));
        make.trailing().equalToSuperview().offset(-5);
        make.centerY().equalToSuperview();
    });
    m_tLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(5);
        // The text ends 2 points before the triangle, which is pinned to the trailing edge. Across
        // the button that makes 5 + text + 2 + 8 + 5, or the text plus 20 points.
        make.trailing().equalTo(m_triangleImageView->anchors().leading()).offset(-2);
        make.centerY().equalToSuperview();
    });
}

void BVKLineSwitchMoreButton::setTipString(const std::optional<QString>& text) {
    // Keeps the difference between no text and an empty one, which the label cannot show: both
    // leave it blank.
    m_tipString = text;
    m_tLabel->setText(text.value_or(QString()));
}

void BVKLineSwitchMoreButton::stateChanged() {
    kit::Button::stateChanged();
    // The triangle keeps its full tint whether the button is selected or not.
    m_tLabel->setAlpha(isSelected() ? 1.0 : 0.7);
}

#include "moc_BVChartSettingsButtons.cpp"

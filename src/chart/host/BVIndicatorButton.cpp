#include "chart/host/BVIndicatorButton.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "chart/palette/ChartPalette.h"
#include "kit/text/Label.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of the row, scaled to the screen width where used.
struct IndicatorButtonStyle {
    double titleFontSize = Design::bodyFont;
    double titleLeading = 20;      // the title from the plate's leading edge
    double chevronTrailing = 16;   // the chevron from the plate's trailing edge
    double chevronWidth = 9;
    double chevronHeight = 16;
};
constexpr IndicatorButtonStyle kIndicatorButton{};

// Unscaled: the plate's corners and the chevron's opacity.
constexpr double kIndicatorButtonCornerRadius = 10;
constexpr double kIndicatorChevronAlpha = 0.5;

} // namespace

BVIndicatorButton::BVIndicatorButton(const QString& titleSource, QWidget* parent)
    : kit::Button(parent), m_label(new kit::Label(sys::localized(titleSource))), m_showImageView(new kit::ImageView) {
    setClipsToBounds(true);
    setCornerRadius(kIndicatorButtonCornerRadius);
    kit::themeBackgroundColor(this, GlobalPicker::themeFillFaint());
    kit::themeTextColor(m_label, GlobalPicker::themeTextPrimary());
    // The chevron points forward, which is left in a right-to-left language.
    m_showImageView->setImage(kit::Image::named(QStringLiteral("kline_type_right"))
                                  .withRenderingMode(kit::Image::RenderingMode::Template)
                                  .imageFlippedForRightToLeftLayoutDirection());
    kit::Theme::bind(m_showImageView, QStringLiteral("tint"),
                     [v = m_showImageView](int i) { v->setTintColor(GlobalPicker::themeTextPrimary().at(i)); });
    m_showImageView->setAlpha(kIndicatorChevronAlpha);
    addSubview(m_label);
    addSubview(m_showImageView);
    m_label->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview();
        make.centerY().equalToSuperview();
    });
    m_showImageView->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview();
        make.centerY().equalToSuperview();
        make.size().equalTo(QSizeF(0, 0));
    });
    applyScale();
}

void BVIndicatorButton::applyScale() {
    m_appliedScale = scaledToWidth(1);
    m_label->setFont(appFont(scaledToWidth(kIndicatorButton.titleFontSize), m_titleWeight));
    m_label->updateConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kIndicatorButton.titleLeading));
    });
    m_showImageView->updateConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kIndicatorButton.chevronTrailing));
        make.size().equalTo(QSizeF(scaledToWidth(kIndicatorButton.chevronWidth), scaledToWidth(kIndicatorButton.chevronHeight)));
    });
}

void BVIndicatorButton::setTitleWeight(kit::FontWeight weight) {
    m_titleWeight = weight;
    m_label->setFont(appFont(scaledToWidth(kIndicatorButton.titleFontSize), weight));
}

// A rotation changes the scale: the row takes the new lengths.
void BVIndicatorButton::layoutSubviews() {
    if (scaledToWidth(1) != m_appliedScale) applyScale();
    kit::Button::layoutSubviews();
    m_label->setFont(appFont(scaledToWidth(kIndicatorButton.titleFontSize), m_titleWeight));
}

#include "moc_BVIndicatorButton.cpp"

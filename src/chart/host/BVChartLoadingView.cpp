/*
 * Builds the loading cover once, in the constructor: two looping logos in the same place, of which
 * one is visible, and a text line beneath them. The background and text colours are bound to the
 * theme, while the choice of logo is fixed at creation.
 */
#include "chart/host/BVChartLoadingView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "kit/text/Label.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/lottie/LottieView.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of the loading cover, scaled to the screen width where used.
struct ChartLoadingStyle {
    double logoTop = 150;
    double logoSide = 35;
    double tipsFont = Design::captionFont;
    double tipsTop = 3; // under the logo
};
constexpr ChartLoadingStyle kChartLoading{};

} // namespace

BVChartLoadingView::BVChartLoadingView(QWidget* parent)
    : kit::View(parent), m_loadingView(new kit::LottieView(QStringLiteral("logo-loading_lt"))),
      m_loadingDarkView(new kit::LottieView(QStringLiteral("logo-loading"))), m_tipsLabel(new kit::Label) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    // Both logos get the same constraints and both play, so the two differ in nothing but their
    // animation and which one is hidden.
    for (kit::LottieView* v : {m_loadingView, m_loadingDarkView}) {
        addSubview(v);
        v->setLoopMode(kit::LottieLoopMode::Loop);
        v->setContentMode(kit::ContentMode::ScaleAspectFill);
        v->setAnimationSpeed(5);
        v->makeConstraints([](kit::ConstraintMaker& make) {
            // Measured from the top of the view, so the logo does not move down when the chart
            // area is taller.
            make.top().equalToSuperview().offset(scaledToWidth(kChartLoading.logoTop));
            make.centerX().equalToSuperview();
            make.size().equalTo(QSizeF(scaledToWidth(kChartLoading.logoSide), scaledToWidth(kChartLoading.logoSide)));
        });
        v->play();
    }
    // Chosen once: a theme switch while loading keeps the logo it started with.
    const bool dark = kit::Theme::index() == 0;
    // The two flags are opposites, so exactly one logo shows; theme index 0 counts as dark.
    m_loadingView->setHidden(dark);
    m_loadingDarkView->setHidden(!dark);

    m_tipsLabel->setFont(appFont(scaledToWidth(kChartLoading.tipsFont)));
    kit::themeTextColor(m_tipsLabel, GlobalPicker::themeTextTertiary());
    // The dots are added after the lookup, so the translation key is the bare word.
    m_tipsLabel->setText(sys::localized(QStringLiteral("加载中")) + QStringLiteral("..."));
    addSubview(m_tipsLabel);
    m_tipsLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        // Hanging the text from the dark logo works in either theme: a hidden logo keeps its
        // constraints, and both logos share the same bottom edge.
        make.top().equalTo(m_loadingDarkView->anchors().bottom()).offset(scaledToWidth(kChartLoading.tipsTop));
        make.centerX().equalToSuperview();
    });
}

#include "moc_BVChartLoadingView.cpp"

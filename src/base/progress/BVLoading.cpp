/*
 * Covers a host view with a loading screen and takes it away again. The three public show
 * functions differ only in the variant they pass to show(), which builds the cover, puts it into
 * the host and starts its animations. Nothing is stored between calls: remove() finds the cover
 * again by its tag among the host's direct subviews. A screen therefore has to use the same host
 * for both, either directly or through loadingBinder().
 */
#include "base/progress/BVLoading.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/progress/BVLogoAnimationView.h"
#include "base/display/ScreenMetrics.h"
#include "kit/text/Label.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/Priority.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of the loading cover, scaled to the screen width where used.
struct LoadingCoverStyle {
    double logoSide = 35;
    double logoAboveCentre = 62;        // the logo's bottom edge above the cover's centre
    double tipFontSize = Design::captionFont;
    double tipTop = 3;                  // under the logo
};
constexpr LoadingCoverStyle kLoadingCover{};

// Unscaled: the lowest the cover gets.
constexpr double kLoadingCoverMinimumHeight = 200.0;

} // namespace

void BVLoading::remove(kit::View* host) {
    if (!host) return;
    // Only direct covers: a cover of a subview belongs to that subview's owner.
    for (kit::View* v : host->subviews())
        if (v->tag() == coverTag) {
            // The cover leaves the host at once, while its deletion waits for the event loop, so a
            // call still under way on it can finish.
            v->removeFromSuperview();
            v->deleteLater();
        }
}

void BVLoading::loadingBinder(kit::View* host, bool loading) {
    if (loading) showBelowBar(host);
    else remove(host);
}

kit::View* BVLoading::showBelowBar(kit::View* host) { return show(host, Variant::BelowBar); }
kit::View* BVLoading::showFilling(kit::View* host) { return show(host, Variant::Filling); }
kit::View* BVLoading::showBelowBarPlain(kit::View* host) { return show(host, Variant::BelowBarPlain); }

kit::View* BVLoading::show(kit::View* host, Variant variant) {
    if (!host) return nullptr;
    auto* cover = new kit::View;
    // The tag is the one thing remove() looks for, so a host must not give 99 to a direct subview
    // of its own.
    cover->setTag(coverTag);
    cover->setUserInteractionEnabled(true);
    kit::themeBackgroundColor(cover, variant == Variant::BelowBarPlain ? GlobalPicker::themeBackgroundBase()
                                                                       : GlobalPicker::themeBackgroundPage());
    // Read once: the choice of logo and the tip's colour keep to the theme in force now.
    const int theme = kit::Theme::index();
    auto* loadingView = new BVLogoAnimationView(QStringLiteral("logo-loading_lt"), 5);
    auto* loadingDarkView = new BVLogoAnimationView(QStringLiteral("logo-loading"), 5);
    auto* tipsLabel = new kit::Label(sys::localized(QStringLiteral("加载中")) + QStringLiteral("..."));
    for (BVLogoAnimationView* logo : {loadingView, loadingDarkView}) {
        cover->addSubview(logo);
        logo->makeConstraints([cover](kit::ConstraintMaker& make) {
            make.size().equalTo(QSizeF(scaledToWidth(kLoadingCover.logoSide), scaledToWidth(kLoadingCover.logoSide)));
            make.centerX().equalToSuperview();
            // At scale 1 in a cover 600 high the centre lies at 300, so the logo runs from 203 to
            // 238 and the tip starts at 241.
            make.bottom().equalTo(cover->anchors().centerY()).offset(-scaledToWidth(kLoadingCover.logoAboveCentre));
        });
    }
    cover->addSubview(tipsLabel);
    tipsLabel->setFont(appFont(scaledToWidth(kLoadingCover.tipFontSize)));
    tipsLabel->setTextColor(GlobalPicker::themeTextSecondary().at(theme));
    // Both logos have the same constraints, so hanging the tip under the dark one places it
    // correctly for either.
    tipsLabel->makeConstraints([loadingDarkView](kit::ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalTo(loadingDarkView->anchors().bottom()).offset(scaledToWidth(kLoadingCover.tipTop));
    });
    loadingView->setHidden(theme == 0);
    loadingDarkView->setHidden(theme == 1);

    // The constraints below refer to the superview, so the cover must be in the host first.
    host->addSubview(cover);
    const double top = variant == Variant::Filling ? 0.0 : navigationBarTotalHeight();
    // The plain cover's edges are required and it has no lowest height; the others give way to
    // their lowest height of 200.
    const float edges = variant == Variant::BelowBarPlain ? kit::Priority::required : kit::Priority::high;
    cover->makeConstraints([=](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(top).priority(edges);
        make.leading().trailing().bottom().equalToSuperview().priority(edges);
        // In a host 250 high with a bar of 90 the edges would leave 160, so the cover takes 200
        // instead.
        if (variant != Variant::BelowBarPlain) make.height().greaterThanOrEqualTo(kLoadingCoverMinimumHeight);
    });
    loadingView->play();
    loadingDarkView->play();
    return cover;
}

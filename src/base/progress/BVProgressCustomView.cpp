/*
 * Builds a small rounded tile with two logo animations stacked at its centre, one of them visible.
 * The constructor does all the work: it reads the theme once, lays out and starts both logos, then
 * hides the one for the other theme. The tile sets no size of its own but reports one through
 * intrinsicContentSize().
 */
#include "base/progress/BVProgressCustomView.h"

#include "base/text/AppFont.h"
#include "base/progress/BVLogoAnimationView.h"
#include "base/display/ScreenMetrics.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "foundation/palette/SurfaceColors.h"

namespace {
constexpr double logoSpeed = 5;

// Design lengths of the loading square, scaled to the screen width where used.
struct ProgressCustomStyle {
    double side = 50;
    double cornerRadius = 20;
    double logoSide = 35;
};
constexpr ProgressCustomStyle kProgressCustom{};
}

BVProgressCustomView::BVProgressCustomView(QWidget* parent)
    : kit::View(parent),
      m_loadingView(new BVLogoAnimationView(QStringLiteral("logo-loading_lt"), logoSpeed)),
      m_loadingDarkView(new BVLogoAnimationView(QStringLiteral("logo-loading"), logoSpeed)) {
    setCornerRadius(scaledToWidth(kProgressCustom.cornerRadius));
    setClipsToBounds(true);
    kit::themeBackgroundColor(this, GlobalPicker::themeFillFaint());
    // Index 1 counts as light and any other as dark, so exactly one logo shows.
    const bool light = kit::Theme::index() == 1;
    for (BVLogoAnimationView* logo : {m_loadingView, m_loadingDarkView}) {
        addSubview(logo);
        logo->makeConstraints([](kit::ConstraintMaker& make) {
            make.center().equalToSuperview();
            make.size().equalTo(QSizeF(scaledToWidth(kProgressCustom.logoSide), scaledToWidth(kProgressCustom.logoSide)));
        });
        logo->play();
    }
    m_loadingView->setHidden(!light);
    m_loadingDarkView->setHidden(light);
}

BVProgressCustomView::~BVProgressCustomView() = default;

// BVProgressHUD::layoutSubviews() sizes the tile by this, since it sets its frames by hand.
QSizeF BVProgressCustomView::intrinsicContentSize() const { return {scaledToWidth(kProgressCustom.side), scaledToWidth(kProgressCustom.side)}; }

#include "moc_BVProgressCustomView.cpp"

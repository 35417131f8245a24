#include "base/progress/BVLoading.h"

#include "base/text/AppFont.h"
#include "base/progress/BVLogoAnimationView.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "kit/text/Label.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/Priority.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"

void BVLoading::remove(kit::View* host) {
    if (!host) return;
    // Only direct covers: a cover of a subview belongs to that subview's owner.
    for (kit::View* v : host->subviews())
        if (v->tag() == coverTag) {
            v->removeFromSuperview();
            v->deleteLater();
        }
}

void BVLoading::loadingBinder(kit::View* host, bool loading) {
    if (loading) showBelowBar(host);
    else remove(host);
}

kit::View* BVLoading::showBelowBar(kit::View* host) {
    if (!host) return nullptr;
    auto* cover = new kit::View;
    cover->setTag(coverTag);
    cover->setUserInteractionEnabled(true);
    kit::themeBackgroundColor(cover, GlobalPicker::themeBackgroundPage());
    const int theme = kit::Theme::index();
    auto* loadingView = new BVLogoAnimationView(QStringLiteral("logo-loading_lt"), 5);
    auto* loadingDarkView = new BVLogoAnimationView(QStringLiteral("logo-loading"), 5);
    auto* tipsLabel = new kit::Label(sys::localized(QStringLiteral("加载中")) + QStringLiteral("..."));
    for (BVLogoAnimationView* logo : {loadingView, loadingDarkView}) {
        cover->addSubview(logo);
        logo->makeConstraints([cover](kit::ConstraintMaker& make) {
            make.size().equalTo(QSizeF(scaledToWidth(35), scaledToWidth(35)));
            make.centerX().equalToSuperview();
            make.bottom().equalTo(cover->anchors().centerY()).offset(-scaledToWidth(62));
        });
    }
    cover->addSubview(tipsLabel);
    tipsLabel->setFont(appFont(scaledToWidth(12)));
    tipsLabel->setTextColor(GlobalPicker::themeTextSecondary().at(theme));
    tipsLabel->makeConstraints([loadingDarkView](kit::ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalTo(loadingDarkView->anchors().bottom()).offset(scaledToWidth(3));
    });
    loadingView->setHidden(theme == 0);
    loadingDarkView->setHidden(theme == 1);

    host->addSubview(cover);
    const double top = navigationBarTotalHeight();
    cover->makeConstraints([=](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(top).priority(kit::Priority::high);
        make.leading().trailing().bottom().equalToSuperview().priority(kit::Priority::high);
        make.height().greaterThanOrEqualTo(200.0);
    });
    loadingView->play();
    loadingDarkView->play();
    return cover;
}

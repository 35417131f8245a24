#include "base/progress/BVProgressCustomView.h"

#include "base/text/AppFont.h"
#include "base/progress/BVLogoAnimationView.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"

namespace {
constexpr double logoSpeed = 5;
}

BVProgressCustomView::BVProgressCustomView(QWidget* parent)
    : kit::View(parent),
      m_loadingView(new BVLogoAnimationView(QStringLiteral("logo-loading_lt"), logoSpeed)),
      m_loadingDarkView(new BVLogoAnimationView(QStringLiteral("logo-loading"), logoSpeed)) {
    setCornerRadius(scaledToWidth(20));
    setClipsToBounds(true);
    kit::themeBackgroundColor(this, GlobalPicker::themeFillFaint());
    const bool light = kit::Theme::index() == 1;
    for (BVLogoAnimationView* logo : {m_loadingView, m_loadingDarkView}) {
        addSubview(logo);
        logo->makeConstraints([](kit::ConstraintMaker& make) {
            make.center().equalToSuperview();
            make.size().equalTo(QSizeF(scaledToWidth(35), scaledToWidth(35)));
        });
        logo->play();
    }
    m_loadingView->setHidden(!light);
    m_loadingDarkView->setHidden(light);
}

BVProgressCustomView::~BVProgressCustomView() = default;

QSizeF BVProgressCustomView::intrinsicContentSize() const { return {scaledToWidth(50), scaledToWidth(50)}; }

#include "moc_BVProgressCustomView.cpp"

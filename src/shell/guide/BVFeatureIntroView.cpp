#include "shell/guide/BVFeatureIntroView.h"

#include "base/display/ScreenMetrics.h"
#include "kit/text/Label.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "base/guide/BVFeatureIntroContentView.h"
#include "sys/Localization.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of the hint, scaled to the screen width where used.
struct FeatureIntroStyle {
    double arrowTrailing = 16;
    double arrowWidth = 32;
    double arrowHeight = 12;
    double arrowOverlap = 3; // the bubble over the arrow's base
    double maxWidth = 260;
};
constexpr FeatureIntroStyle kFeatureIntro{};

} // namespace

BVFeatureIntroView::BVFeatureIntroView(QWidget* parent)
    : kit::View(parent), m_arrow(new kit::ImageView), m_content(new BVFeatureIntroContentView) {
    m_arrow->setImage(kit::Image::named(QStringLiteral("popover_arrow")).withTintColor(GlobalPicker::themeBlueColor()));
    m_content->titleLabel()->setText(sys::localized(QStringLiteral("点击这里，可进入全屏交易模式")));
    addSubview(m_arrow);
    addSubview(m_content);
    m_arrow->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.trailing().equalToSuperview().offset(-scaledToWidth(kFeatureIntro.arrowTrailing));
        make.size().equalTo(QSizeF(scaledToWidth(kFeatureIntro.arrowWidth), scaledToWidth(kFeatureIntro.arrowHeight)));
    });
    // The bubble overlaps the arrow's base so that the two read as one shape.
    m_content->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().trailing().bottom().equalToSuperview();
        make.top().equalTo(m_arrow->anchors().bottom()).offset(-scaledToWidth(kFeatureIntro.arrowOverlap));
        make.width().lessThanOrEqualTo(scaledToWidth(kFeatureIntro.maxWidth));
    });
}

#include "moc_BVFeatureIntroView.cpp"

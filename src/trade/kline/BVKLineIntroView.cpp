#include "trade/kline/BVKLineIntroView.h"

#include "base/display/ScreenMetrics.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/palette/TextColors.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/text/Label.h"
#include "sys/Localization.h"
#include "trade/keys/BVTradeUserDefaultsKeys.h"

namespace {

// Design lengths of the full-screen hint, scaled to the screen width where used.
struct KLineIntroStyle {
    double arrowTrailing = 26;   // the arrow from the trailing edge
    double arrowWidth = 32;
    double arrowHeight = 12;
    double arrowOverlap = 3;     // the bubble's top over the arrow's foot
    double bubbleWidth = 260;
};
constexpr KLineIntroStyle kKLineIntro;

} // namespace

BVKLineIntroView::BVKLineIntroView(QWidget* parent)
    : kit::View(parent), m_imageView(new kit::ImageView), m_contentView(new BVFeatureIntroContentView) {
    const KLineIntroStyle& st = kKLineIntro;
    m_imageView->setImage(kit::Image::named(QStringLiteral("popover_arrow")).withRenderingMode(kit::Image::RenderingMode::Template));
    m_imageView->setTintColor(GlobalPicker::themeBlueColor());
    m_contentView->titleLabel()->setText(sys::localized(QStringLiteral("点击这里，可进入全屏交易模式")));
    m_contentView->setDelegate(this);
    addSubview(m_contentView);
    addSubview(m_imageView);

    m_imageView->makeConstraints([&st](kit::ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.trailing().equalToSuperview().offset(-scaledToWidth(st.arrowTrailing));
        make.size().equalTo(QSizeF(scaledToWidth(st.arrowWidth), scaledToWidth(st.arrowHeight)));
    });
    m_contentView->makeConstraints([this, &st](kit::ConstraintMaker& make) {
        make.top().equalTo(m_imageView->anchors().bottom()).offset(-scaledToWidth(st.arrowOverlap));
        make.leading().trailing().bottom().equalToSuperview();
        make.width().equalTo(scaledToWidth(st.bubbleWidth));
    });
}

bool BVKLineIntroView::wasShown() { return BVUserDefaults::boolValue(BVUserDefaultsKey::kLineIntroViewShow); }

void BVKLineIntroView::dismissForGood() {
    BVUserDefaults::set(true, BVUserDefaultsKey::kLineIntroViewShow);
    removeFromSuperview();
    deleteLater();
}

#include "shell/guide/BVFeatureIntroView.h"

#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "kit/text/Label.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "base/guide/BVFeatureIntroContentView.h"
#include "sys/Localization.h"

BVFeatureIntroView::BVFeatureIntroView(QWidget* parent)
    : kit::View(parent), m_arrow(new kit::ImageView), m_content(new BVFeatureIntroContentView) {
    m_arrow->setImage(kit::Image::named(QStringLiteral("popover_arrow")).withTintColor(GlobalPicker::themeBlueColor()));
    m_content->titleLabel()->setText(sys::localized(QStringLiteral("点击这里，可进入全屏交易模式")));
    addSubview(m_arrow);
    addSubview(m_content);
    m_arrow->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.trailing().equalToSuperview().offset(-scaledToWidth(16));
        make.size().equalTo(QSizeF(scaledToWidth(32), scaledToWidth(12)));
    });
    // The bubble overlaps the arrow's base by 3 so that the two read as one shape.
    m_content->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().trailing().bottom().equalToSuperview();
        make.top().equalTo(m_arrow->anchors().bottom()).offset(-scaledToWidth(3));
        make.width().lessThanOrEqualTo(scaledToWidth(260));
    });
}

#include "moc_BVFeatureIntroView.cpp"

#include "trade/kline/BVKLineIntroView.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "foundation/keys/BVUserDefaultsKey.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "sys/Localization.h"
#include "trade/keys/BVTradeUserDefaultsKeys.h"

BVKLineIntroView::BVKLineIntroView(QWidget* parent)
    : kit::View(parent), m_imageView(new kit::ImageView), m_contentView(new kit::View),
      m_textLabel(new kit::Label(sys::localized(QStringLiteral("点击这里，可进入全屏交易模式")))),
      m_button(new kit::Button(sys::localized(QStringLiteral("知道了")))) {
    const auto s = [](double v) { return scaledToWidth(v); };
    m_imageView->setImage(kit::Image::named(QStringLiteral("popover_arrow")).withRenderingMode(kit::Image::RenderingMode::Template));
    m_imageView->setTintColor(GlobalPicker::themeBlueColor());
    m_contentView->setBackgroundColor(GlobalPicker::themeBlueColor());
    m_contentView->setCornerRadius(s(8));
    m_textLabel->setFont(appFont(s(13)));
    m_textLabel->setTextColor(GlobalPicker::textOnAccent());
    m_textLabel->setNumberOfLines(0);
    m_button->titleLabel()->setFont(appFont(s(12), kit::FontWeight::Medium));
    m_button->setTitleColor(GlobalPicker::themeBlueColor());
    m_button->setBackgroundColor(GlobalPicker::guideButtonFill());
    m_button->setCornerRadius(s(12));
    m_button->addAction(kit::ControlEvent::TouchUpInside, [this] { dismissForGood(); });
    addSubview(m_contentView);
    addSubview(m_imageView);
    m_contentView->addSubview(m_textLabel);
    m_contentView->addSubview(m_button);

    m_imageView->makeConstraints([s](kit::ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.trailing().equalToSuperview().offset(-s(26));
        make.size().equalTo(QSizeF(s(32), s(12)));
    });
    m_contentView->makeConstraints([this, s](kit::ConstraintMaker& make) {
        make.top().equalTo(m_imageView->anchors().bottom()).offset(-s(3));
        make.leading().trailing().bottom().equalToSuperview();
        make.width().equalTo(s(260));
    });
    m_textLabel->makeConstraints([s](kit::ConstraintMaker& make) {
        make.top().leading().equalToSuperview().offset(s(12));
        make.trailing().equalToSuperview().offset(-s(12));
    });
    m_button->makeConstraints([this, s](kit::ConstraintMaker& make) {
        make.top().equalTo(m_textLabel->anchors().bottom()).offset(s(10));
        make.trailing().equalToSuperview().offset(-s(12));
        make.bottom().equalToSuperview().offset(-s(12));
        make.size().equalTo(QSizeF(s(64), s(24)));
    });
}

bool BVKLineIntroView::wasShown() { return BVUserDefaults::boolValue(BVUserDefaultsKey::kLineIntroViewShow); }

void BVKLineIntroView::dismissForGood() {
    BVUserDefaults::set(true, BVUserDefaultsKey::kLineIntroViewShow);
    removeFromSuperview();
    deleteLater();
}

#include "moc_BVKLineIntroView.cpp"

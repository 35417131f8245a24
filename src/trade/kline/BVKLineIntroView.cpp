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

namespace {

// Design lengths of the full-screen hint bubble, scaled to the screen width where used.
struct KLineIntroStyle {
    double cornerRadius = 8;
    double textFontSize = 13;
    double buttonFontSize = 12;
    double buttonRadius = 12;
    double arrowTrailing = 26;   // the arrow from the trailing edge
    double arrowWidth = 32;
    double arrowHeight = 12;
    double arrowOverlap = 3;     // the bubble's top under the arrow's foot
    double bubbleWidth = 260;
    double padding = 12;         // the text and the button from the bubble's edges
    double buttonTop = 10;       // under the text
    double buttonWidth = 64;
    double buttonHeight = 24;
};
constexpr KLineIntroStyle kKLineIntro;

} // namespace

BVKLineIntroView::BVKLineIntroView(QWidget* parent)
    : kit::View(parent), m_imageView(new kit::ImageView), m_contentView(new kit::View),
      m_textLabel(new kit::Label(sys::localized(QStringLiteral("点击这里，可进入全屏交易模式")))),
      m_button(new kit::Button(sys::localized(QStringLiteral("知道了")))) {
    const auto s = [](double v) { return scaledToWidth(v); };
    const KLineIntroStyle& st = kKLineIntro;
    m_imageView->setImage(kit::Image::named(QStringLiteral("popover_arrow")).withRenderingMode(kit::Image::RenderingMode::Template));
    m_imageView->setTintColor(GlobalPicker::themeBlueColor());
    m_contentView->setBackgroundColor(GlobalPicker::themeBlueColor());
    m_contentView->setCornerRadius(s(st.cornerRadius));
    m_textLabel->setFont(appFont(s(st.textFontSize)));
    m_textLabel->setTextColor(GlobalPicker::textOnAccent());
    m_textLabel->setNumberOfLines(0);
    m_button->titleLabel()->setFont(appFont(s(st.buttonFontSize), kit::FontWeight::Medium));
    m_button->setTitleColor(GlobalPicker::themeBlueColor());
    m_button->setBackgroundColor(GlobalPicker::guideButtonFill());
    m_button->setCornerRadius(s(st.buttonRadius));
    m_button->addAction(kit::ControlEvent::TouchUpInside, [this] { dismissForGood(); });
    addSubview(m_contentView);
    addSubview(m_imageView);
    m_contentView->addSubview(m_textLabel);
    m_contentView->addSubview(m_button);

    m_imageView->makeConstraints([s, &st](kit::ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.trailing().equalToSuperview().offset(-s(st.arrowTrailing));
        make.size().equalTo(QSizeF(s(st.arrowWidth), s(st.arrowHeight)));
    });
    m_contentView->makeConstraints([this, s, &st](kit::ConstraintMaker& make) {
        make.top().equalTo(m_imageView->anchors().bottom()).offset(-s(st.arrowOverlap));
        make.leading().trailing().bottom().equalToSuperview();
        make.width().equalTo(s(st.bubbleWidth));
    });
    m_textLabel->makeConstraints([s, &st](kit::ConstraintMaker& make) {
        make.top().leading().equalToSuperview().offset(s(st.padding));
        make.trailing().equalToSuperview().offset(-s(st.padding));
    });
    m_button->makeConstraints([this, s, &st](kit::ConstraintMaker& make) {
        make.top().equalTo(m_textLabel->anchors().bottom()).offset(s(st.buttonTop));
        make.trailing().equalToSuperview().offset(-s(st.padding));
        make.bottom().equalToSuperview().offset(-s(st.padding));
        make.size().equalTo(QSizeF(s(st.buttonWidth), s(st.buttonHeight)));
    });
}

bool BVKLineIntroView::wasShown() { return BVUserDefaults::boolValue(BVUserDefaultsKey::kLineIntroViewShow); }

void BVKLineIntroView::dismissForGood() {
    BVUserDefaults::set(true, BVUserDefaultsKey::kLineIntroViewShow);
    removeFromSuperview();
    deleteLater();
}

#include "moc_BVKLineIntroView.cpp"

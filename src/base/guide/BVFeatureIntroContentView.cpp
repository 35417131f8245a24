#include "base/guide/BVFeatureIntroContentView.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "kit/Font.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/text/TextMeasure.h"
#include "sys/Localization.h"
#include "foundation/palette/BackdropColors.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of the feature intro's bubble, scaled to the screen width where used.
struct FeatureIntroStyle {
    double fontSize = 12;                // the title and the button's
    double padding = 12;                 // the title from the top and either side, the button from the trailing edge
    double buttonTop = 12;               // under the title
    double buttonBottom = 8;
    double buttonHeight = 22;
    double buttonMinimumWidth = 36;
    double buttonTextPadding = 24;       // added to the button's text width
};
constexpr FeatureIntroStyle kFeatureIntro{};

// Unscaled: the corners of the bubble and of its button.
constexpr double kFeatureIntroCornerRadius = 12;
constexpr double kFeatureIntroButtonCornerRadius = 6;

} // namespace

double BVFeatureIntroContentView::knowButtonWidth(double textWidth) {
    return std::max(scaledToWidth(kFeatureIntro.buttonMinimumWidth), textWidth + scaledToWidth(kFeatureIntro.buttonTextPadding));
}

BVFeatureIntroContentView::BVFeatureIntroContentView(QWidget* parent)
    : kit::View(parent), m_title(new kit::Label), m_know(new kit::Button) {
    setBackgroundColor(GlobalPicker::themeBlueColor());
    setCornerRadius(kFeatureIntroCornerRadius);

    m_title->setFont(appFont(scaledToWidth(kFeatureIntro.fontSize)));
    m_title->setTextColor(GlobalPicker::textOnAccent());
    m_title->setNumberOfLines(0);

    const QString know = sys::localized(QStringLiteral("知道了"));
    const QFont knowFont = kit::systemFont(scaledToWidth(kFeatureIntro.fontSize), kit::FontWeight::Medium);
    const double knowWidth = kit::measureText(know, knowFont, 10000, 1).width();
    m_know->setTitle(know);
    m_know->titleLabel()->setFont(knowFont);
    m_know->setTitleColor(GlobalPicker::themeBlueColor());
    m_know->setBackgroundColor(GlobalPicker::guideButtonFill());
    m_know->setCornerRadius(kFeatureIntroButtonCornerRadius);
    m_know->setClipsToBounds(true);
    m_know->addAction(kit::ControlEvent::TouchUpInside, [this] { knowButtonAction(); });
    addSubview(m_title);
    addSubview(m_know);

    m_title->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kFeatureIntro.padding));
        make.leading().equalToSuperview().offset(scaledToWidth(kFeatureIntro.padding));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kFeatureIntro.padding));
    });
    m_know->makeConstraints([this, knowWidth](kit::ConstraintMaker& make) {
        make.top().equalTo(m_title->anchors().bottom()).offset(scaledToWidth(kFeatureIntro.buttonTop));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kFeatureIntro.padding));
        make.bottom().equalToSuperview().offset(-scaledToWidth(kFeatureIntro.buttonBottom));
        make.height().equalTo(scaledToWidth(kFeatureIntro.buttonHeight));
        make.width().equalTo(knowButtonWidth(knowWidth));
    });
}

void BVFeatureIntroContentView::knowButtonAction() {
    if (m_delegateObject && m_delegate) m_delegate->featureIntroKnowButtonTapped();
}

#include "moc_BVFeatureIntroContentView.cpp"

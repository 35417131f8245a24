#include "base/guide/BVFeatureIntroContentView.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "kit/Font.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/text/TextMeasure.h"
#include "foundation/GlobalPicker.h"
#include "sys/Localization.h"

double BVFeatureIntroContentView::knowButtonWidth(double textWidth) {
    return std::max(scaledToWidth(36), textWidth + scaledToWidth(24));
}

BVFeatureIntroContentView::BVFeatureIntroContentView(QWidget* parent)
    : kit::View(parent), m_title(new kit::Label), m_know(new kit::Button) {
    setBackgroundColor(GlobalPicker::themeBlueColor());
    setCornerRadius(12);

    m_title->setFont(appFont(scaledToWidth(12)));
    m_title->setTextColor(GlobalPicker::textOnAccent());
    m_title->setNumberOfLines(0);

    const QString know = sys::localized(QStringLiteral("知道了"));
    const QFont knowFont = kit::systemFont(scaledToWidth(12), kit::FontWeight::Medium);
    const double knowWidth = kit::measureText(know, knowFont, 10000, 1).width();
    m_know->setTitle(know);
    m_know->titleLabel()->setFont(knowFont);
    m_know->setTitleColor(GlobalPicker::themeBlueColor());
    m_know->setBackgroundColor(GlobalPicker::guideButtonFill());
    m_know->setCornerRadius(6);
    m_know->setClipsToBounds(true);
    m_know->addAction(kit::ControlEvent::TouchUpInside, [this] { knowButtonAction(); });
    addSubview(m_title);
    addSubview(m_know);

    m_title->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(12));
        make.leading().equalToSuperview().offset(scaledToWidth(12));
        make.trailing().equalToSuperview().offset(-scaledToWidth(12));
    });
    m_know->makeConstraints([this, knowWidth](kit::ConstraintMaker& make) {
        make.top().equalTo(m_title->anchors().bottom()).offset(scaledToWidth(12));
        make.trailing().equalToSuperview().offset(-scaledToWidth(12));
        make.bottom().equalToSuperview().offset(-scaledToWidth(8));
        make.height().equalTo(scaledToWidth(22));
        make.width().equalTo(knowButtonWidth(knowWidth));
    });
}

void BVFeatureIntroContentView::knowButtonAction() {
    if (m_delegateObject && m_delegate) m_delegate->featureIntroKnowButtonTapped();
}

#include "moc_BVFeatureIntroContentView.cpp"

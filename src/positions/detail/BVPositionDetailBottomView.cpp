#include "positions/detail/BVPositionDetailBottomView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/keys/BVUserDefaults.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "positions/keys/BVPositionsUserDefaultsKeys.h"
#include "sys/Localization.h"
#include "foundation/palette/TextColors.h"

#include <cmath>

namespace {

// Design lengths of the bottom bar and of the stop-loss tip above it, scaled to the screen width where used.
struct PositionDetailBottomStyle {
    double buttonFont = Design::bodyFont;
    double buttonTop = 10;
    double buttonHeight = Design::buttonHeight;
    double buttonInset = 16;     // the buttons from the bar's sides
    double buttonHalfGap = 8;    // each button from the bar's centre
    double tipWidth = 260;
    double arrowWidth = 32;
    double arrowHeight = 12;
    double arrowOverlap = 3;     // the arrow drawn this far up into the tip
};
constexpr PositionDetailBottomStyle kPositionDetailBottom{};

// Unscaled: the buttons' corner radius and the close button's border; the tip's arrow over the modify
// button, a quarter of the width less the screen's two insets (48 in all), less its own inset.
constexpr double kDetailBottomButtonRadius = 10;
constexpr double kDetailBottomButtonBorder = 1;
constexpr double kArrowScreenInsets = 48;
constexpr double kArrowInset = 16;
} // namespace

BVPositionDetailBottomView::BVPositionDetailBottomView(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(Qt::transparent);
    const QColor blue = GlobalPicker::themeBlueColor();
    m_closeButton = new kit::Button(sys::localized(QStringLiteral("平仓")));
    m_closeButton->setTitleColor(blue);
    m_closeButton->titleLabel()->setFont(appFont(scaledToWidth(kPositionDetailBottom.buttonFont), kit::FontWeight::Medium));
    m_closeButton->setCornerRadius(kDetailBottomButtonRadius);
    m_closeButton->setClipsToBounds(true);
    m_closeButton->setBorderWidth(kDetailBottomButtonBorder);
    m_closeButton->setBorderColor(blue);
    addSubview(m_closeButton);
    m_closeButton->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kPositionDetailBottom.buttonTop));
        make.height().equalTo(scaledToWidth(kPositionDetailBottom.buttonHeight));
        make.leading().equalTo(anchors().centerX()).offset(scaledToWidth(kPositionDetailBottom.buttonHalfGap));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kPositionDetailBottom.buttonInset));
    });
    m_resumeButton = new kit::Button(sys::localized(QStringLiteral("修改")));
    m_resumeButton->setBackgroundColor(blue);
    m_resumeButton->setTitleColor(GlobalPicker::textOnAccent());
    m_resumeButton->titleLabel()->setFont(appFont(scaledToWidth(kPositionDetailBottom.buttonFont), kit::FontWeight::Medium));
    m_resumeButton->setCornerRadius(kDetailBottomButtonRadius);
    m_resumeButton->setClipsToBounds(true);
    addSubview(m_resumeButton);
    m_resumeButton->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kPositionDetailBottom.buttonTop));
        make.height().equalTo(scaledToWidth(kPositionDetailBottom.buttonHeight));
        make.leading().equalToSuperview().offset(scaledToWidth(kPositionDetailBottom.buttonInset));
        make.trailing().equalTo(anchors().centerX()).offset(-scaledToWidth(kPositionDetailBottom.buttonHalfGap));
    });
}

BVPositionIntroView::BVPositionIntroView(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(Qt::transparent);
    m_contentView = new BVFeatureIntroContentView;
    m_contentView->titleLabel()->setText(sys::localized(QStringLiteral("建议您将订单设置止损。这将有助于您控制潜在亏损。")));
    m_contentView->setDelegate(this);
    addSubview(m_contentView);
    m_contentView->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview();
        make.trailing().equalToSuperview();
        make.top().equalToSuperview();
        make.width().equalTo(scaledToWidth(kPositionDetailBottom.tipWidth));
    });
    m_imageView = new kit::ImageView;
    m_imageView->setImage(kit::Image::named(QStringLiteral("popover_arrow")).withTintColor(GlobalPicker::themeBlueColor()));
    // The arrow points up in the asset; turned over it points at the modify button. It is symmetric,
    // so a half turn is its upside-down image.
    m_imageView->setRotation(M_PI);
    addSubview(m_imageView);
    m_imageView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.width().equalTo(scaledToWidth(kPositionDetailBottom.arrowWidth));
        make.height().equalTo(scaledToWidth(kPositionDetailBottom.arrowHeight));
        make.top().equalTo(m_contentView->anchors().bottom()).offset(-scaledToWidth(kPositionDetailBottom.arrowOverlap));
        make.bottom().equalToSuperview();
        make.leading().equalToSuperview().offset(arrowLeading(screenWidth()));
    });
}

double BVPositionIntroView::arrowLeading(double width) { return (width - kArrowScreenInsets) * 0.25 - kArrowInset; }

void BVPositionIntroView::featureIntroKnowButtonTapped() {
    markShown();
    removeFromSuperview();
    deleteLater();
}

bool BVPositionIntroView::shouldShow() { return !BVUserDefaults::boolValue(BVUserDefaultsKey::positionIntroViewShow); }

void BVPositionIntroView::markShown() { BVUserDefaults::set(true, BVUserDefaultsKey::positionIntroViewShow); }

#include "moc_BVPositionDetailBottomView.cpp"

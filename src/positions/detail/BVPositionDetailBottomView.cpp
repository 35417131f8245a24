#include "positions/detail/BVPositionDetailBottomView.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "foundation/keys/BVUserDefaultsKey.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "positions/keys/BVPositionsUserDefaultsKeys.h"
#include "sys/Localization.h"

#include <cmath>

namespace {
double bs(double v) { return scaledToWidth(v); }
} // namespace

BVPositionDetailBottomView::BVPositionDetailBottomView(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(Qt::transparent);
    const QColor blue = GlobalPicker::themeBlueColor();
    m_closeButton = new kit::Button(sys::localized(QStringLiteral("平仓")));
    m_closeButton->setTitleColor(blue);
    m_closeButton->titleLabel()->setFont(appFont(bs(14), kit::FontWeight::Medium));
    m_closeButton->setCornerRadius(10);
    m_closeButton->setClipsToBounds(true);
    m_closeButton->setBorderWidth(1);
    m_closeButton->setBorderColor(blue);
    addSubview(m_closeButton);
    m_closeButton->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(bs(10));
        make.height().equalTo(bs(44));
        make.leading().equalTo(anchors().centerX()).offset(bs(8));
        make.trailing().equalToSuperview().offset(-bs(16));
    });
    m_resumeButton = new kit::Button(sys::localized(QStringLiteral("修改")));
    m_resumeButton->setBackgroundColor(blue);
    m_resumeButton->setTitleColor(GlobalPicker::textOnAccent());
    m_resumeButton->titleLabel()->setFont(appFont(bs(14), kit::FontWeight::Medium));
    m_resumeButton->setCornerRadius(10);
    m_resumeButton->setClipsToBounds(true);
    addSubview(m_resumeButton);
    m_resumeButton->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(bs(10));
        make.height().equalTo(bs(44));
        make.leading().equalToSuperview().offset(bs(16));
        make.trailing().equalTo(anchors().centerX()).offset(-bs(8));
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
        make.width().equalTo(bs(260));
    });
    m_imageView = new kit::ImageView;
    m_imageView->setImage(kit::Image::named(QStringLiteral("popover_arrow")).withTintColor(GlobalPicker::themeBlueColor()));
    // The arrow points up in the asset; turned over it points at the modify button. It is symmetric,
    // so a half turn is its upside-down image.
    m_imageView->setRotation(M_PI);
    addSubview(m_imageView);
    m_imageView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.width().equalTo(bs(32));
        make.height().equalTo(bs(12));
        make.top().equalTo(m_contentView->anchors().bottom()).offset(-bs(3));
        make.bottom().equalToSuperview();
        make.leading().equalToSuperview().offset(arrowLeading(screenWidth()));
    });
}

double BVPositionIntroView::arrowLeading(double width) { return (width - 48) * 0.25 - 16; }

void BVPositionIntroView::featureIntroKnowButtonTapped() {
    markShown();
    removeFromSuperview();
    deleteLater();
}

bool BVPositionIntroView::shouldShow() { return !BVUserDefaults::boolValue(BVUserDefaultsKey::positionIntroViewShow); }

void BVPositionIntroView::markShown() { BVUserDefaults::set(true, BVUserDefaultsKey::positionIntroViewShow); }

#include "moc_BVPositionDetailBottomView.cpp"

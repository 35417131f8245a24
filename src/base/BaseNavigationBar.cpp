#include "base/BaseNavigationBar.h"

#include "base/AppFont.h"
#include "base/BVErrorView.h"
#include "base/BVHasDisposeBag.h"
#include "base/ButtonLayout.h"
#include "base/RightToLeft.h"
#include "base/ScreenMetrics.h"
#include "foundation/BVNotificationName.h"
#include "kit/Label.h"
#include "kit/control/Button.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/Priority.h"
#include "kit/text/TextMeasure.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Notification.h"
#include "sys/NotificationCenter.h"

#include <QPointer>

namespace {
const kit::ColorPicker textPrimary = kit::ColorPicker::hex({"#FFFFFF", "#333333"});

QFont titleFont() { return appFont(scaledToWidth(16), kit::FontWeight::Semibold); }
} // namespace

BaseNavigationBar::BaseNavigationBar(const QRectF& frame, QWidget* parent)
    : kit::View(parent),
      contentView_(new kit::View),
      titleLabel_(new kit::Label),
      leftButton_(new kit::Button),
      arrowImageView_(new kit::ImageView) {
    setObjectName(QLatin1String(navigationBarObjectName));
    setFrame(frame);
    kit::themeBackgroundColor(this, kit::ColorPicker::hex({"#151A20", "#FAFAFA"}));
    contentView_->setBackgroundColor(Qt::transparent);
    kit::themeTextColor(titleLabel_, textPrimary);
    titleLabel_->setTextAlignment(kit::TextAlignment::Center);
    titleLabel_->setNumberOfLines(0);
    titleLabel_->setFont(titleFont());
    setHitAreaInsets(leftButton_, {0, scaledToWidth(16), 0, 0});
    arrowImageView_->setImage(kit::Image::named(backArrowImageName()).withRenderingMode(kit::Image::RenderingMode::Template));
    kit::themeTintColor(arrowImageView_, textPrimary);
    setupUI();

    QPointer<BaseNavigationBar> weak(this);
    sys::NotificationCenter::defaultCenter()
        .observe(BVNotificationName::languageDidChange)
        .subscribe([weak](const sys::Notification&) {
            if (weak) weak->refreshUIForLanguageChange();
        })
        .disposed(objectDisposeBag(this));
}

BaseNavigationBar::~BaseNavigationBar() = default;

void BaseNavigationBar::setupUI() {
    addSubview(contentView_);
    contentView_->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().bottom().equalToSuperview();
        make.height().equalTo(navigationBarHeight());
    });
    contentView_->addSubview(titleLabel_);
    titleLabel_->setCompressionResistancePriority(kit::Priority::high, kit::Axis::Horizontal);
    titleLabel_->makeConstraints([this](kit::ConstraintMaker& make) {
        make.center().equalToSuperview();
        titleWidthConstraint_ = make.width().equalTo(screenWidth() - scaledToWidth(100)).constraint();
    });
    contentView_->addSubview(leftButton_);
    leftButton_->makeConstraints([this](kit::ConstraintMaker& make) {
        leftButtonLeading_ = make.leading().equalToSuperview().offset(scaledToWidth(16)).constraint();
        make.centerY().equalToSuperview();
        leftButtonWidth_ = make.width().equalTo(scaledToWidth(60)).constraint();
        make.height().equalTo(navigationBarHeight());
    });
    leftButton_->addSubview(arrowImageView_);
    arrowImageView_->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().centerY().equalToSuperview();
    });
    updateTitleWidth();
}

void BaseNavigationBar::setXtintColor(const kit::ColorPicker& picker) {
    kit::themeTintColor(arrowImageView_, picker);
    kit::themeTextColor(titleLabel_, picker);
}

void BaseNavigationBar::setTitle(const QString& title) {
    titleLabel_->setText(title);
    updateTitleWidth();
}

QString BaseNavigationBar::backArrowImageName() {
    return isInterfaceRightToLeft() ? QStringLiteral("nav_back_rtl") : QStringLiteral("nav_back_ltr");
}

void BaseNavigationBar::refreshUIForLanguageChange() {
    arrowImageView_->setImage(kit::Image::named(backArrowImageName()).withRenderingMode(kit::Image::RenderingMode::Template));
}

void BaseNavigationBar::updateTitleWidth() {
    const QString text = titleLabel_->text();
    const double measured = text.isEmpty() ? 0 : kit::measureText(text, titleFont(), 0).width();
    titleWidth_ = std::min(measured + scaledToWidth(6), screenWidth() - scaledToWidth(100));
    titleWidthConstraint_.updateOffset(titleWidth_);
}

void BaseNavigationBar::layoutSubviews() {
    titleLabel_->setFont(titleFont());
    updateTitleWidth();
    leftButtonLeading_.updateOffset(scaledToWidth(16));
    leftButtonWidth_.updateOffset(scaledToWidth(60));
}

#include "base/alert/BVErrorView.h"

#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/Priority.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

namespace {

const kit::ImagePicker failureImage{QStringLiteral("position_unverified_lt"), QStringLiteral("position_unverified")};

} // namespace

BVFailureParts::BVFailureParts(QWidget* parent)
    : kit::View(parent), m_imageView(new kit::ImageView), m_tipLabel(new kit::Label(sys::localized(QStringLiteral("加载失败")))),
      m_reloadButton(new kit::Button(sys::localized(QStringLiteral("重试")))) {
    kit::themeImage(m_imageView, failureImage);
    kit::themeTextColor(m_tipLabel, GlobalPicker::themeTextPrimary());
    m_tipLabel->setAlpha(0.9);
    m_tipLabel->setTextAlignment(kit::TextAlignment::Center);
    m_tipLabel->setNumberOfLines(0);
    m_reloadButton->setClipsToBounds(true);
    m_reloadButton->setBackgroundColor(GlobalPicker::themeBlueColor());
    m_reloadButton->setTitleColor(GlobalPicker::textOnAccent());
    addSubview(m_imageView);
    addSubview(m_tipLabel);
    addSubview(m_reloadButton);
    applyFonts();
}

BVFailureParts::~BVFailureParts() = default;

void BVFailureParts::layoutSubviews() { applyFonts(); }

void BVFailureParts::applyFonts() {
    m_tipLabel->setFont(appFont(scaledToWidth(14)));
    m_reloadButton->titleLabel()->setFont(appFont(scaledToWidth(14), kit::FontWeight::Medium));
    m_reloadButton->setCornerRadius(scaledToWidth(4));
}

BVErrorView::BVErrorView(QWidget* parent) : BVFailureParts(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    imageView()->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(120));
        make.centerX().equalToSuperview();
        make.size().equalTo(QSizeF(scaledToWidth(150), scaledToWidth(150)));
    });
    tipLabel()->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(imageView()->anchors().bottom()).offset(scaledToWidth(30));
        make.leading().equalToSuperview().offset(scaledToWidth(30)).priority(kit::Priority::high);
        make.trailing().equalToSuperview().offset(-scaledToWidth(30)).priority(kit::Priority::high);
        make.width().greaterThanOrEqualTo(200.0);
    });
    reloadButton()->makeConstraints([this](kit::ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalTo(tipLabel()->anchors().bottom()).offset(scaledToWidth(20));
        make.size().equalTo(QSizeF(scaledToWidth(160), scaledToWidth(36)));
    });
}

void BVErrorView::showBelowNavigationBar() {
    if (kit::View* parent = superview()) {
        kit::View* bar = nullptr;
        for (kit::View* sibling : parent->subviews())
            if (sibling != this && sibling->objectName() == QLatin1String(navigationBarObjectName)) bar = sibling;
        // To the front first: moving a subview below a sibling that lies above it would land one
        // place too high.
        parent->bringSubviewToFront(this);
        if (bar) parent->insertSubviewBelow(this, bar);
    }
    setHidden(false);
}

BVListErrorView::BVListErrorView(QWidget* parent) : BVFailureParts(parent) {
    setBackgroundColor(Qt::transparent);
    imageView()->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().centerX().equalToSuperview();
        make.size().equalTo(QSizeF(scaledToWidth(150), scaledToWidth(150)));
    });
    tipLabel()->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(imageView()->anchors().bottom());
        make.centerX().equalToSuperview();
    });
    reloadButton()->makeConstraints([this](kit::ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalTo(tipLabel()->anchors().bottom()).offset(scaledToWidth(20));
        make.size().equalTo(QSizeF(scaledToWidth(160), scaledToWidth(36)));
    });
}

BVListErrorView* BVListErrorView::make(std::function<void()> onReload) {
    auto* view = new BVListErrorView;
    view->setFrame(QRectF(0, 0, screenWidth(), scaledToWidth(230)));
    view->reloadButton()->tap().subscribe([onReload](const rx::Unit&) {
        if (onReload) onReload();
    }).disposed(objectDisposeBag(view));
    return view;
}

#include "moc_BVErrorView.cpp"

#include "base/BVErrorView.h"

#include "base/AppFont.h"
#include "base/BVHasDisposeBag.h"
#include "base/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "kit/Label.h"
#include "kit/control/Button.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/Priority.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

namespace {

const kit::ImagePicker failureImage{QStringLiteral("position_unverified_lt"), QStringLiteral("position_unverified")};

// The three parts both error views share, styled alike; fonts are applied again in layout.
void buildParts(kit::View* owner, kit::ImageView*& image, kit::Label*& tip, kit::Button*& button) {
    image = new kit::ImageView;
    kit::themeImage(image, failureImage);
    tip = new kit::Label(sys::localized(QStringLiteral("加载失败")));
    kit::themeTextColor(tip, kit::ColorPicker::hex({"#FFFFFF", "#333333"}));
    tip->setAlpha(0.9);
    tip->setTextAlignment(kit::TextAlignment::Center);
    tip->setNumberOfLines(0);
    button = new kit::Button(sys::localized(QStringLiteral("重试")));
    button->setClipsToBounds(true);
    button->setBackgroundColor(GlobalPicker::themeBlueColor());
    button->setTitleColor(Qt::white);
    for (kit::View* v : {static_cast<kit::View*>(image), static_cast<kit::View*>(tip), static_cast<kit::View*>(button)})
        owner->addSubview(v);
}

void applyFonts(kit::Label* tip, kit::Button* button) {
    tip->setFont(appFont(scaledToWidth(14)));
    button->titleLabel()->setFont(appFont(scaledToWidth(14), kit::FontWeight::Medium));
    button->setCornerRadius(scaledToWidth(4));
}

} // namespace

BVErrorView::BVErrorView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, kit::ColorPicker::hex({"#151A20", "#FAFAFA"}));
    buildParts(this, m_imageView, m_tipLabel, m_reloadButton);
    applyFonts(m_tipLabel, m_reloadButton);
    m_imageView->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(120));
        make.centerX().equalToSuperview();
        make.size().equalTo(QSizeF(scaledToWidth(150), scaledToWidth(150)));
    });
    m_tipLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_imageView->anchors().bottom()).offset(scaledToWidth(30));
        make.leading().equalToSuperview().offset(scaledToWidth(30)).priority(kit::Priority::high);
        make.trailing().equalToSuperview().offset(-scaledToWidth(30)).priority(kit::Priority::high);
        make.width().greaterThanOrEqualTo(200.0);
    });
    m_reloadButton->makeConstraints([this](kit::ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalTo(m_tipLabel->anchors().bottom()).offset(scaledToWidth(20));
        make.size().equalTo(QSizeF(scaledToWidth(160), scaledToWidth(36)));
    });
}

BVErrorView::~BVErrorView() = default;

void BVErrorView::layoutSubviews() { applyFonts(m_tipLabel, m_reloadButton); }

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

BVListErrorView::BVListErrorView(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(Qt::transparent);
    buildParts(this, m_imageView, m_tipLabel, m_reloadButton);
    applyFonts(m_tipLabel, m_reloadButton);
    m_imageView->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().centerX().equalToSuperview();
        make.size().equalTo(QSizeF(scaledToWidth(150), scaledToWidth(150)));
    });
    m_tipLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_imageView->anchors().bottom());
        make.centerX().equalToSuperview();
    });
    m_reloadButton->makeConstraints([this](kit::ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalTo(m_tipLabel->anchors().bottom()).offset(scaledToWidth(20));
        make.size().equalTo(QSizeF(scaledToWidth(160), scaledToWidth(36)));
    });
}

BVListErrorView::~BVListErrorView() = default;

void BVListErrorView::layoutSubviews() { applyFonts(m_tipLabel, m_reloadButton); }

BVListErrorView* BVListErrorView::make(std::function<void()> onReload) {
    auto* view = new BVListErrorView;
    view->setFrame(QRectF(0, 0, screenWidth(), scaledToWidth(230)));
    view->reloadButton()->tap().subscribe([onReload](const rx::Unit&) {
        if (onReload) onReload();
    }).disposed(objectDisposeBag(view));
    return view;
}

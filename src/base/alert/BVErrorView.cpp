#include "base/alert/BVErrorView.h"

#include "base/display/DesignValues.h"
#include "base/progress/ToastPlacement.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/ScreenMetrics.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/Priority.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

namespace {

const kit::ImagePicker failureImage{QStringLiteral("position_unverified_lt"), QStringLiteral("position_unverified")};

// Design lengths of the failure views, scaled to the screen width where used.
struct FailureViewStyle {
    double tipFontSize = Design::bodyFont;
    double buttonFontSize = Design::bodyFont;
    double buttonCornerRadius = 4;
    double imageSide = 150;
    double imageTop = 120;          // the full-page view's picture under its top edge
    double tipTop = 30;             // under the picture (full-page view)
    double tipSideInset = 30;
    double buttonTop = 20;          // under the tip
    double buttonWidth = 160;
    double buttonHeight = 36;
    double listViewHeight = 230;    // the list view's own height
};
constexpr FailureViewStyle kFailureView{};

// Unscaled: the narrowest the full-page tip gets.
constexpr double kTipMinimumWidth = 200.0;

} // namespace

BVFailureParts::BVFailureParts(QWidget* parent)
    : kit::View(parent), m_imageView(new kit::ImageView), m_tipLabel(new kit::Label(sys::localized(QStringLiteral("加载失败")))),
      m_reloadButton(new kit::Button(sys::localized(QStringLiteral("重试")))) {
    kit::themeImage(m_imageView, failureImage);
    kit::themeTextColor(m_tipLabel, GlobalPicker::themeTextProminent());
    m_tipLabel->setTextAlignment(kit::TextAlignment::Center);
    m_tipLabel->setNumberOfLines(0);
    m_reloadButton->setClipsToBounds(true);
    m_reloadButton->setBackgroundColor(GlobalPicker::themeBlueColor());
    m_reloadButton->setTitleColor(GlobalPicker::textOnAccent());
    // Toasts keep clear of the failure's picture, text and retry button.
    for (kit::View* part : std::initializer_list<kit::View*>{m_imageView, m_tipLabel, m_reloadButton})
        part->setProperty(ToastPlacement::keptClearProperty, true);
    addSubview(m_imageView);
    addSubview(m_tipLabel);
    addSubview(m_reloadButton);
    applyFonts();
}

BVFailureParts::~BVFailureParts() = default;

void BVFailureParts::layoutSubviews() { applyFonts(); }

void BVFailureParts::applyFonts() {
    m_tipLabel->setFont(appFont(scaledToWidth(kFailureView.tipFontSize)));
    m_reloadButton->titleLabel()->setFont(appFont(scaledToWidth(kFailureView.buttonFontSize), kit::FontWeight::Medium));
    m_reloadButton->setCornerRadius(scaledToWidth(kFailureView.buttonCornerRadius));
}

BVErrorView::BVErrorView(QWidget* parent) : BVFailureParts(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    imageView()->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kFailureView.imageTop));
        make.centerX().equalToSuperview();
        make.size().equalTo(QSizeF(scaledToWidth(kFailureView.imageSide), scaledToWidth(kFailureView.imageSide)));
    });
    tipLabel()->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(imageView()->anchors().bottom()).offset(scaledToWidth(kFailureView.tipTop));
        make.leading().equalToSuperview().offset(scaledToWidth(kFailureView.tipSideInset)).priority(kit::Priority::high);
        make.trailing().equalToSuperview().offset(-scaledToWidth(kFailureView.tipSideInset)).priority(kit::Priority::high);
        make.width().greaterThanOrEqualTo(kTipMinimumWidth);
    });
    reloadButton()->makeConstraints([this](kit::ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalTo(tipLabel()->anchors().bottom()).offset(scaledToWidth(kFailureView.buttonTop));
        make.size().equalTo(QSizeF(scaledToWidth(kFailureView.buttonWidth), scaledToWidth(kFailureView.buttonHeight)));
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
        make.size().equalTo(QSizeF(scaledToWidth(kFailureView.imageSide), scaledToWidth(kFailureView.imageSide)));
    });
    tipLabel()->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(imageView()->anchors().bottom());
        make.centerX().equalToSuperview();
    });
    reloadButton()->makeConstraints([this](kit::ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalTo(tipLabel()->anchors().bottom()).offset(scaledToWidth(kFailureView.buttonTop));
        make.size().equalTo(QSizeF(scaledToWidth(kFailureView.buttonWidth), scaledToWidth(kFailureView.buttonHeight)));
    });
}

BVListErrorView* BVListErrorView::make(std::function<void()> onReload) {
    auto* view = new BVListErrorView;
    view->setFrame(QRectF(0, 0, screenWidth(), scaledToWidth(kFailureView.listViewHeight)));
    view->reloadButton()->tap().subscribe([onReload](const rx::Unit&) {
        if (onReload) onReload();
    }).disposed(objectDisposeBag(view));
    return view;
}

#include "moc_BVErrorView.cpp"

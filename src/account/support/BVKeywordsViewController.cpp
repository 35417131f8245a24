#include "account/support/BVKeywordsViewController.h"

#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/GlobalPicker.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/Priority.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Window.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <QPointer>

BVKeywordsViewController::BVKeywordsViewController() = default;
BVKeywordsViewController::~BVKeywordsViewController() = default;

double BVKeywordsViewController::sheetHeight() const {
    const double width = screenWidth() - scaledToWidth(44);
    const double title = wrappedTextHeight(keyTitle, appFont(scaledToWidth(16), kit::FontWeight::Medium), width);
    const double text = wrappedTextHeight(content, appFont(scaledToWidth(13)), width);
    return std::min(title + text + scaledToWidth(136), screenHeight() - scaledToWidth(200));
}

BVPanModalFormHeight BVKeywordsViewController::longForm() const { return BVPanModalFormHeight::content(sheetHeight()); }

void BVKeywordsViewController::viewDidLoad() {
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundElevatedAlt());
    const kit::ColorPicker& text = GlobalPicker::themeTextPrimary();

    m_dismissButton = new kit::Button(sys::localized(QStringLiteral("知道了")));
    m_dismissButton->setBackgroundColor(Qt::transparent);
    m_dismissButton->setCornerRadius(12);
    m_dismissButton->setClipsToBounds(true);
    m_dismissButton->setBorderWidth(1);
    m_dismissButton->setBorderColor(GlobalPicker::themeBlueColor());
    m_dismissButton->setTitleColor(GlobalPicker::themeBlueColor());
    m_dismissButton->setContentHuggingPriority(kit::Priority::required, kit::Axis::Horizontal);
    m_dismissButton->setCompressionResistancePriority(kit::Priority::required, kit::Axis::Horizontal);

    m_titleLabel = new kit::Label(keyTitle);
    m_titleLabel->setNumberOfLines(0);
    kit::themeTextColor(m_titleLabel, text.withAlpha(0.9));
    m_scrollView = new kit::ScrollView;
    m_scrollView->setBackgroundColor(Qt::transparent);
    m_scrollView->setShowsVerticalScrollIndicator(false);
    m_scrollView->setShowsHorizontalScrollIndicator(false);
    m_scrollView->setAlwaysBounceVertical(true);
    m_contentLabel = new kit::Label(content);
    m_contentLabel->setNumberOfLines(0);
    kit::themeTextColor(m_contentLabel, text.withAlpha(0.5));

    view()->addSubview(m_dismissButton);
    view()->addSubview(m_titleLabel);
    view()->addSubview(m_scrollView);
    m_scrollView->addSubview(m_contentLabel);

    const bool rtl = isInterfaceRightToLeft();
    const kit::LayoutDirection direction = rtl ? kit::LayoutDirection::RightToLeft : kit::LayoutDirection::LeftToRight;
    view()->setSemanticDirection(direction);
    m_scrollView->setSemanticDirection(direction);
    const kit::TextAlignment alignment = rtl ? kit::TextAlignment::Right : kit::TextAlignment::Left;
    m_titleLabel->setTextAlignment(alignment);
    m_contentLabel->setTextAlignment(alignment);

    applyMetrics();
    QPointer<BVKeywordsViewController> weak(this);
    m_dismissButton->tap().subscribe([weak](const rx::Unit&) {
        if (weak) dismissPanModal(weak, true);
    });
    if (kit::Window* window = kit::Window::keyWindow())
        connect(window, &kit::Window::orientationChanged, this, [this](kit::Orientation) { applyMetrics(); });
}

// Fonts and spacing with the scaling of the current width; again after a rotation.
void BVKeywordsViewController::applyMetrics() {
    m_titleLabel->setFont(appFont(scaledToWidth(16), kit::FontWeight::Medium));
    m_contentLabel->setFont(appFont(scaledToWidth(13)));
    m_dismissButton->titleLabel()->setFont(appFont(scaledToWidth(14), kit::FontWeight::Medium));
    m_dismissButton->setContentEdgeInsets(kit::Insets{0, scaledToWidth(60), 0, scaledToWidth(60)});
    const double side = scaledToWidth(22);
    m_dismissButton->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.bottom().equalToSuperview().offset(-(bottomSafeAreaInset() + scaledToWidth(24)));
        make.height().equalTo(scaledToWidth(44));
        make.centerX().equalToSuperview();
    });
    m_titleLabel->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(side);
        make.trailing().equalToSuperview().offset(-side);
        make.top().equalToSuperview().offset(scaledToWidth(28));
    });
    m_scrollView->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(side);
        make.trailing().equalToSuperview().offset(-side);
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(scaledToWidth(14));
        make.bottom().equalTo(m_dismissButton->anchors().top()).offset(-scaledToWidth(26));
    });
}

// The text spans the scroll view's width and sets its content height; it scrolls only vertically.
void BVKeywordsViewController::viewDidLayoutSubviews() {
    const double width = m_scrollView->bounds().width();
    m_contentLabel->setPreferredMaxLayoutWidth(width);
    const double height = m_contentLabel->sizeThatFits(QSizeF(width, 1e6)).height();
    m_contentLabel->setFrame(QRectF(0, 0, width, height));
    m_scrollView->setContentSize(QSizeF(width, height));
}

#include "moc_BVKeywordsViewController.cpp"

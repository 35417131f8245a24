#include "account/support/help/BVKeywordsViewController.h"

#include "account/palette/AccountPalette.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/text/TextMeasure.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/Priority.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Window.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QFontMetricsF>
#include <QPointer>
#include <algorithm>

namespace {

// Design lengths of the keyword sheet, scaled where they are used.
struct KeywordSheetStyle {
    double sideInset = 22;      // the title and the text from the sides
    double textInsets = 44;     // both sides together, for the texts' width
    double titleFont = Design::subtitleFont;
    double bodyFont = 13;
    double buttonFont = Design::bodyFont;
    double titleTop = 28;
    double bodyGap = 14;        // the text under the title
    double bodyBottom = 26;     // the text above the button
    double buttonBottom = 24;   // above the safe area
    double buttonHeight = Design::buttonHeight;
    double buttonPadding = 60;  // the button's title from its sides
    double frame = 136;         // the sheet without its texts
    double topClearance = 200;  // the sheet at most the screen's height less this
};
constexpr KeywordSheetStyle kKeywordSheet{};
// The button's corners, not scaled.
constexpr double kKeywordButtonCornerRadius = 12;
// A run of this many characters without a place to break gets one (an invisible zero-width space)
// after each such stretch: the text layout breaks a long unbroken run in time that grows with the
// square of its length, and a link may hand the sheet any text.
constexpr qsizetype kKeywordLongestRun = 1000;

QString keywordBreakableText(const QString& text) {
    QString out;
    out.reserve(text.size() + text.size() / kKeywordLongestRun);
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isSpace() || c == QChar(0x200B) ? 0 : run + 1;
        if (run > kKeywordLongestRun) {
            out.append(QChar(0x200B));
            run = 1;
        }
        out.append(c);
    }
    return out;
}

QFont keywordTitleFont() { return appFont(scaledToWidth(kKeywordSheet.titleFont), kit::FontWeight::Medium); }

// The title takes at most half the room the tallest sheet leaves its two texts, so that the text
// and the button stay in view under any title; a longer one ends in an ellipsis.
int keywordTitleMaxLines() {
    const auto& st = kKeywordSheet;
    const double room = (screenHeight() - scaledToWidth(st.topClearance) - scaledToWidth(st.frame)) / 2;
    return std::max(1, int(room / QFontMetricsF(keywordTitleFont()).lineSpacing()));
}

} // namespace

BVKeywordsViewController::BVKeywordsViewController() = default;
BVKeywordsViewController::~BVKeywordsViewController() = default;

double BVKeywordsViewController::sheetHeight() const {
    const auto& st = kKeywordSheet;
    const double width = screenWidth() - scaledToWidth(st.textInsets);
    const double title = kit::measureText(keywordBreakableText(keyTitle), keywordTitleFont(), width, keywordTitleMaxLines()).height();
    const double text = wrappedTextHeight(keywordBreakableText(content), appFont(scaledToWidth(st.bodyFont)), width);
    return std::min(title + text + scaledToWidth(st.frame), screenHeight() - scaledToWidth(st.topClearance));
}

BVPanModalFormHeight BVKeywordsViewController::longForm() const { return BVPanModalFormHeight::content(sheetHeight()); }

void BVKeywordsViewController::viewDidLoad() {
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundElevatedAlt());

    m_dismissButton = new kit::Button(sys::localized(QStringLiteral("知道了")));
    m_dismissButton->setBackgroundColor(Qt::transparent);
    m_dismissButton->setCornerRadius(kKeywordButtonCornerRadius);
    m_dismissButton->setClipsToBounds(true);
    m_dismissButton->setBorderWidth(1);
    m_dismissButton->setBorderColor(GlobalPicker::themeBlueColor());
    m_dismissButton->setTitleColor(GlobalPicker::themeBlueColor());
    m_dismissButton->setContentHuggingPriority(kit::Priority::required, kit::Axis::Horizontal);
    m_dismissButton->setCompressionResistancePriority(kit::Priority::required, kit::Axis::Horizontal);

    m_titleLabel = new kit::Label(keywordBreakableText(keyTitle));
    m_titleLabel->setNumberOfLines(keywordTitleMaxLines());
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextKeywordTitle());
    m_scrollView = new kit::ScrollView;
    m_scrollView->setBackgroundColor(Qt::transparent);
    m_scrollView->setShowsVerticalScrollIndicator(false);
    m_scrollView->setShowsHorizontalScrollIndicator(false);
    m_scrollView->setAlwaysBounceVertical(true);
    m_contentLabel = new kit::Label(keywordBreakableText(content));
    m_contentLabel->setNumberOfLines(0);
    kit::themeTextColor(m_contentLabel, GlobalPicker::themeTextKeywordBody());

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
    const auto& st = kKeywordSheet;
    m_titleLabel->setFont(keywordTitleFont());
    m_titleLabel->setNumberOfLines(keywordTitleMaxLines());
    m_contentLabel->setFont(appFont(scaledToWidth(st.bodyFont)));
    m_dismissButton->titleLabel()->setFont(appFont(scaledToWidth(st.buttonFont), kit::FontWeight::Medium));
    m_dismissButton->setContentEdgeInsets(kit::Insets{0, scaledToWidth(st.buttonPadding), 0, scaledToWidth(st.buttonPadding)});
    const double side = scaledToWidth(st.sideInset);
    m_dismissButton->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.bottom().equalToSuperview().offset(-(bottomSafeAreaInset() + scaledToWidth(st.buttonBottom)));
        make.height().equalTo(scaledToWidth(st.buttonHeight));
        make.centerX().equalToSuperview();
    });
    m_titleLabel->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(side);
        make.trailing().equalToSuperview().offset(-side);
        make.top().equalToSuperview().offset(scaledToWidth(st.titleTop));
    });
    m_scrollView->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(side);
        make.trailing().equalToSuperview().offset(-side);
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(scaledToWidth(st.bodyGap));
        make.bottom().equalTo(m_dismissButton->anchors().top()).offset(-scaledToWidth(st.bodyBottom));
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

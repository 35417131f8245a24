/*
 * Shows rules as an HTML page inside a centred card with a title tab, and a close button above the
 * card. setContent() stores the texts and loads the page; a later theme change goes through
 * reloadContent(), which builds the page again from the stored texts, so the caller need not pass
 * them twice. htmlDocument() is static and works from its arguments and the palette alone. Frames
 * are worked out anew in each layout pass, while the page's colours and font size are written into
 * the HTML and change only with a new load.
 */
#include "base/popup/BVRewardDescriptionView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/alert/BVAlertView.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/ScreenMetrics.h"
#include "base/web/BVWebDetailSupport.h"
#include "base/palette/BasePalette.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/theme/Theme.h"
#include "kit/web/WebView.h"
#include "rx/Rx.h"
#include "foundation/palette/BackdropColors.h"
#include "foundation/palette/FeatureColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

// Design lengths of the rules popup, scaled to the screen width where used.
struct RewardDescriptionStyle {
    double phoneSideMargins = 58;    // the card's width short of the screen's, both sides together
    double tabletSideMargins = 258;
    double cardHeight = 500;
    double closeSide = 24;
    double closeOffset = 5;          // the close button beyond the card's top and in from its trailing edge
    double titleFont = Design::bodyFont;
    double titlePadding = 22;        // on each side of the title in its tab
    double tabHeight = 37;
    double pageTop = 12;             // the rules' page under the tab
    double pageInset = 14;           // the page from the card's sides and bottom
    double pageFont = 13;
};
constexpr RewardDescriptionStyle kRewardDescription{};

// Unscaled: the corner radii of the card and of the title's tab.
constexpr double kRewardDescriptionCardRadius = 20;
constexpr double kRewardDescriptionTabRadius = 16;

} // namespace

BVRewardDescriptionView::BVRewardDescriptionView(QWidget* parent)
    : kit::View(parent), m_bgCoverView(new kit::View), m_closeButton(new kit::Button), m_titleView(new kit::View), m_titleLabel(new kit::Label),
      m_webView(new kit::WebView) {
    setBackgroundColor(GlobalPicker::backdropDeep());
    kit::themeBackgroundColor(m_bgCoverView, GlobalPicker::themeInviteCard());
    m_bgCoverView->setClipsToBounds(true);
    m_bgCoverView->setCornerRadius(kRewardDescriptionCardRadius);
    m_closeButton->setImage(kit::Image::named(QStringLiteral("active_close")));
    m_titleView->setBackgroundColor(GlobalPicker::inviteRulesTab());
    m_titleView->setCornerRadius(kRewardDescriptionTabRadius);
    // Only the bottom corners are rounded, because the tab sits flush with the card's top edge.
    m_titleView->setMaskedCorners(kit::BottomLeftCorner | kit::BottomRightCorner);
    m_titleLabel->setTextColor(GlobalPicker::textOnAccent());
    m_titleLabel->setTextAlignment(kit::TextAlignment::Center);
    m_titleView->addSubview(m_titleLabel);
    // Lets the card's themed background show through; the page's body is transparent for the same
    // reason.
    m_webView->setBackgroundColor(Qt::transparent);
    // A link in the rules never takes the popup's page away (https opens outside, a route in the app).
    m_webView->decideNavigation = [view = m_webView](const QUrl& url) { return BVWebDetail::followTappedLink(view, url); };
    m_reveal = new BVWebForegroundReveal(m_webView, true);
    QPointer<kit::WebView> web(m_webView);
    // Runs after every finished load, so a page rebuilt for a new theme gets the fix script too.
    // The weak pointer keeps the callback from touching a web view that is gone.
    m_webView->didFinishNavigation = [web] {
        if (web) web->evaluateJavaScript(BVWebDetail::webViewFixScript());
    };
    for (kit::View* v : std::initializer_list<kit::View*>{m_titleView, m_webView}) m_bgCoverView->addSubview(v);
    addSubview(m_bgCoverView);
    // Added to this view and not to the card: the button lies above the card's top edge, and the
    // card clips whatever is outside its bounds.
    addSubview(m_closeButton);
    rx::DisposeBag& bag = objectDisposeBag(this);
    m_closeButton->tap().subscribe([](const rx::Unit&) { BVAlertView::hideAlert(); }).disposed(bag);
    QPointer<BVRewardDescriptionView> weak(this);
    // The page's colours are plain text in its HTML, so a theme change needs a reload. The flag is
    // held by a shared pointer so that copies of the callback share one state and the non-mutable
    // lambda can still change it.
    kit::Theme::bind(this, QStringLiteral("rulesPage"), [weak, first = std::make_shared<bool>(true)](int) {
        // The first call is the binding's own; the page is loaded by setContent.
        if (std::exchange(*first, false) || !weak) return;
        weak->reloadContent();
    });
}

BVRewardDescriptionView::~BVRewardDescriptionView() = default;

// The texts are saved before the reload, which reads nothing but the members. Each call replaces
// all four, so an empty moreContent removes the further rules of an earlier call.
void BVRewardDescriptionView::setContent(const QString& title, const QString& content, const QString& moreTitle, const QString& moreContent) {
    m_titleLabel->setText(title);
    m_savedContent = content;
    m_savedMoreTitle = moreTitle;
    m_savedMoreContent = moreContent;
    reloadContent();
    // The tab's width follows the title's text, so a new title needs a new layout pass.
    setNeedsLayout();
}

// Each load gets a fresh nonce, and the theme and the screen scale are read at this moment.
void BVRewardDescriptionView::reloadContent() {
    m_webView->loadHTMLString(
        htmlDocument(m_savedContent, m_savedMoreTitle, m_savedMoreContent, kit::Theme::index(), scaledToWidth(kRewardDescription.pageFont), BVWebDetail::makeNonce()));
}

void BVRewardDescriptionView::showMore() {
    // Without further content the page has nothing to reveal, so no script is sent. A repeated
    // call changes nothing: the class is already removed and the button already hidden.
    if (!m_savedMoreContent.isEmpty()) m_webView->evaluateJavaScript(QStringLiteral("showMore()"));
}

QString BVRewardDescriptionView::htmlDocument(const QString& content, const QString& moreTitle, const QString& moreContent, int themeIndex,
                                              double fontSize, const QString& nonce) {
    // name() yields the #RRGGBB form, so any alpha in the palette colour is left out of the page.
    const QString text = GlobalPicker::themeTextPrimary().at(themeIndex).name().toUpper();
    // The button is filled with the page's text colour, so its label takes the text colour of the
    // opposite theme to stay readable: index 0 uses 1, and any other index uses 0.
    const QString buttonText = GlobalPicker::themeTextPrimary().at(themeIndex == 0 ? 1 : 0).name().toUpper();
    const QString hover = GlobalPicker::themeRulesButtonHover().at(themeIndex).name().toUpper();
    // 17 significant digits keep the exact double. A whole number gets a decimal part, so 13
    // becomes "13.0" while 13.5 stays "13.5"; a value in exponent form is left alone.
    QString size = QString::number(fontSize, 'g', 17);
    if (!size.contains(QLatin1Char('.')) && !size.contains(QLatin1Char('e'))) size += QStringLiteral(".0");
    // The five values go in with one arg() call, so a percent sign and digit inside one of them is
    // not taken for a further placeholder. In the CSS a percent sign followed by a digit would be
    // read as one; "100%;" is fine.
    QString page = QStringLiteral(
                       "<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"UTF-8\"><meta name=\"viewport\" content=\"width=device-width, "
                       "initial-scale=1.0, maximum-scale=1.0, user-scalable=no, viewport-fit=cover\">%5<title>Message Preview</title><style>"
                       "html, body { width: 100%; max-width: 100%; margin: 0; padding: 0; -webkit-text-size-adjust: 100%; }"
                       "*, *:before, *:after { box-sizing: border-box; }"
                       "body { overflow-x: hidden; font-family: \"PingFang SC\", \"PingFang SC-Regular\", sans-serif; background-color: transparent; color: %1; }"
                       "p { margin: 0; padding: 0; color: %1; font-family: \"PingFang SC\", \"PingFang SC-Regular\", sans-serif; font-weight: 400; font-size: %4px; }"
                       ".button-container { display: flex; justify-content: center; margin-top: 20px; }"
                       ".button { padding: 10px 40px; font-family: inherit; font-size: %4px; background-color: %1; color: %2; border: none; border-radius: 5px; cursor: pointer; text-decoration: none; }"
                       ".button:hover { background-color: %3; }"
                       ".hidden { display: none; }"
                       "</style></head><body><p class=\"title\">")
                       .arg(text, buttonText, hover, size, BVWebDetail::contentSecurityPolicyMeta(nonce));
    // The texts are appended after arg() has run, so a "%1" within the rules stays as written.
    page += content + QStringLiteral("<br>        ");
    // Without further content neither the span nor the button exists and moreTitle goes unused;
    // the script below therefore checks both elements before using them.
    if (!moreContent.isEmpty())
        page += QStringLiteral("<span id=\"additional-content\" class=\"hidden\">") + moreContent +
                QStringLiteral("</span><div class=\"button-container\"><button class=\"button\" id=\"more-button\" type=\"button\">") +
                moreTitle + QStringLiteral("</button></div>");
    // The button's handler is set by the script: the policy lets no inline handler run.
    page += QStringLiteral("</p><script nonce=\"%1\">function showMore() { var more = document.getElementById('additional-content');"
                           " if (more) more.classList.remove('hidden'); var button = document.getElementById('more-button');"
                           " if (button) button.style.display = 'none'; }"
                           " (function () { var button = document.getElementById('more-button');"
                           " if (button) button.addEventListener('click', showMore); })();</script></body></html>")
                .arg(BVWebDetail::escapeHTML(nonce));
    return page;
}

void BVRewardDescriptionView::layoutSubviews() {
    const QRectF b = bounds();
    const RewardDescriptionStyle& style = kRewardDescription;
    // The margins cover both sides: a 390 wide phone at scale 1 gives 390 - 58 = 332, centred with
    // 29 on each side. A view narrower than the margins gives width 0, not a negative one.
    const double cardWidth = std::max(0.0, b.width() - scaledToWidth(isIPad() ? style.tabletSideMargins : style.phoneSideMargins));
    const double cardHeight = scaledToWidth(style.cardHeight);
    const QRectF card((b.width() - cardWidth) / 2, (b.height() - cardHeight) / 2, cardWidth, cardHeight);
    m_bgCoverView->setFrame(card);
    const double close = scaledToWidth(style.closeSide);
    // Just above the card's trailing corner, the left one in a right-to-left language.
    const double closeX = isRightToLeft() ? card.left() + scaledToWidth(style.closeOffset) : card.right() - scaledToWidth(style.closeOffset) - close;
    // The button's bottom edge is 5 above the card. At scale 1, in a view 844 high, the card's top
    // is (844 - 500) / 2 = 172, so the button starts at 172 - 5 - 24 = 143.
    m_closeButton->setFrame({closeX, card.top() - scaledToWidth(style.closeOffset) - close, close, close});
    // Set before the next line measures the title, as the measured width depends on the font.
    m_titleLabel->setFont(appFont(scaledToWidth(style.titleFont), kit::FontWeight::Medium));
    // The tab hugs its title: text 100 wide gives 100 + 44 = 144 at scale 1, and a long title
    // stops at the card's width.
    const double titleWidth = std::min(cardWidth, m_titleLabel->intrinsicContentSize().width() + scaledToWidth(2 * style.titlePadding));
    const double tab = scaledToWidth(style.tabHeight);
    // From here on the frames are relative to their parents: the tab and the page to the card, the
    // label to the tab.
    m_titleView->setFrame({(cardWidth - titleWidth) / 2, 0, titleWidth, tab});
    // Takes the padding off again, so a tab of 144 leaves the label its 100; for a capped tab the
    // label gets less than the text's natural width.
    m_titleLabel->setFrame({scaledToWidth(style.titlePadding), 0, std::max(0.0, titleWidth - scaledToWidth(2 * style.titlePadding)), tab});
    // At scale 1, in a card of 332 by 500, the page starts at 14, 37 + 12 = 49 and measures 304 by
    // 437, which ends it 14 above the card's bottom.
    m_webView->setFrame({scaledToWidth(style.pageInset), tab + scaledToWidth(style.pageTop), std::max(0.0, cardWidth - scaledToWidth(2 * style.pageInset)),
                         std::max(0.0, cardHeight - tab - scaledToWidth(style.pageTop + style.pageInset))});
}

#include "moc_BVRewardDescriptionView.cpp"

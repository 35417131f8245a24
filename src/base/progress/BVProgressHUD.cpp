/*
 * Runs one shared overlay that shows either a timed toast or the blocking loading state. Each show
 * goes through present(), which cancels the running timer, sets up the content, places the overlay
 * in its host and fades it in. Loading is tracked by a static set of claims: turning a claim on
 * shows the overlay, and endLoading() runs when the last one goes. m_loadingOn outlasts a toast,
 * so toastEnded() can bring the loading state back, while m_showNow tells a fade-out under way
 * whether it may still remove the overlay.
 */
#include "base/progress/BVProgressHUD.h"

#include "base/text/AppFont.h"
#include "base/progress/BVHeldNoticeView.h"
#include "base/progress/BVProgressCustomView.h"
#include "base/progress/ToastPlacement.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/BVLanguageManager.h"
#include "base/palette/BasePalette.h"
#include "kit/text/Label.h"
#include "kit/anim/Animate.h"
#include "kit/anim/Clock.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Window.h"
#include "rx/Observable.h"
#include "foundation/palette/TextColors.h"

#include <QHash>
#include <QPointer>
#include <QTextBoundaryFinder>
#include <set>

namespace {

// Design lengths of the HUD's bezel, scaled to the screen width where used.
struct ProgressHUDStyle {
    double fontSize = 14;
    double margin = 10;                 // around the bezel's content; the text keeps four of it off the sides
    double minimumSide = 30;            // the smallest bezel, and the height of a message's
    double messageMinimumWidth = 60;
    double loadingMinimumSide = 50;
};
constexpr ProgressHUDStyle kProgressHUD{};

// Unscaled: the bezel's corners and the gap between the loading logo and its text.
constexpr double kBezelCornerRadius = 5;
constexpr double kLogoTextGap = 4;

// A host deletes its subviews along with itself, and the guarded pointer then reads null instead
// of dangling. hide(), isShowNow() and endLoading() read it directly, so they never create an
// overlay.
QPointer<BVProgressHUD>& sharedInstance() {
    static QPointer<BVProgressHUD> instance;
    return instance;
}

const QHash<QString, double>& readingRates() {
    static const QHash<QString, double> rates{
        {"en", 0.10}, {"pt-BR", 0.12}, {"es", 0.11}, {"ms", 0.10}, {"id", 0.10}, {"ko", 0.13}, {"th", 0.14},
        {"vi", 0.12}, {"de", 0.10}, {"fr", 0.11}, {"hi", 0.13}, {"ja", 0.14},
    };
    return rates;
}

// Counts grapheme clusters, not UTF-16 units: an "e" with a combining accent counts as one, and an
// empty text as zero.
int perceivedLength(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() != -1) ++count;
    return count;
}

constexpr double fadeSeconds = 0.3;

QString& pendingText() {
    static QString text;
    return text;
}

// The claims on the loading state that are on now.
std::set<std::uint64_t>& claimsOn() {
    static std::set<std::uint64_t> on;
    return on;
}

} // namespace

double BVProgressHUD::readingRate(const QString& code) { return readingRates().value(code, 0.18); }

// In English "Saved" stays 0.5 + 5 × 0.10 = 1.0 s; 20 characters in a language not in the table
// come to 4.1 s and are cut to 4.
double BVProgressHUD::toastDuration(const QString& text, const QString& code) {
    return std::min(0.5 + perceivedLength(text) * readingRate(code), 4.0);
}

BVProgressHUD* BVProgressHUD::shared() {
    QPointer<BVProgressHUD>& instance = sharedInstance();
    if (!instance) instance = new BVProgressHUD;
    return instance;
}

BVProgressHUD::BVProgressHUD() : m_bezel(new kit::View), m_label(new kit::Label) {
    setObjectName(QStringLiteral("BVProgressHUD"));
    addSubview(m_bezel);
    m_bezel->setCornerRadius(kBezelCornerRadius);
    m_bezel->addSubview(m_label);
    // A message may echo anything the server sent: a few lines show, the rest ends in an ellipsis.
    m_label->setNumberOfLines(maxLines);
    m_label->setLineBreakMode(kit::LineBreakMode::TruncateTail);
    m_label->setTextAlignment(kit::TextAlignment::Center);
}

// The timer's callback holds a bare this, so it must not fire once the overlay is gone.
BVProgressHUD::~BVProgressHUD() { m_hideTimer.dispose(); }

void BVProgressHUD::show(unsigned style, const QString& text, kit::View* in) {
    shared()->present(style, text, in ? in : currentKeyWindow());
}

void BVProgressHUD::showLoading(const QString& text) { show(Loading, text); }

// Nothing made yet, nothing to hide: hiding makes no HUD. Every claim is forgotten (a claim that
// ends later changes nothing).
void BVProgressHUD::hide() {
    claimsOn().clear();
    BVHeldNoticeView::dismissAll();
    BVProgressHUD* hud = sharedInstance();
    if (!hud) return;
    hud->m_loadingOn = false;
    hud->m_showNow = false;
    hud->m_hideTimer.dispose();
    hud->fadeOut();
}

bool BVProgressHUD::isShowNow() {
    const BVProgressHUD* hud = sharedInstance();
    return hud && hud->m_showNow;
}

QString BVProgressHUD::pendingLoadingText() { return pendingText(); }
void BVProgressHUD::setPendingLoadingText(const QString& text) { pendingText() = text; }

// Ids only grow, so a claim that hide() has forgotten does not share its id with a later one.
BVProgressHUD::LoadingClaim::LoadingClaim() {
    static std::uint64_t last = 0;
    m_id = ++last;
}

BVProgressHUD::LoadingClaim::~LoadingClaim() { set(false); }

void BVProgressHUD::LoadingClaim::set(bool on) {
    // Only a change acts, so a stream that repeats true claims once.
    if (on != m_on) {
        m_on = on;
        if (on) claim(m_id);
        else unclaim(m_id);
    }
    // Emptied after claim() has read it, and also when nothing changed, so an old text does not
    // reach a later claim.
    pendingText().clear();
}

void BVProgressHUD::claim(std::uint64_t id) {
    claimsOn().insert(id);
    showLoading(pendingText());
}

void BVProgressHUD::unclaim(std::uint64_t id) {
    // erase() gives 0 for an id that hide() has already cleared, so a late release cannot take
    // down what has been shown since.
    if (claimsOn().erase(id) && claimsOn().empty()) endLoading();
}

// The last claim ended: the loading state goes; a toast showing now stays for the rest of its
// time.
void BVProgressHUD::endLoading() {
    BVProgressHUD* hud = sharedInstance();
    if (!hud) return;
    hud->m_loadingOn = false;
    // The toast's timer keeps running, and with m_loadingOn now false toastEnded() will fade the
    // overlay out. Touches pass through from here on, as nothing blocks any more.
    if (hud->m_showNow && hud->m_style < Loading) {
        hud->setUserInteractionEnabled(false);
        return;
    }
    hud->m_showNow = false;
    hud->m_hideTimer.dispose();
    hud->fadeOut();
}

int BVProgressHUD::loadingClaims() { return int(claimsOn().size()); }

rx::Disposable BVProgressHUD::loadingBinder(const rx::Observable<bool>& loading, const QString& text) {
    // The callbacks and the returned handle share one claim, so it lives as long as any of them
    // needs it.
    auto held = std::make_shared<LoadingClaim>();
    const rx::Disposable subscription = loading.subscribe(
        [held, text](bool on) {
            if (on && !text.isEmpty()) pendingText() = text;
            held->set(on);
        },
        [held](const rx::Error&) { held->set(false); }, [held] { held->set(false); });
    return rx::Disposable::create([subscription, held] {
        // The stream is cut first, so that no further value can turn the claim on again after its
        // release.
        subscription.dispose();
        held->set(false);
    });
}

QString BVProgressHUD::text() const { return m_label->text(); }

void BVProgressHUD::present(unsigned style, const QString& text, kit::View* host) {
    // The previous toast's timer would otherwise end the new content early.
    m_hideTimer.dispose();
    m_style = std::min(style, unsigned(Loading));
    m_showNow = true;
    m_bezel->setBackgroundColor(GlobalPicker::themeBackgroundHUD().current());
    m_label->setFont(appFont(scaledToWidth(kProgressHUD.fontSize), kit::FontWeight::Semibold));
    // Margin and smallest size start from the toast's values; the configure calls below may
    // replace them, and place() lays out with the result, so the order matters.
    m_margin = scaledToWidth(kProgressHUD.margin);
    m_minSize = QSizeF(scaledToWidth(kProgressHUD.minimumSide), scaledToWidth(kProgressHUD.minimumSide));
    if (m_style == Loading) configureLoading(text);
    else configureToast(m_style, text);
    place(host);
    fadeIn();
}

void BVProgressHUD::configureToast(unsigned style, const QString& text) {
    m_label->setTextColor(GlobalPicker::textOnAccent());
    m_label->setText(text);
    // layoutSubviews() also takes a missing custom view as the sign of a text toast.
    setCustomView(nullptr);
    if (style == Message) m_minSize = QSizeF(scaledToWidth(kProgressHUD.messageMinimumWidth), scaledToWidth(kProgressHUD.minimumSide));
    // A request still running keeps its screen blocked under the toast.
    setUserInteractionEnabled(m_loadingOn);
    const double seconds = toastDuration(text, BVLanguageManager::shared().currentLanguage());
    m_hideTimer = kit::Clock::scheduler()->scheduleAfter(std::chrono::milliseconds(qRound64(seconds * 1000)),
                                                        [this] { toastEnded(); });
}

void BVProgressHUD::configureLoading(const QString& text) {
    m_loadingOn = true;
    // Kept for toastEnded(), which passes it back in here after a toast has covered the loading
    // state.
    m_loadingText = text;
    m_label->setTextColor(GlobalPicker::themeTextPrimary().current());
    m_label->setText(text);
    m_minSize = QSizeF(scaledToWidth(kProgressHUD.loadingMinimumSide), scaledToWidth(kProgressHUD.loadingMinimumSide));
    // The logo tile brings its own background, so the bezel around it is clear and has no margin.
    m_bezel->setBackgroundColor(Qt::transparent);
    m_margin = 0;
    setCustomView(new BVProgressCustomView);
    setUserInteractionEnabled(true);
}

void BVProgressHUD::toastEnded() {
    // The overlay is already in its host and visible, so the content is swapped on the spot
    // without going through present().
    if (m_loadingOn) {
        m_style = Loading;
        configureLoading(m_loadingText);
        setNeedsLayout();
        return;
    }
    m_showNow = false;
    fadeOut();
}

void BVProgressHUD::setCustomView(kit::View* view) {
    if (m_customView) {
        m_customView->removeFromSuperview();
        m_customView->deleteLater();
    }
    m_customView = view;
    if (view) m_bezel->addSubview(view);
    setNeedsLayout();
}

void BVProgressHUD::place(kit::View* host) {
    if (!host) return;
    if (superview() != host) {
        host->addSubview(this);
    } else {
        host->bringSubviewToFront(this);
    }
    // Earlier constraints may refer to a former host, so they are replaced rather than added to.
    remakeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
    setFrame(host->bounds());
    setNeedsLayout();
    layoutIfNeeded();
}

void BVProgressHUD::fadeIn() {
    kit::animate(fadeSeconds, [this] { setAlpha(1); });
}

void BVProgressHUD::fadeOut() {
    if (!superview()) return;
    kit::animate(fadeSeconds, [this] { setAlpha(0); }, [this](bool finished) {
        // A show during the fade sets m_showNow again, and the overlay must then stay. For the
        // same reason the flag has to be cleared before fadeOut() is called, or the overlay would
        // remain in its host at alpha 0.
        if (finished && !m_showNow) removeFromSuperview();
    });
}

void BVProgressHUD::layoutSubviews() {
    const QSizeF area = bounds().size();
    // The loading state has a margin of 0, so the design margin is the least that counts here: at
    // scale 1 an area 390 wide leaves 350 for the text.
    const double maxText = std::max(0.0, area.width() - 4 * std::max(m_margin, scaledToWidth(kProgressHUD.margin)));
    QSizeF textSize = m_label->text().isEmpty() ? QSizeF(0, 0) : m_label->sizeThatFits(QSizeF(maxText, 1e6));
    textSize.setWidth(std::min(textSize.width(), maxText));
    const QSizeF custom = m_customView ? m_customView->intrinsicContentSize() : QSizeF(0, 0);
    const double gap = m_customView && !textSize.isEmpty() ? kLogoTextGap : 0;
    const double contentW = std::max(custom.width(), textSize.width());
    const double contentH = custom.height() + gap + textSize.height();
    const QSizeF bezel(std::max(contentW + 2 * m_margin, m_minSize.width()),
                       std::max(contentH + 2 * m_margin, m_minSize.height()));
    const QRectF centred(QPointF((area.width() - bezel.width()) / 2, (area.height() - bezel.height()) / 2), bezel);
    // A text toast keeps clear of a failure view's message; the loading overlay stays centred.
    m_bezel->setFrame(m_customView ? centred : ToastPlacement::place(this, centred));
    // With a 50 by 50 logo and a 60 by 17 text in the loading state, the content is 50 + 4 + 17 =
    // 71 high and the bezel 60 by 71, so y starts at 0, the logo sits 5 from the left and the text
    // starts at 54.
    double y = (bezel.height() - contentH) / 2;
    if (m_customView) {
        m_customView->setFrame(QRectF(QPointF((bezel.width() - custom.width()) / 2, y), custom));
        y += custom.height() + gap;
    }
    m_label->setFrame(QRectF(QPointF((bezel.width() - textSize.width()) / 2, y), textSize));
}

#include "moc_BVProgressHUD.cpp"

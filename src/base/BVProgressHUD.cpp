#include "base/BVProgressHUD.h"

#include "base/AppFont.h"
#include "base/BVProgressCustemView.h"
#include "base/ScreenMetrics.h"
#include "foundation/BVLanguageManager.h"
#include "kit/Label.h"
#include "kit/anim/Animate.h"
#include "kit/anim/Clock.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "kit/window/Window.h"

#include <QHash>
#include <QPointer>
#include <QTextBoundaryFinder>

namespace {

const QHash<QString, double>& readingRates() {
    static const QHash<QString, double> rates{
        {"en", 0.10}, {"pt-BR", 0.12}, {"es", 0.11}, {"ms", 0.10}, {"id", 0.10}, {"ko", 0.13}, {"th", 0.14},
        {"vi", 0.12}, {"de", 0.10}, {"fr", 0.11}, {"hi", 0.13}, {"ja", 0.14},
    };
    return rates;
}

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

} // namespace

double BVProgressHUD::readingRate(const QString& code) { return readingRates().value(code, 0.18); }

double BVProgressHUD::toastDuration(const QString& text, const QString& code) {
    return std::min(0.5 + perceivedLength(text) * readingRate(code), 4.0);
}

BVProgressHUD* BVProgressHUD::shared() {
    static QPointer<BVProgressHUD> instance;
    if (!instance) instance = new BVProgressHUD;
    return instance;
}

BVProgressHUD::BVProgressHUD() : bezel_(new kit::View), label_(new kit::Label) {
    setObjectName(QStringLiteral("BVProgressHUD"));
    addSubview(bezel_);
    bezel_->setCornerRadius(5);
    bezel_->addSubview(label_);
    label_->setNumberOfLines(0);
    label_->setTextAlignment(kit::TextAlignment::Center);
}

BVProgressHUD::~BVProgressHUD() { hideTimer_.dispose(); }

void BVProgressHUD::show(unsigned style, const QString& text, kit::View* in) {
    shared()->present(style, text, in ? in : currentKeyWindow());
}

void BVProgressHUD::showLoading(const QString& text) { show(Loading, text); }

void BVProgressHUD::hide() {
    BVProgressHUD* hud = shared();
    hud->showNow_ = false;
    hud->loadingOn_ = false;
    hud->hideTimer_.dispose();
    hud->fadeOut();
}

bool BVProgressHUD::isShowNow() { return shared()->showNow_; }

QString BVProgressHUD::pendingLoadingText() { return pendingText(); }
void BVProgressHUD::setPendingLoadingText(const QString& text) { pendingText() = text; }

void BVProgressHUD::loadingBinder(bool loading) {
    if (loading) showLoading(pendingText());
    else hide();
    pendingText().clear();
}

QString BVProgressHUD::text() const { return label_->text(); }

void BVProgressHUD::present(unsigned style, const QString& text, kit::View* host) {
    hideTimer_.dispose();
    style_ = std::min(style, unsigned(Loading));
    showNow_ = true;
    const bool dark = kit::Theme::index() == 0;
    bezel_->setBackgroundColor(dark ? rgbColor(71, 83, 97) : rgbColor(69, 74, 86));
    label_->setFont(appFont(scaledToWidth(14), kit::FontWeight::Semibold));
    margin_ = scaledToWidth(10);
    minSize_ = QSizeF(scaledToWidth(30), scaledToWidth(30));
    if (style_ == Loading) configureLoading(text);
    else configureToast(style_, text);
    place(host);
    fadeIn();
}

void BVProgressHUD::configureToast(unsigned style, const QString& text) {
    label_->setTextColor(Qt::white);
    label_->setText(text);
    setCustomView(nullptr);
    if (style == Message) minSize_ = QSizeF(scaledToWidth(60), scaledToWidth(30));
    // A request still running keeps its screen blocked under the toast.
    setUserInteractionEnabled(loadingOn_);
    const double seconds = toastDuration(text, BVLanguageManager::shared().currentLanguage());
    hideTimer_ = kit::Clock::scheduler()->scheduleAfter(std::chrono::milliseconds(qRound64(seconds * 1000)),
                                                        [this] { toastEnded(); });
}

void BVProgressHUD::configureLoading(const QString& text) {
    loadingOn_ = true;
    loadingText_ = text;
    label_->setTextColor(kit::Theme::index() == 0 ? QColor(Qt::white) : rgbColor(51, 51, 51));
    label_->setText(text);
    minSize_ = QSizeF(scaledToWidth(50), scaledToWidth(50));
    bezel_->setBackgroundColor(Qt::transparent);
    margin_ = 0;
    setCustomView(new BVProgressCustemView);
    setUserInteractionEnabled(true);
}

void BVProgressHUD::toastEnded() {
    if (loadingOn_) {
        style_ = Loading;
        configureLoading(loadingText_);
        setNeedsLayout();
        return;
    }
    showNow_ = false;
    fadeOut();
}

void BVProgressHUD::setCustomView(kit::View* view) {
    if (customView_) {
        customView_->removeFromSuperview();
        customView_->deleteLater();
    }
    customView_ = view;
    if (view) bezel_->addSubview(view);
    setNeedsLayout();
}

void BVProgressHUD::place(kit::View* host) {
    if (!host) return;
    if (superview() != host) {
        host->addSubview(this);
    } else {
        host->bringSubviewToFront(this);
    }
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
        if (finished && !showNow_) removeFromSuperview();
    });
}

void BVProgressHUD::layoutSubviews() {
    const QSizeF area = bounds().size();
    const double maxText = std::max(0.0, area.width() - 4 * std::max(margin_, scaledToWidth(10)));
    QSizeF textSize = label_->text().isEmpty() ? QSizeF() : label_->sizeThatFits(QSizeF(maxText, 1e6));
    textSize.setWidth(std::min(textSize.width(), maxText));
    const QSizeF custom = customView_ ? customView_->intrinsicContentSize() : QSizeF();
    const double gap = customView_ && !textSize.isEmpty() ? 4 : 0;
    const double contentW = std::max(custom.width(), textSize.width());
    const double contentH = custom.height() + gap + textSize.height();
    const QSizeF bezel(std::max(contentW + 2 * margin_, minSize_.width()),
                       std::max(contentH + 2 * margin_, minSize_.height()));
    bezel_->setFrame(QRectF(QPointF((area.width() - bezel.width()) / 2, (area.height() - bezel.height()) / 2), bezel));
    double y = (bezel.height() - contentH) / 2;
    if (customView_) {
        customView_->setFrame(QRectF(QPointF((bezel.width() - custom.width()) / 2, y), custom));
        y += custom.height() + gap;
    }
    label_->setFrame(QRectF(QPointF((bezel.width() - textSize.width()) / 2, y), textSize));
}

#include "account/login/BVCountryIndexBar.h"

#include "account/login/BVLoginForm.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/BVLanguageManager.h"
#include "kit/anim/Animate.h"
#include "kit/text/Label.h"
#include "kit/gesture/Gestures.h"
#include "kit/theme/Theme.h"
#include "sys/Haptics.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QLocale>
#include <QPointer>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

// Design lengths of the index bar and its bubble, scaled to the screen width where used.
struct CountryIndexStyle {
    double sectionHeight = 16;       // a letter's row, and its width
    double bubbleFont = Design::subtitleFont;
    double letterFont = 10;
    double letterInset = 7;          // a letter from the bar's left edge
    double bubbleSide = 45;
    double bubbleLeftToRightX = -60; // the bubble left of the bar, its tip towards it
    double bubbleRightToLeftX = 40;  // right of the bar in a right-to-left language
};
constexpr CountryIndexStyle kCountryIndex;

// The bubble fades out over this once the finger lifts.
constexpr double kBubbleFadeSeconds = 0.2;

} // namespace

namespace {

// The writing direction of the interface language, not the system's.
bool indexBarRightToLeft() {
    return QLocale(BVLanguageManager::shared().currentLanguage()).textDirection() == Qt::RightToLeft;
}

} // namespace

BVIndexBubbleView::BVIndexBubbleView(bool rightToLeft, QWidget* parent)
    : kit::View(parent), m_label(new kit::Label), m_rightToLeft(rightToLeft) {
    addSubview(m_label);
    m_label->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_label, GlobalPicker::themeTextPrimary());
}

void BVIndexBubbleView::setIndex(const QString& index) { m_label->setText(index); }
QString BVIndexBubbleView::index() const { return m_label->text(); }

namespace {

// A line from the path's current point towards `corner`, then an arc of radius `r` that leaves it
// tangent to both that line and the line from `corner` to `towards`: a rounded corner.
void addTangentArc(QPainterPath& path, QPointF corner, QPointF towards, double r) {
    const QPointF from = path.currentPosition();
    const auto unit = [](QPointF v) { return v / std::hypot(v.x(), v.y()); };
    const QPointF u = unit(from - corner), v = unit(towards - corner);
    const double half = std::acos(std::clamp(u.x() * v.x() + u.y() * v.y(), -1.0, 1.0)) / 2;
    if (half <= 0 || half >= M_PI / 2) {  // no corner to round
        path.lineTo(corner);
        return;
    }
    const double reach = r / std::tan(half);
    const QPointF start = corner + u * reach, end = corner + v * reach;
    const QPointF centre = corner + unit(u + v) * (r / std::sin(half));
    // Qt's angles run counter-clockwise with y upwards.
    const auto angle = [&](QPointF p) { return std::atan2(-(p.y() - centre.y()), p.x() - centre.x()) * 180 / M_PI; };
    double sweep = angle(end) - angle(start);
    while (sweep > 180) sweep -= 360;
    while (sweep <= -180) sweep += 360;
    path.lineTo(start);
    path.arcTo(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), angle(start), sweep);
}

} // namespace

QPainterPath BVIndexBubbleView::shape(QSizeF size, bool rightToLeft) {
    const double w = size.width();
    const double h = size.height();
    const double r = std::hypot(w / 4, h / 4);
    // Drawn tip right; a right-to-left bubble is the mirror image, tip left.
    const auto at = [&](double x, double y) { return QPointF(rightToLeft ? w - x : x, y); };
    QPainterPath path;
    path.moveTo(at(3 * w / 4, h / 4));
    path.lineTo(at(w, h / 2));
    path.lineTo(at(3 * w / 4, 3 * h / 4));
    addTangentArc(path, at(w / 2, h), at(w / 4, 3 * h / 4), r);
    addTangentArc(path, at(0, h / 2), at(w / 4, h / 4), r);
    addTangentArc(path, at(w / 2, 0), at(3 * w / 4, h / 4), r);
    path.closeSubpath();
    return path;
}

void BVIndexBubbleView::layoutSubviews() {
    m_label->setFont(appFont(scaledToWidth(kCountryIndex.bubbleFont), kit::FontWeight::Bold));
    const double h = bounds().height();
    m_label->setFrame({0, 0, h, h});
}

void BVIndexBubbleView::draw(QPainter& painter, const QRectF& rect) {
    kit::View::draw(painter, rect);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape(bounds().size(), m_rightToLeft), GlobalPicker::themeBackgroundInset().current());
}

BVCountryIndexBar::BVCountryIndexBar(QWidget* parent) : kit::View(parent), m_sectionHeight(scaledToWidth(kCountryIndex.sectionHeight)) {
    auto* press = new kit::LongPressGestureRecognizer(this);
    press->minimumPressDuration = 0;
    press->allowableMovement = 10000;
    press->addAction([this](kit::GestureRecognizer* g) {
        using S = kit::GestureRecognizer::State;
        const double y = g->location(this).y();
        switch (g->state()) {
        case S::Began: touchBegan(y); break;
        case S::Changed: touchMoved(y); break;
        case S::Ended:
        case S::Cancelled:
        case S::Failed: touchEnded(); break;
        default: break;
        }
    });
    addGestureRecognizer(press);
}

void BVCountryIndexBar::setIndexes(const QStringList& titles) {
    if (m_onTouch) return;
    qDeleteAll(m_labels);
    m_labels.clear();
    delete m_bubble;
    m_preIndex = -1;
    const bool rtl = indexBarRightToLeft();
    m_bubble = new BVIndexBubbleView(rtl);
    const auto& st = kCountryIndex;
    const double side = scaledToWidth(st.bubbleSide);
    m_bubbleFrame = {scaledToWidth(rtl ? st.bubbleRightToLeftX : st.bubbleLeftToRightX), 0, side, side};
    m_bubble->setAlpha(0);
    placeBubble();
    for (int i = 0; i < titles.size(); ++i) {
        QString text = titles.at(i).toUpper();
        text.remove(QChar(0x756B));  // "畫", the stroke-count suffix of a traditional Chinese index
        auto* label = new kit::Label(text);
        label->setTextAlignment(kit::TextAlignment::Center);
        label->setFont(appFont(scaledToWidth(st.letterFont), kit::FontWeight::Medium));
        kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
        label->setFrame({scaledToWidth(st.letterInset), m_sectionHeight * i, m_sectionHeight, m_sectionHeight});
        label->setCornerRadius(m_sectionHeight / 2);
        label->setClipsToBounds(true);
        addSubview(label);
        m_labels.append(label);
    }
    if (!titles.isEmpty()) selectIndex(0);
}

BVCountryIndexBar::~BVCountryIndexBar() { delete m_bubble; }

// A new frame of the bar moves the bubble with it; it changes hosts only outside a layout pass.
void BVCountryIndexBar::layoutSubviews() {
    kit::View::layoutSubviews();
    if (m_bubble) m_bubble->setFrame(m_bubble->superview() == this ? m_bubbleFrame : convertRect(m_bubbleFrame, m_bubble->superview()));
}

// A view draws nothing outside its own bounds, so the bubble beside the bar lives in the bar's
// superview, over its other views, at the place the bar's coordinates give it.
void BVCountryIndexBar::placeBubble() {
    if (!m_bubble) return;
    kit::View* host = superview() ? superview() : this;
    if (m_bubble->superview() != host || (host != this && host->subviews().back() != m_bubble)) host->addSubview(m_bubble);
    m_bubble->setFrame(host == this ? m_bubbleFrame : convertRect(m_bubbleFrame, host));
}

void BVCountryIndexBar::selectIndex(int index) {
    if (index < 0 || index >= m_labels.size()) return;
    m_preIndex = index;
}

QStringList BVCountryIndexBar::letters() const {
    QStringList out;
    for (const kit::Label* l : m_labels) out.append(l->text());
    return out;
}

void BVCountryIndexBar::touchBegan(double y) {
    m_onTouch = true;
    placeBubble();
    if (m_bubble && !hideDetailView) m_bubble->setAlpha(1);
    updateSelection(y);
}

void BVCountryIndexBar::touchMoved(double y) { updateSelection(y); }

void BVCountryIndexBar::touchEnded() {
    m_onTouch = false;
    QPointer<BVIndexBubbleView> bubble(m_bubble);
    if (bubble) kit::animate(kBubbleFadeSeconds, [bubble] { if (bubble) bubble->setAlpha(0); });
}

void BVCountryIndexBar::updateSelection(double y) {
    if (m_labels.isEmpty() || m_sectionHeight <= 0) return;
    const double clamped = std::clamp(y, 0.0, std::max(0.0, bounds().height() - 0.0001));
    const int index = std::clamp(int(clamped / m_sectionHeight), 0, int(m_labels.size()) - 1);
    if (index == m_preIndex) return;
    m_preIndex = index;
    if (m_bubble) {
        m_bubbleFrame.moveTop(m_sectionHeight * index + m_sectionHeight / 2 - m_bubbleFrame.height() / 2);
        placeBubble();
        m_bubble->setIndex(m_labels.at(index)->text());
    }
    sys::Haptics::play(sys::Haptics::Kind::ImpactMedium);
    if (didSelectIndex) didSelectIndex(index, m_labels.at(index)->text());
}

#include "moc_BVCountryIndexBar.cpp"

#include "base/progress/BVHeldNoticeView.h"

#include "base/display/DesignValues.h"
#include "base/display/ScreenMetrics.h"
#include "base/palette/BasePalette.h"
#include "base/progress/BVProgressHUD.h"
#include "base/text/AppFont.h"
#include "foundation/palette/TextColors.h"
#include "kit/controller/ViewController.h"
#include "kit/controller/Window.h"
#include "kit/gesture/Gestures.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/text/Label.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"

#include <QList>
#include <QPointer>

namespace {

// Design lengths of the held notice, scaled to the screen width where used.
struct HeldNoticeStyle {
    double fontSize = 14;
    double hintFontSize = Design::captionFont;
    double margin = 10;      // around the text; the notice keeps two of it off the screen's sides
    double hintGap = 6;      // between the text and the line that says how it closes
    double minimumWidth = 60;
};
constexpr HeldNoticeStyle kHeldNotice{};

// Unscaled: the notice's corners, as the toast's bezel.
constexpr double kHeldNoticeCornerRadius = 5;
constexpr int kHeldNoticeMaxLines = 5;

QList<QPointer<BVHeldNoticeView>>& standingNotices() {
    static QList<QPointer<BVHeldNoticeView>> notices;
    return notices;
}

} // namespace

BVHeldNoticeView::BVHeldNoticeView() : m_label(new kit::Label), m_hint(new kit::Label) {
    setObjectName(QStringLiteral("BVHeldNoticeView"));
    setCornerRadius(kHeldNoticeCornerRadius);
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundHUD());
    for (kit::Label* label : {m_label, m_hint}) {
        label->setTextAlignment(kit::TextAlignment::Center);
        label->setTextColor(GlobalPicker::textOnAccent());
        addSubview(label);
    }
    m_label->setNumberOfLines(kHeldNoticeMaxLines);
    m_label->setLineBreakMode(kit::LineBreakMode::TruncateTail);
    m_label->setFont(appFont(scaledToWidth(kHeldNotice.fontSize), kit::FontWeight::Semibold));
    m_hint->setNumberOfLines(2);
    m_hint->setFont(appFont(scaledToWidth(kHeldNotice.hintFontSize)));
    m_hint->setText(sys::localized(QStringLiteral("轻触关闭")));
    auto* tap = new kit::TapGestureRecognizer(this);
    tap->addAction([this](kit::GestureRecognizer*) { dismiss(); });
    addGestureRecognizer(tap);
}

namespace {

// A popup laid on the whole window over the screens (a coupon, an announcement) is what the user
// has in front: the topmost one shown, unless a screen presented later covers it too; null without
// one. A banner or a panel over part of the window does not count.
kit::View* popupOnTop(kit::Window* window) {
    kit::View* top = nullptr;
    for (kit::View* v : window->subviews()) {
        if (v == window->contentView() || v->isHidden() || v->property("kitOverlay").toBool() || qobject_cast<BVProgressHUD*>(v)
            || qobject_cast<BVHeldNoticeView*>(v) || !v->geometry().contains(window->rect()))
            continue;
        top = v->property(kit::Window::fillsWindowProperty).toBool() ? nullptr : v;
    }
    return top;
}

} // namespace

BVHeldNoticeView* BVHeldNoticeView::show(const QString& text) {
    kit::Window* window = currentKeyWindow();
    if (!window) return nullptr;
    if (kit::View* popup = popupOnTop(window)) return show(text, popup);
    kit::ViewController* screen = kit::topViewController(window->rootViewController());
    return show(text, screen && screen->isViewLoaded() ? screen->view() : window->rootView());
}

BVHeldNoticeView* BVHeldNoticeView::show(const QString& text, kit::View* screenView) {
    if (!screenView) return nullptr;
    BVHeldNoticeView* notice = nullptr;
    for (kit::View* child : screenView->subviews())
        if (auto* standing = qobject_cast<BVHeldNoticeView*>(child)) notice = standing;
    if (!notice) {
        notice = new BVHeldNoticeView;
        screenView->addSubview(notice);
        notice->makeConstraints([](kit::ConstraintMaker& make) { make.center().equalToSuperview(); });
    }
    standingNotices().removeAll(notice);
    standingNotices().append(notice);
    notice->m_label->setText(text);
    screenView->bringSubviewToFront(notice);
    notice->invalidateIntrinsicContentSize();
    screenView->setNeedsLayout();
    screenView->layoutIfNeeded();
    return notice;
}

BVHeldNoticeView* BVHeldNoticeView::current() {
    QList<QPointer<BVHeldNoticeView>>& notices = standingNotices();
    notices.removeAll(nullptr);
    return notices.isEmpty() ? nullptr : notices.last().data();
}

void BVHeldNoticeView::dismissAll() {
    const QList<QPointer<BVHeldNoticeView>> notices = std::exchange(standingNotices(), {});
    for (const QPointer<BVHeldNoticeView>& notice : notices)
        if (notice) notice->dismiss();
}

QString BVHeldNoticeView::text() const { return m_label->text(); }

void BVHeldNoticeView::dismiss() {
    standingNotices().removeAll(this);
    setHidden(true);
    removeFromSuperview();
    deleteLater();
}

// The text's room: the screen's width less two margins on each side of the notice and inside it.
QSizeF BVHeldNoticeView::textArea() const {
    const double margin = scaledToWidth(kHeldNotice.margin);
    const double width = superview() ? superview()->bounds().width() : screenWidth();
    return QSizeF(std::max(0.0, width - 4 * margin), 1e6);
}

QSizeF BVHeldNoticeView::intrinsicContentSize() const {
    const double margin = scaledToWidth(kHeldNotice.margin);
    const QSizeF area = textArea();
    const QSizeF text = m_label->sizeThatFits(area);
    const QSizeF hint = m_hint->sizeThatFits(area);
    const double width = std::max({std::min(std::max(text.width(), hint.width()), area.width()) + 2 * margin,
                                   scaledToWidth(kHeldNotice.minimumWidth)});
    return QSizeF(width, text.height() + scaledToWidth(kHeldNotice.hintGap) + hint.height() + 2 * margin);
}

void BVHeldNoticeView::layoutSubviews() {
    const double margin = scaledToWidth(kHeldNotice.margin);
    const double inner = std::max(0.0, bounds().width() - 2 * margin);
    const double textHeight = m_label->sizeThatFits(QSizeF(inner, 1e6)).height();
    const double hintHeight = m_hint->sizeThatFits(QSizeF(inner, 1e6)).height();
    m_label->setFrame(QRectF(margin, margin, inner, textHeight));
    m_hint->setFrame(QRectF(margin, margin + textHeight + scaledToWidth(kHeldNotice.hintGap), inner, hintHeight));
}

#include "moc_BVHeldNoticeView.cpp"

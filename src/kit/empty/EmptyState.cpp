#include "kit/empty/EmptyState.h"

#include "kit/Label.h"
#include "kit/anim/Animate.h"
#include "kit/gesture/Gestures.h"
#include "kit/image/ImageView.h"
#include "kit/list/TableView.h"
#include "kit/scroll/ScrollView.h"

#include <QEvent>

namespace kit {

namespace {

constexpr double sideMargin = 16;

int tableRows(TableView* table) {
    int rows = 0;
    for (int s = 0; s < table->numberOfSections(); ++s) rows += table->numberOfRows(s);
    return rows;
}

} // namespace

EmptyState* EmptyState::of(ScrollView* list) {
    if (!list) return nullptr;
    if (auto* existing = list->findChild<EmptyState*>(QString(), Qt::FindDirectChildrenOnly)) return existing;
    return new EmptyState(list);
}

EmptyState::EmptyState(ScrollView* list)
    : QObject(list), list_(list), view_(new View), content_(new View), imageView_(new ImageView),
      titleLabel_(new Label) {
    if (auto* table = qobject_cast<TableView*>(list)) count_ = [table] { return tableRows(table); };
    view_->setObjectName(QStringLiteral("EmptyState"));
    view_->setHidden(true);
    view_->addSubview(content_);
    content_->addSubview(imageView_);
    content_->addSubview(titleLabel_);
    content_->setUserInteractionEnabled(false);
    titleLabel_->setNumberOfLines(0);
    titleLabel_->setTextAlignment(TextAlignment::Center);
    auto* tap = new TapGestureRecognizer;
    tap->addAction([this](GestureRecognizer*) {
        if (shown_ && delegate_) delegate_->emptyStateTapped(list_, view_);
    });
    view_->addGestureRecognizer(tap);
    list_->addObserver(this);
    list_->installEventFilter(this);
}

// Only the list deletes its empty state, as its child, after its own parts are gone: the list is
// not touched here. A view out of the list is not the list's to delete.
EmptyState::~EmptyState() {
    if (view_ && !view_->parentWidget()) delete view_.data();
}

void EmptyState::setSource(EmptyStateSource* source) { source_ = source; }
void EmptyState::setDelegate(EmptyStateDelegate* delegate) { delegate_ = delegate; }
void EmptyState::setItemCount(std::function<int()> count) { count_ = std::move(count); }
int EmptyState::itemCount() const { return count_ ? count_() : 0; }
bool EmptyState::isShown() const { return shown_; }

void EmptyState::reload() {
    // Showing a custom view can change the content size, which asks again.
    if (reloading_) return;
    reloading_ = true;
    const bool wanted = (source_ || delegate_) && itemCount() == 0 &&
                        (!delegate_ || delegate_->emptyStateShouldDisplay(list_));
    if (wanted) show();
    else hide();
    reloading_ = false;
}

// A custom view may be what was tapped to cause the reload: it goes after the event is handled.
void EmptyState::dropCustomView() {
    if (!customView_) return;
    customView_->setHidden(true);
    customView_->removeFromSuperview();
    customView_->deleteLater();
    customView_ = nullptr;
}

void EmptyState::show() {
    const bool appearing = !shown_;
    dropCustomView();
    customView_ = source_ ? source_->emptyCustomView(list_) : nullptr;
    if (customView_) {
        view_->addSubview(customView_);
        content_->setHidden(true);
    } else {
        const AttributedText title = source_ ? source_->emptyTitle(list_) : AttributedText{};
        const Image image = source_ ? source_->emptyImage(list_) : Image{};
        titleLabel_->setAttributedText(title);
        titleLabel_->setHidden(title.isEmpty());
        imageView_->setImage(image);
        imageView_->setHidden(image.isNull());
        content_->setHidden(false);
    }
    view_->setBackgroundColor(source_ ? source_->emptyBackgroundColor(list_) : QColor(Qt::transparent));
    view_->setUserInteractionEnabled(!delegate_ || delegate_->emptyStateAllowsTouch(list_));

    const bool allowsScroll = delegate_ && delegate_->emptyStateAllowsScroll(list_);
    if (appearing) savedScrollEnabled_ = list_->isScrollEnabled();
    list_->setScrollEnabled(allowsScroll && savedScrollEnabled_);

    if (appearing) {
        list_->addSubview(view_);
        view_->setHidden(false);
        shown_ = true;
    }
    place();
    if (appearing && (!delegate_ || delegate_->emptyStateShouldFadeIn(list_))) {
        view_->setAlpha(0);
        animate(fadeSeconds, [this] { view_->setAlpha(1); });
    } else if (appearing) {
        view_->setAlpha(1);
    }
}

void EmptyState::hide() {
    if (!shown_) return;
    shown_ = false;
    dropCustomView();
    view_->setHidden(true);
    view_->removeFromSuperview();
    list_->setScrollEnabled(savedScrollEnabled_);
}

void EmptyState::place() {
    if (!shown_) return;
    const Insets in = list_->adjustedContentInset();
    const double w = list_->frame().width();
    const double h = std::max(0.0, list_->frame().height() - in.top - in.bottom);
    view_->setFrame(QRectF(0, 0, w, h));
    const double offset = source_ ? source_->emptyVerticalOffset(list_) : 0;
    const QPointF centre(w / 2, h / 2 + offset);

    if (customView_) {
        QSizeF size = customView_->frame().size();
        if (size.isEmpty()) size = customView_->sizeThatFits(QSizeF(w, h));
        customView_->setFrame(QRectF(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(),
                                     size.height()));
        return;
    }
    const double textWidth = std::max(0.0, w - 2 * sideMargin);
    const QSizeF imageSize = imageView_->isHidden() ? QSizeF() : imageView_->image().size();
    const QSizeF titleSize =
        titleLabel_->isHidden() ? QSizeF() : titleLabel_->sizeThatFits(QSizeF(textWidth, 1e6));
    const double gap = !imageView_->isHidden() && !titleLabel_->isHidden() && source_ ? source_->emptySpacing(list_) : 0;
    const double height = imageSize.height() + gap + titleSize.height();
    content_->setFrame(QRectF(0, centre.y() - height / 2, w, height));
    imageView_->setFrame(QRectF((w - imageSize.width()) / 2, 0, imageSize.width(), imageSize.height()));
    titleLabel_->setFrame(QRectF(sideMargin, imageSize.height() + gap, textWidth, titleSize.height()));
}

bool EmptyState::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::Resize) place();
    return QObject::eventFilter(watched, event);
}

} // namespace kit

#include "kit/empty/EmptyState.h"

#include "kit/text/Label.h"
#include "kit/anim/Animate.h"
#include "kit/gesture/Gestures.h"
#include "kit/image/ImageView.h"
#include "kit/list/TableView.h"
#include "kit/scroll/ScrollView.h"

#include <QEvent>
#include <algorithm>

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
    : QObject(list), m_list(list), m_view(new View), m_content(new View), m_imageView(new ImageView),
      m_titleLabel(new Label) {
    if (auto* table = qobject_cast<TableView*>(list)) m_count = [table] { return tableRows(table); };
    m_view->setObjectName(QStringLiteral("EmptyState"));
    m_view->setHidden(true);
    m_view->addSubview(m_content);
    m_content->addSubview(m_imageView);
    m_content->addSubview(m_titleLabel);
    m_content->setUserInteractionEnabled(false);
    m_titleLabel->setNumberOfLines(0);
    m_titleLabel->setTextAlignment(TextAlignment::Center);
    auto* tap = new TapGestureRecognizer;
    tap->addAction([this](GestureRecognizer*) {
        if (m_shown && m_delegate) m_delegate->emptyStateTapped(m_list, m_view);
    });
    m_view->addGestureRecognizer(tap);
    m_list->addObserver(this);
    m_list->installEventFilter(this);
}

// Only the list deletes its empty state, as its child, after its own parts are gone: the list is
// not touched here. A view out of the list is not the list's to delete.
EmptyState::~EmptyState() {
    if (m_view && !m_view->parentWidget()) delete m_view.data();
}

void EmptyState::setSource(EmptyStateSource* source) { m_source = source; }
void EmptyState::setDelegate(EmptyStateDelegate* delegate) { m_delegate = delegate; }
void EmptyState::setItemCount(std::function<int()> count) { m_count = std::move(count); }
int EmptyState::itemCount() const { return m_count ? m_count() : 0; }
bool EmptyState::isShown() const { return m_shown; }

void EmptyState::reload() {
    // Showing a custom view can change the content size, which asks again.
    if (m_reloading) return;
    m_reloading = true;
    const bool wanted = (m_source || m_delegate) && itemCount() == 0 &&
                        (!m_delegate || m_delegate->emptyStateShouldDisplay(m_list));
    if (wanted) show();
    else hide();
    m_reloading = false;
}

// A custom view may be what was tapped to cause the reload: it goes after the event is handled.
void EmptyState::dropCustomView() {
    if (!m_customView) return;
    m_customView->setHidden(true);
    m_customView->removeFromSuperview();
    m_customView->deleteLater();
    m_customView = nullptr;
}

void EmptyState::show() {
    const bool appearing = !m_shown;
    dropCustomView();
    m_customView = m_source ? m_source->emptyCustomView(m_list) : nullptr;
    if (m_customView) {
        m_view->addSubview(m_customView);
        m_content->setHidden(true);
    } else {
        const AttributedText title = m_source ? m_source->emptyTitle(m_list) : AttributedText{};
        const Image image = m_source ? m_source->emptyImage(m_list) : Image{};
        m_titleLabel->setAttributedText(title);
        m_titleLabel->setHidden(title.isEmpty());
        m_imageView->setImage(image);
        m_imageView->setHidden(image.isNull());
        m_content->setHidden(false);
    }
    m_view->setBackgroundColor(m_source ? m_source->emptyBackgroundColor(m_list) : QColor(Qt::transparent));
    m_view->setUserInteractionEnabled(!m_delegate || m_delegate->emptyStateAllowsTouch(m_list));

    const bool allowsScroll = m_delegate && m_delegate->emptyStateAllowsScroll(m_list);
    if (appearing) m_savedScrollEnabled = m_list->isScrollEnabled();
    m_list->setScrollEnabled(allowsScroll && m_savedScrollEnabled);

    if (appearing) {
        // Beneath the list's own views: a pinned section header or a table header above the empty
        // list keeps showing and taking taps (an important-only switch in the header is how an
        // empty list is left again).
        m_list->insertSubview(m_view, 0);
        m_view->setHidden(false);
        m_shown = true;
    }
    place();
    if (appearing && (!m_delegate || m_delegate->emptyStateShouldFadeIn(m_list))) {
        m_view->setAlpha(0);
        animate(fadeSeconds, [this] { m_view->setAlpha(1); });
    } else if (appearing) {
        m_view->setAlpha(1);
    }
}

void EmptyState::hide() {
    if (!m_shown) return;
    m_shown = false;
    dropCustomView();
    m_view->setHidden(true);
    m_view->removeFromSuperview();
    m_list->setScrollEnabled(m_savedScrollEnabled);
}

void EmptyState::place() {
    if (!m_shown) return;
    const Insets in = m_list->adjustedContentInset();
    const double w = m_list->frame().width();
    const double h = std::max(0.0, m_list->frame().height() - in.top - in.bottom);
    m_view->setFrame(QRectF(0, 0, w, h));
    const double offset = m_source ? m_source->emptyVerticalOffset(m_list) : 0;
    const QPointF centre(w / 2, h / 2 + offset);

    if (m_customView) {
        QSizeF size = m_customView->frame().size();
        if (size.isEmpty()) size = m_customView->sizeThatFits(QSizeF(w, h));
        // Centred on the room; one taller than the room (a page-tall card over a list whose inset
        // takes the part below the screen) starts at the room's top, so that its top shows.
        const double top = std::max(0.0, centre.y() - size.height() / 2);
        m_customView->setFrame(QRectF(centre.x() - size.width() / 2, top, size.width(), size.height()));
        return;
    }
    const double textWidth = std::max(0.0, w - 2 * sideMargin);
    const QSizeF imageSize = m_imageView->isHidden() ? QSizeF(0, 0) : m_imageView->image().size();
    const QSizeF titleSize =
        m_titleLabel->isHidden() ? QSizeF(0, 0) : m_titleLabel->sizeThatFits(QSizeF(textWidth, 1e6));
    const double gap = !m_imageView->isHidden() && !m_titleLabel->isHidden() && m_source ? m_source->emptySpacing(m_list) : 0;
    const double height = imageSize.height() + gap + titleSize.height();
    m_content->setFrame(QRectF(0, centre.y() - height / 2, w, height));
    m_imageView->setFrame(QRectF((w - imageSize.width()) / 2, 0, imageSize.width(), imageSize.height()));
    m_titleLabel->setFrame(QRectF(sideMargin, imageSize.height() + gap, textWidth, titleSize.height()));
}

bool EmptyState::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_list) return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::ShowToParent: place(); break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kit

#include "moc_EmptyState.cpp"

#pragma once

#include "kit/image/Image.h"
#include "kit/scroll/ScrollViewDelegate.h"
#include "kit/text/AttributedText.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <functional>

namespace kit {

class ImageView;
class Label;
class ScrollView;
class View;

// What an empty list shows; every answer is optional. A custom view replaces title and image.
class EmptyStateSource {
public:
    virtual ~EmptyStateSource() = default;
    virtual AttributedText emptyTitle(ScrollView*) { return {}; }
    virtual Image emptyImage(ScrollView*) { return {}; }
    // Shown at its frame's size (its fitting size when that is empty); the empty state owns it
    // until the next reload.
    virtual View* emptyCustomView(ScrollView*) { return nullptr; }
    // Moves the content down from the centre of the list (negative: up).
    virtual double emptyVerticalOffset(ScrollView*) { return 0; }
    // Between the image and the title.
    virtual double emptySpacing(ScrollView*) { return 11; }
    virtual QColor emptyBackgroundColor(ScrollView*) { return Qt::transparent; }
};

// How the empty state behaves; every answer is optional.
class EmptyStateDelegate {
public:
    virtual ~EmptyStateDelegate() = default;
    // Asked only while the list has no items.
    virtual bool emptyStateShouldDisplay(ScrollView*) { return true; }
    virtual bool emptyStateShouldFadeIn(ScrollView*) { return true; }
    virtual bool emptyStateAllowsTouch(ScrollView*) { return true; }
    // While shown, the list scrolls (and can be pulled) only when this says so.
    virtual bool emptyStateAllowsScroll(ScrollView*) { return false; }
    // A tap anywhere on the shown empty state.
    virtual void emptyStateTapped(ScrollView*, View*) {}
};

// The placeholder a list shows while it has no items: title and image (or a custom view) centred
// in the list, moved by the source's offset. It follows the list's item count on every change of
// the content size and on reload(); the delegate decides whether it shows at all. It takes the
// list's current room (frame less insets) whenever the list lays out, is resized or is shown, so a
// list laid out while hidden or at no height gets its notice right once it has its size.
class EmptyState : public QObject, private ScrollViewDelegate {
    Q_OBJECT
public:
    // The list's empty state, made on first use; it lives as long as the list.
    static EmptyState* of(ScrollView* list);
    ~EmptyState() override;

    EmptyStateSource* source() const { return m_source; }
    void setSource(EmptyStateSource* source); // not owned
    EmptyStateDelegate* delegate() const { return m_delegate; }
    void setDelegate(EmptyStateDelegate* delegate); // not owned

    // How many items the list has; tables count their rows by default, other lists have none
    // until they say.
    void setItemCount(std::function<int()> count);
    int itemCount() const;

    // Asks source and delegate again.
    void reload();

    bool isShown() const;
    // The placeholder view (a subview of the list while shown), its parts and the custom view.
    View* view() const { return m_view.data(); }
    Label* titleLabel() const { return m_titleLabel; }
    ImageView* imageView() const { return m_imageView; }
    View* customView() const { return m_customView; }

    static constexpr double fadeSeconds = 0.25;

private:
    explicit EmptyState(ScrollView* list);
    void show();
    void hide();
    void place();
    void dropCustomView();
    void scrollViewDidChangeContentSize(ScrollView*) override { reload(); }
    void scrollViewDidLayoutSubviews(ScrollView*) override { place(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

    ScrollView* m_list;
    EmptyStateSource* m_source = nullptr;
    EmptyStateDelegate* m_delegate = nullptr;
    std::function<int()> m_count;
    QPointer<View> m_view;
    View* m_content;
    ImageView* m_imageView;
    Label* m_titleLabel;
    QPointer<View> m_customView;
    bool m_shown = false;
    bool m_savedScrollEnabled = true;
    bool m_reloading = false;
};

} // namespace kit

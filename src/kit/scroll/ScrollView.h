#pragma once

#include "kit/View.h"

#include <QPointF>
#include <QSizeF>
#include <memory>

namespace kit {

class PanGestureRecognizer;
class ScrollViewDelegate;

enum class ContentInsetAdjustment { Automatic, Never };
// Whether a drag of the content ends the editing under way (the keyboard goes down).
enum class KeyboardDismissMode { None, OnDrag };

// A view that shows part of a larger content and moves it under the finger: content size, offset
// and inset; bounce past the edges; kinetic scrolling after a flick; paging; scroll indicators.
// Subviews live in content coordinates. A drag the view cannot take (across its scroll axis, or
// past an edge it does not bounce at) goes to the enclosing scroll view.
class ScrollView : public View {
    Q_OBJECT
public:
    explicit ScrollView(QWidget* parent = nullptr);
    ~ScrollView() override;

    // Points a finger moves before a touch becomes a drag; a recogniser that decides which view a
    // drag belongs to decides within it.
    static constexpr double touchSlop = 8;
    // Whether a drag along `axis` would move the content (enabled, and larger than the view or
    // bouncing along it).
    bool canScroll(Axis axis) const;
    // The view's pan, made on first use, for other recognisers to wait on or be waited on: it
    // follows every touch alongside the view's own handling and cancels nothing, and once it has
    // failed for a touch (a recogniser it requires to fail recognised) the view starts no drag of
    // that touch, its own or one handed to it.
    PanGestureRecognizer* panGestureRecognizer();

    QSizeF contentSize() const;
    void setContentSize(QSizeF size);
    QPointF contentOffset() const;
    void setContentOffset(QPointF offset);
    void setContentOffset(QPointF offset, bool animated);
    // Scrolls the least that shows `rect` (content coordinates).
    void scrollRectToVisible(const QRectF& rect, bool animated);
    Insets contentInset() const;
    void setContentInset(const Insets& inset);
    // The inset scrolling uses: contentInset plus, when automatic, the safe area the view overlaps.
    Insets adjustedContentInset() const;
    void setContentInsetAdjustmentBehavior(ContentInsetAdjustment b);
    QPointF minimumContentOffset() const;
    QPointF maximumContentOffset() const;
    // The offset nearest to `offset` that the content and the inset allow.
    QPointF clampedContentOffset(QPointF offset) const;
    // The visible rectangle in content coordinates.
    QRectF visibleRect() const;

    bool bounces() const;
    void setBounces(bool on);
    bool alwaysBounceVertical() const;
    void setAlwaysBounceVertical(bool on);
    bool alwaysBounceHorizontal() const;
    void setAlwaysBounceHorizontal(bool on);
    bool isPagingEnabled() const;
    void setPagingEnabled(bool on);
    bool isScrollEnabled() const;
    void setScrollEnabled(bool on);
    void setKeyboardDismissMode(KeyboardDismissMode mode);
    void setDecelerationRate(double perMillisecond);
    bool showsVerticalScrollIndicator() const;
    void setShowsVerticalScrollIndicator(bool on);
    bool showsHorizontalScrollIndicator() const;
    void setShowsHorizontalScrollIndicator(bool on);
    void setVerticalScrollIndicatorInsets(const Insets& insets);
    // Shown while scrolling and a moment after.
    bool indicatorsVisible() const;
    // The indicators' colour: grey on any content by default, dark for light pages, light for dark ones.
    enum class IndicatorStyle { Default, Black, White };
    IndicatorStyle indicatorStyle() const;
    void setIndicatorStyle(IndicatorStyle style);
    // The style every scroll view takes that has not been given one of its own, those already made too.
    static IndicatorStyle appearanceIndicatorStyle();
    static void setAppearanceIndicatorStyle(IndicatorStyle style);
    // The colour the indicators are drawn in now.
    QColor indicatorColor() const;

    bool isTracking() const;     // a finger is down on the content
    bool isDragging() const;     // and has moved it
    bool isDecelerating() const; // moving on after the finger left

    ScrollViewDelegate* delegate() const;
    void setDelegate(ScrollViewDelegate* delegate);
    // Further listeners besides the delegate (reactive wrappers, refresh controls); not owned.
    void addObserver(ScrollViewDelegate* o);
    void removeObserver(ScrollViewDelegate* o);

    // The nearest scroll view above this one.
    ScrollView* enclosingScrollView() const;

    // A drag that reaches this view from elsewhere (a web page telling of a pull at its top): it
    // moves the content as a finger on it would, `translation` points from where the drag began,
    // and its end lets the content come to rest. Observers hear it as a drag like any other.
    void beginOutsideDrag();
    void outsideDragTo(QPointF translation);
    void endOutsideDrag();

    void touchesBegan(const Touch& t) override;
    void touchesMoved(const Touch& t) override;
    void touchesEnded(const Touch& t) override;
    void touchesCancelled(const Touch& t) override;

protected:
    struct Private;
    ScrollView(std::unique_ptr<Private> data, QWidget* parent);

    // Called after every change of the offset, before the delegate hears of it; lists place their
    // cells here.
    virtual void contentOffsetChanged() {}
    // Where a released drag comes to rest, before the delegate may move it (layouts that snap).
    virtual QPointF targetContentOffset(QPointF proposed, QPointF /*velocity*/) { return proposed; }
    // A touch that went up without dragging; return true when handled (lists select rows).
    virtual bool handleTap(QPointF contentPoint);
    // A touch that stayed down without dragging (lists highlight the row under it).
    virtual void touchDown(QPointF contentPoint);
    virtual void touchUp();
    // Offered a drag before the view scrolls itself (rows swiped sideways); true takes it: its
    // moves and its end come to customDragMoved and customDragEnded.
    virtual bool takeOverDrag(Axis axis, QPointF contentPoint);
    virtual void customDragMoved(QPointF contentPoint, QPointF translation);
    virtual void customDragEnded(QPointF velocity);
    // A finger held still for half a second; captureTouch() then takes the moves that follow.
    virtual void longPress(QPointF contentPoint);
    void captureTouch();
    // Moves the offset back into range after the content changed, unless a finger or a flick is
    // moving it.
    void keepContentOffsetInRange();
    void layoutSubviews() override;
    void resizeEvent(QResizeEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    Private* d_func() const;
    friend struct Private;
    void applyOffset(QPointF offset);
    void beginDrag(QPointF rootPoint, double timeMs);
    void dragTo(QPointF rootPoint, double timeMs);
    void endDrag(double timeMs);
    // The part of a vertical move of `delta` that a view sharing the drag takes first.
    double offerToNestedParent(double delta, double pastStart);
};

} // namespace kit

#pragma once

#include "base/collection/RightToLeftFlowLayout.h"

#include <QPointer>
#include <memory>
#include <optional>

namespace kit {
class GestureRecognizer;
class LongPressGestureRecognizer;
class PanGestureRecognizer;
class View;
} // namespace kit

// A grid whose items are picked up by a brief press and dragged to a new place. While the finger
// moves, a drag image follows it and the real cell stays hidden; each time the image comes over
// another item the dragged one jumps there in an animated batch update. The grid's data source
// (an LxGridViewDataSource) decides what may move and where and moves its model; the delegate
// (an LxGridViewDelegateFlowLayout) hears when a drag begins and ends.
class LxGridViewFlowLayout : public RightToLeftFlowLayout {
public:
    LxGridViewFlowLayout();
    ~LxGridViewFlowLayout() override;

    kit::LongPressGestureRecognizer* longPressGestureRecognizer() const;
    kit::PanGestureRecognizer* panGestureRecognizer() const;
    // The item being dragged, at its current place; none when no drag is under way.
    std::optional<kit::IndexPath> movingItemIndexPath() const;
    kit::View* beingMovedPromptView() const;

    void attachGestureRecognizers();
    void detachGestureRecognizers();
    void longPressGestureRecognizerTriggered(kit::GestureRecognizer* recognizer);
    void panGestureRecognizerTriggered(kit::GestureRecognizer* recognizer);
    // Cancels a pan in progress; the drag itself settles when the long press ends.
    void applicationWillResignActive();

    std::vector<kit::CollectionViewLayoutAttributes> layoutAttributesForElements(const QRectF& rect) const override;
    std::optional<kit::CollectionViewLayoutAttributes> layoutAttributesForItem(kit::IndexPath path) const override;

protected:
    void collectionViewChanged() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

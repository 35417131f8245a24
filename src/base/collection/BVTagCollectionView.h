#pragma once

#include "kit/View.h"

#include <QList>
#include <QSet>
#include <QSizeF>
#include <functional>

// Tag views in rows from the leading edge, wrapping before one would pass the trailing edge, at
// the sizes its owner gives (the views are not measured). A tap on a tag reports its index.
class BVTagCollectionView : public kit::View {
    Q_OBJECT
public:
    explicit BVTagCollectionView(QWidget* parent = nullptr);

    double horizontalSpacing = 6;
    double verticalSpacing = 2;
    // The tags and their sizes, asked again on every reloadData.
    std::function<QList<kit::View*>()> tags;
    std::function<QSizeF(int index)> tagSize;
    std::function<void(int index)> didSelectTag;

    // Takes the current tags in (the previous ones are removed, not deleted) and lays them out.
    void reloadData();
    // The height the rows need at `width` (the view's own width when 0 or less).
    double contentHeight(double width = 0) const;
    QList<kit::View*> shownTags() const { return m_shown; }

    void layoutSubviews() override;
    void touchesEnded(const kit::Touch& touch) override;

private:
    QList<QRectF> frames(double width) const;
    QList<kit::View*> m_shown;
};

// A tag row that takes touches only on its tappable tags (shown, alpha at least 0.01, taking
// touches); everywhere else touches go to the views behind it, as if it were not there.
class BVPassThroughTagCollectionView : public BVTagCollectionView {
    Q_OBJECT
public:
    explicit BVPassThroughTagCollectionView(QWidget* parent = nullptr);
    // Leaves one console line naming the row.
    ~BVPassThroughTagCollectionView() override;

    QSet<int> tappableIndices;
    std::function<QList<kit::View*>()> tagViewsProvider;

    bool pointInside(QPointF point) const override;
    kit::View* hitTest(QPointF point) override;
};

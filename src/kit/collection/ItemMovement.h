#pragma once

#include "kit/list/IndexPath.h"

#include <QPointF>
#include <optional>
#include <vector>

namespace kit {

// An item the user drags to another place in a collection view: where it came from in the data
// source, the place it is shown at and the finger's point. While it moves, the paths the view
// shows and the data source's paths differ; the data source changes once, at the end.
class ItemMovement {
public:
    bool isActive() const { return m_origin.has_value(); }
    // The item's path in the data source.
    IndexPath origin() const { return *m_origin; }
    // The path it is shown at now.
    IndexPath at() const { return *m_at; }
    QPointF point() const { return m_point; }

    void begin(IndexPath origin, QPointF point);
    void follow(QPointF point) { m_point = point; }
    // Shows the item at `at`: the counts of the sections it leaves and enters change with it.
    void moveTo(IndexPath at, std::vector<int>& counts);
    void end();

    // Whether the item can be shown at `proposed` with the sections' counts as shown now.
    bool canMoveTo(IndexPath proposed, const std::vector<int>& counts) const;
    // The data source path of a path as shown, and back (with the item shown at `at`).
    IndexPath toModel(IndexPath presented) const;
    IndexPath toPresented(IndexPath model, IndexPath at) const;

private:
    std::optional<IndexPath> m_origin, m_at;
    QPointF m_point;
};

} // namespace kit

#pragma once

// Internal state of View, shared with the layout engine, animations and gestures.
#include "kit/View.h"
#include "kit/LayoutConstraint.h"
#include "kit/LayoutEngine.h"
#include "kit/LayoutGuide.h"

#include <QPainterPath>
#include <optional>

class QMouseEvent;
class QTouchEvent;
class QWheelEvent;

namespace kit {

// A subclass's private data derives from this one; the view holds it as its one d.
struct View::Private {
    virtual ~Private() = default;

    QRectF frame;
    QPointF boundsOrigin; // where the subviews' coordinates start: a scroll view's content offset
    std::optional<QRectF> presentationFrame;
    std::optional<double> presentationAlpha;
    std::optional<double> presentationRotation;
    std::optional<double> presentationScale;
    std::optional<QColor> presentationBackground;
    QColor background; // invalid: clear
    double cornerRadius = 0;
    unsigned corners = AllCorners;
    double borderWidth = 0;
    QColor borderColor = Qt::black;
    Shadow shadow;
    double alpha = 1;
    bool clips = false;
    double rotation = 0;
    double scale = 1;
    int tag = 0;
    bool hiddenExplicit = false;
    bool interaction = true;
    bool needsLayout = true;
    // Some view below needs layout: set on the way up from it, cleared as the layout pass walks
    // down, so that a pass visits only the branches that lead to such views.
    bool subtreeNeedsLayout = true;
    // The view's intrinsic size may have changed since the layout last read it: set when the view
    // or one below it invalidates its size or needs layout, cleared when the layout reads it.
    bool intrinsicDirty = true;
    // Layout passes running on the tree of which this view is the root (more than one when a
    // layoutSubviews lays out its tree again).
    int layoutPasses = 0;
    float hugging[2] = {250, 250};     // horizontal, vertical
    float compression[2] = {750, 750}; // horizontal, vertical
    LayoutDirection direction = LayoutDirection::Inherit;
    std::vector<LayoutConstraint> constraints;
    bool usesConstraints = false;
    std::unique_ptr<LayoutGuide> safeArea;
    std::unique_ptr<LayoutEngine> engine;
    std::vector<GestureRecognizer*> recognizers;
    bool settingGeometry = false;
    bool destroying = false;
    bool opensWindow = false; // a top-level window when shown without a superview (kit::Window)

    static Private* of(const View* v) { return v->viewPrivate(); }
};

// The frame of `v` in the coordinates of its root view.
QRectF absoluteFrame(const View* v);
int depthOf(const View* v);
// `v` is placed by constraints from now on.
void useConstraints(View* v);
QPainterPath roundedPath(const QRectF& r, double radius, unsigned corners);

// The touch machinery a view hands its events and recognisers to, defined with the recognisers
// (kit/gesture) so that the view needs no more of them: Qt's mouse, wheel and touch events become
// touches for views and recognisers.
void dispatchMouse(View* receiver, QMouseEvent* e);
void dispatchWheel(View* receiver, QWheelEvent* e);
bool dispatchTouch(View* receiver, QTouchEvent* e);
void attachRecognizer(GestureRecognizer* r, View* v);
void detachRecognizer(GestureRecognizer* r);

} // namespace kit

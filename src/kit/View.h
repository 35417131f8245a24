#pragma once

#include "kit/Geometry.h"
#include "kit/Anchor.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QPainter;

namespace kit {

class Constraint;
class ConstraintMaker;
class GestureRecognizer;
class LayoutConstraint;
class LayoutEngine;
class LayoutGuide;
struct Touch;

struct Shadow {
    QColor color = Qt::black;
    QPointF offset{0, -3};
    double radius = 3;
    double opacity = 0; // no shadow until an opacity is given
};

// The building block of every screen: a rectangle in points with its own background, rounded
// corners, border and shadow, laid out by frames or by constraints, and taking touches unless
// hidden, transparent or switched off. Subviews are child widgets, back to front.
class View : public QWidget {
    Q_OBJECT
public:
    explicit View(QWidget* parent = nullptr);
    ~View() override;

    // Geometry, in points of the superview (frame) or of the view itself (bounds).
    QRectF frame() const;
    void setFrame(const QRectF& frame);
    QRectF bounds() const { return QRectF(QPointF(), frame().size()); }
    QPointF center() const { return frame().center(); }
    // The point of the subviews' coordinate space shown at the view's top-left corner; scroll views
    // move it to scroll. Subview frames stay put, their widgets move.
    QPointF boundsOrigin() const;
    void setBoundsOrigin(QPointF origin);
    void setCenter(QPointF c);
    QPointF convertPoint(QPointF p, const View* to) const; // to == nullptr: to the root view
    QRectF convertRect(const QRectF& r, const View* to) const;

    // Look.
    QColor backgroundColor() const;
    void setBackgroundColor(const QColor& c);
    double cornerRadius() const;
    void setCornerRadius(double r);
    unsigned maskedCorners() const;
    void setMaskedCorners(unsigned corners);
    double borderWidth() const;
    void setBorderWidth(double w);
    QColor borderColor() const;
    void setBorderColor(const QColor& c);
    Shadow shadow() const;
    void setShadow(const Shadow& s);
    void setShadowOpacity(double o);
    double alpha() const;
    void setAlpha(double a);
    // The alpha painted now: the product of this view's and its ancestors' alphas (animations
    // included).
    double effectiveAlpha() const;
    bool clipsToBounds() const;
    void setClipsToBounds(bool clip);
    // A transform applied when painting, about the view's centre (rotation and scale animations).
    double rotation() const; // radians
    void setRotation(double radians);
    double scale() const;
    void setScale(double s);

    // Identity for lookups and tests.
    int tag() const;
    void setTag(int tag);
    View* viewWithTag(int tag);
    View* viewNamed(const QString& name);

    // Hierarchy.
    View* superview() const;
    std::vector<View*> subviews() const;
    void addSubview(View* v);
    void insertSubview(View* v, int index);
    void insertSubviewBelow(View* v, View* sibling);
    void insertSubviewAbove(View* v, View* sibling);
    void bringSubviewToFront(View* v);
    void removeFromSuperview();
    bool isDescendantOf(const View* ancestor) const;
    View* rootView();

    // Layout. layoutSubviews runs once per layout pass for views marked by setNeedsLayout or whose
    // size changed; constraint-placed subviews have their frames by then.
    virtual void layoutSubviews() {}
    void setNeedsLayout();
    void layoutIfNeeded();
    bool needsLayout() const;
    // The natural size of the content, or -1 in a dimension without one.
    virtual QSizeF intrinsicContentSize() const { return {-1, -1}; }
    void invalidateIntrinsicContentSize();
    virtual QSizeF sizeThatFits(QSizeF size) const;
    void sizeToFit();
    float contentHuggingPriority(Axis axis) const;
    void setContentHuggingPriority(float p, Axis axis);
    float compressionResistancePriority(Axis axis) const;
    void setCompressionResistancePriority(float p, Axis axis);
    // Distance from the top to the first and the last text baseline; the height when no text.
    virtual double firstBaselineOffset() const { return frame().height(); }
    virtual double lastBaselineOffset() const { return firstBaselineOffset(); }

    // Constraints.
    Anchors anchors() { return Anchors(this); }
    std::vector<Constraint> makeConstraints(const std::function<void(ConstraintMaker&)>& block);
    // Lines that match one made before (same attribute, relation and target) change its constant.
    void updateConstraints(const std::function<void(ConstraintMaker&)>& block);
    std::vector<Constraint> remakeConstraints(const std::function<void(ConstraintMaker&)>& block);
    void removeConstraints();
    std::vector<LayoutConstraint> constraints() const; // those whose first item is this view
    bool usesConstraints() const;
    LayoutGuide* safeAreaLayoutGuide();
    virtual Insets safeAreaInsets() const;

    // Layout direction: leading and trailing, natural alignment and mirrored images follow it.
    LayoutDirection semanticDirection() const;
    void setSemanticDirection(LayoutDirection d);
    bool isRightToLeft() const;

    // Touches.
    bool isUserInteractionEnabled() const;
    void setUserInteractionEnabled(bool on);
    // The deepest view under `p` (own coordinates) that takes touches, or nullptr.
    virtual View* hitTest(QPointF p);
    virtual bool pointInside(QPointF p) const;
    // A touch goes to the view hit; a view that does not handle it passes it to its superview.
    virtual void touchesBegan(const Touch& t);
    virtual void touchesMoved(const Touch& t);
    virtual void touchesEnded(const Touch& t);
    virtual void touchesCancelled(const Touch& t);
    // The view takes ownership.
    void addGestureRecognizer(GestureRecognizer* r);
    void removeGestureRecognizer(GestureRecognizer* r);
    std::vector<GestureRecognizer*> gestureRecognizers() const;

    // Where the view is drawn now: the frame, or an animation's frame while one runs.
    QRectF presentationFrame() const;
    void setPresentationFrame(const QRectF& r);
    void clearPresentationFrame();
    double presentationAlpha() const;
    void setPresentationAlpha(double a);
    void clearPresentationAlpha();
    // Animatable values by key path ("opacity", "frame", "backgroundColor", "transform.rotation",
    // "transform.scale", ...): the value shown now, showing another one for an animation, and
    // going back to the property's own value.
    virtual QVariant valueForKeyPath(const QString& keyPath) const;
    virtual void setPresentationValue(const QString& keyPath, const QVariant& value);
    virtual void clearPresentationValue(const QString& keyPath);

    struct Private;
    Private* viewPrivate() const { return d.get(); }

protected:
    // For subclasses with private data of their own: theirs derives from View::Private.
    View(std::unique_ptr<Private> data, QWidget* parent);
    // Draws the content over the background and under the border; the painter is in points,
    // clipped to the rounded shape when clipsToBounds is on.
    virtual void draw(QPainter& painter, const QRectF& rect);
    // Where draw paints within `rect`, at most: the rounded clip is left out when it lies clear of
    // the corners. The whole rectangle unless a view knows better.
    virtual QRectF drawnArea(const QRectF& rect) const { return rect; }
    void paintEvent(QPaintEvent* e) override;
    bool event(QEvent* e) override;
    void setVisible(bool visible) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    std::unique_ptr<Private> d;
};

} // namespace kit

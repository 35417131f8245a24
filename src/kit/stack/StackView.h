#pragma once

#include "kit/View.h"

#include <memory>
#include <vector>

namespace kit {

enum class StackDistribution { Fill, FillEqually, FillProportionally, EqualSpacing, EqualCentering };
enum class StackAlignment { Fill, Leading, Center, Trailing, FirstBaseline, LastBaseline };
inline constexpr StackAlignment StackAlignmentTop = StackAlignment::Leading;
inline constexpr StackAlignment StackAlignmentBottom = StackAlignment::Trailing;

// Lines up its arranged views along an axis with constraints of its own: their spacing, how
// they share the length (distribution) and where they sit across it (alignment). A hidden
// arranged view takes no space; showing it again puts it back in its place.
class StackView : public View {
    Q_OBJECT
public:
    explicit StackView(const std::vector<View*>& arrangedSubviews = {}, QWidget* parent = nullptr);
    ~StackView() override;

    Axis axis() const;
    void setAxis(Axis axis);
    double spacing() const;
    void setSpacing(double spacing);
    void setDistribution(StackDistribution d);
    StackAlignment alignment() const;
    void setAlignment(StackAlignment a);

    const std::vector<View*>& arrangedSubviews() const;
    void addArrangedSubview(View* v);
    void insertArrangedSubview(View* v, int index);
    // The view stays a subview; removing it from its superview also removes it from the stack.
    void removeArrangedSubview(View* v);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Private;
    Private* d_func() const;
    void rebuild();
};

} // namespace kit

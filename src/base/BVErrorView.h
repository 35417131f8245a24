#pragma once

#include "kit/View.h"

#include <functional>

namespace kit {
class Button;
class ImageView;
class Label;
} // namespace kit

// The failure placeholder of detail screens: a picture, "Loading failed" and a retry button, on
// the page colour. Its owner keeps it hidden until a load fails.
class BVErrorView : public kit::View {
    Q_OBJECT
public:
    explicit BVErrorView(QWidget* parent = nullptr);
    ~BVErrorView() override;

    kit::ImageView* imageView() const { return m_imageView; }
    kit::Label* tipLabel() const { return m_tipLabel; }
    kit::Button* reloadButton() const { return m_reloadButton; }

    // The error-view binding: brings the view to the front of its superview, yet under the
    // screen's navigation bar when that bar is a sibling, and shows it. The error is not read.
    void showBelowNavigationBar();

protected:
    void layoutSubviews() override;

private:
    kit::ImageView* m_imageView;
    kit::Label* m_tipLabel;
    kit::Button* m_reloadButton;
};

// The failure view of list screens: the same three parts stacked compactly on a clear background.
class BVListErrorView : public kit::View {
    Q_OBJECT
public:
    explicit BVListErrorView(QWidget* parent = nullptr);
    ~BVListErrorView() override;

    // As wide as the screen and 230 (scaled) high; each tap of the retry button calls `onReload`
    // while the view lives.
    static BVListErrorView* make(std::function<void()> onReload);

    kit::ImageView* imageView() const { return m_imageView; }
    kit::Label* tipLabel() const { return m_tipLabel; }
    kit::Button* reloadButton() const { return m_reloadButton; }

protected:
    void layoutSubviews() override;

private:
    kit::ImageView* m_imageView;
    kit::Label* m_tipLabel;
    kit::Button* m_reloadButton;
};

// The name the base screens give their navigation bar, by which the error view finds it.
inline constexpr const char* navigationBarObjectName = "BaseNavigationBar";

#pragma once

#include "base/share/BVShareActionBar.h"
#include "kit/controller/ViewController.h"

#include <QImage>
#include <QPointer>

namespace kit {
class ImageView;
class Label;
class ScrollView;
} // namespace kit

// Told which share action was tapped: 1 save to the album, 2 the share sheet.
class BVCalendarShareV2BottomViewDelegate {
public:
    virtual ~BVCalendarShareV2BottomViewDelegate() = default;
    virtual void didSelectShareAction(int action) = 0;
};

// The bar under a share poster: its title above save and share, and the dismiss button that closes
// the screen holding it.
class BVCalendarShareV2BottomView : public BVShareActionBar {
    Q_OBJECT
public:
    explicit BVCalendarShareV2BottomView(QWidget* parent = nullptr);
    BVCalendarShareV2BottomViewDelegate* delegate = nullptr; // not owned; the screen holding the bar
    kit::Label* titleLabel() const { return m_titleLabel; }
    // The bar's height: 184 (scaled) and the window's bottom inset.
    static double barHeight();
    // A bar along the bottom of `screen`, full width and `barHeight()` high, telling `delegate`.
    static BVCalendarShareV2BottomView* pinnedToBottom(kit::View* screen, BVCalendarShareV2BottomViewDelegate* delegate);

protected:
    void chooseAction(int action) override;

private:
    kit::Label* m_titleLabel;
};

// A captured long picture over a dimmed screen, scrolling when taller than its room, with the bar to
// save it or share it. Opened over full screen with `centerImage` set.
class BVCalendarShareV2ViewController : public kit::ViewController, public BVCalendarShareV2BottomViewDelegate {
    Q_OBJECT
public:
    explicit BVCalendarShareV2ViewController(QObject* parent = nullptr);
    ~BVCalendarShareV2ViewController() override;

    QImage centerImage;
    BVCalendarShareV2BottomView* bottomView() const { return m_bottomView; }
    kit::ImageView* centerImageView() const { return m_imageView; }
    kit::ScrollView* bgScrollView() const { return m_scrollView; }

    void didSelectShareAction(int action) override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    BVCalendarShareV2BottomView* m_bottomView = nullptr;
    kit::ScrollView* m_scrollView = nullptr;
    kit::ImageView* m_imageView = nullptr;
};

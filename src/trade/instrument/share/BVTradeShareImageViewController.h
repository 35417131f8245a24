#pragma once

#include "base/screen/BaseViewController.h"
#include "kit/View.h"

#include <QImage>
#include <array>
#include <functional>

namespace kit {
class Button;
class ScrollView;
} // namespace kit
class BVTradeShareImageBottomView;

// The share-picture screen of the instrument page: the screenshot, the long picture and the chart
// picture on three pages, a chip per picture and the share button. A missing picture disables its
// chip and its page shares nothing.
class BVTradeShareImageViewController : public BaseViewController {
    Q_OBJECT
public:
    explicit BVTradeShareImageViewController(QObject* parent = nullptr);
    ~BVTradeShareImageViewController() override;

    QImage image1;  // the visible part
    QImage image2;  // the whole content
    QImage image3;  // down to the chart

    int current() const { return m_current; }
    BVTradeShareImageBottomView* bottomView();
    kit::ScrollView* listContainerView();
    QImage imageAt(int index) const;
    // The page on screen: by a swipe or a chip.
    void selectPage(int index);
    // The share button: the sheet with the picture on screen; nothing without one.
    void shareTapped();

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
    int m_current = 0;
};

// The option strip: one chip per picture and the share button.
class BVTradeShareImageBottomView : public kit::View {
    Q_OBJECT
public:
    explicit BVTradeShareImageBottomView(QWidget* parent = nullptr);
    ~BVTradeShareImageBottomView() override;

    kit::Button* shareButton() const { return m_shareButton; }
    kit::Button* chipAt(int index) const { return m_chips.at(std::size_t(index)); }
    // The chips' strip: it scrolls sideways when they are wider than the room before the button.
    kit::ScrollView* collectionView() const { return m_collectionView; }
    int selectIndex() const { return m_selectIndex; }
    // The page on screen moved (counted from 0); nothing is reported back.
    void changeSelectedIndex(int index);
    void setChipEnabled(int index, bool enabled);
    std::function<void(int index)> updateSelectedIndex;

protected:
    void layoutSubviews() override;

private:
    void applyChosen();
    void centreChosenChip(bool animated);

    kit::Button* m_shareButton = nullptr;
    kit::ScrollView* m_collectionView = nullptr;
    std::array<kit::Button*, 3> m_chips{};
    int m_selectIndex = 0;
};

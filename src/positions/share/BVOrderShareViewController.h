#pragma once

#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "base/share/BVShareActionBar.h"
#include "kit/controller/ViewController.h"

#include <QImage>
#include <QPointer>
#include <optional>
#include <vector>

class BVOrderShareContentView;
class BVOrderShareViewController;
class BVShareCodeView;
class BVShareLogoView;
namespace kit {
class ScrollView;
class SegmentedControl;
} // namespace kit

// The sheet under a share card: amount or ratio, save, share and the cancel area that closes the
// card.
class BVOrderShareBottomView : public BVShareActionBar {
    Q_OBJECT
public:
    explicit BVOrderShareBottomView(QWidget* parent = nullptr);
    QPointer<BVOrderShareViewController> delegate;

    kit::SegmentedControl* segmentView() const { return m_segmentView; }

    void segmentValueAction();
    void saveButtonAction() { chooseAction(1); }
    void shareButtonAction() { chooseAction(2); }
    void layoutSubviews() override;

protected:
    void chooseAction(int action) override;

private:
    kit::SegmentedControl* m_segmentView;
};

// One order as a picture to save or hand on: the logo band, the order's card and the invitation
// band stacked in a scroll view over the dimmed screen that opened it, the sheet below. The
// picture is rendered on the first save or share and kept until the theme or the shown value
// changes. The opener sets `model` and `lineData` (and, for an open position, `pl` and
// `closePrice`) before presenting it.
class BVOrderShareViewController : public kit::ViewController {
    Q_OBJECT
public:
    explicit BVOrderShareViewController(QObject* parent = nullptr);
    ~BVOrderShareViewController() override;

    std::optional<BVPSPositionItemModel> model;
    std::vector<double> lineData; // closing prices of the instrument's bars, oldest first
    std::optional<double> pl;
    std::optional<double> closePrice;
    QImage shareImage;

    BVOrderShareBottomView* bottomView();
    kit::ScrollView* bgScrollView();
    BVShareLogoView* logoView();
    BVOrderShareContentView* contentView() const { return m_contentView; }
    BVShareCodeView* codeView();

    // Save (1) or share (2): with a kept picture at once, else once it is rendered.
    void perform(int action);
    void handleRenderedImage(const QImage& image, int action);
    void presentShareSheet(const QImage& image);
    // The picture shown changed: the next save or share renders it again.
    void dropShareImage() { shareImage = QImage(); }

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    BVOrderShareBottomView* m_bottomView = nullptr;
    kit::ScrollView* m_bgScrollView = nullptr;
    BVShareLogoView* m_logoView = nullptr;
    BVOrderShareContentView* m_contentView = nullptr;
    BVShareCodeView* m_codeView = nullptr;
};

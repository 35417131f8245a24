#pragma once

#include "base/share/BVCalendarShareV2ViewController.h"
#include "home/news/BVHomeNewsModel.h"

#include <optional>

class BVShareCodeView;
class BVShareLogoView;

// One flash-news item with its commentary as a poster over the previous screen: the logo strip, the
// item's text and time, the commentary and the QR strip on a card, above the share bar. The first
// save or share captures the poster; later ones reuse that picture.
class BVHomeBreakingShareViewController : public kit::ViewController, public BVCalendarShareV2BottomViewDelegate {
    Q_OBJECT
public:
    explicit BVHomeBreakingShareViewController(QObject* parent = nullptr);
    ~BVHomeBreakingShareViewController() override;

    std::optional<BVHomeBreakingModel> model;
    QString aiNarrate;
    std::optional<QImage> shareImage;

    BVCalendarShareV2BottomView* bottomView() const { return m_bottomView; }
    kit::ScrollView* bgScrollView() const { return m_bgScrollView; }
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* timeLabel() const { return m_timeLabel; }
    kit::Label* animatedLabel() const { return m_animatedLabel; }
    BVShareLogoView* logoView() const { return m_logoView; }
    BVShareCodeView* codeView() const { return m_codeView; }
    kit::View* coverView() const { return m_coverView; }
    int captures() const { return m_captures; }

    void didSelectShareAction(int action) override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void use(const QImage& image, int action);
    BVCalendarShareV2BottomView* m_bottomView = nullptr;
    kit::ScrollView* m_bgScrollView = nullptr;
    BVShareLogoView* m_logoView = nullptr;
    BVShareCodeView* m_codeView = nullptr;
    kit::Label* m_titleLabel = nullptr;
    kit::Label* m_timeLabel = nullptr;
    kit::Label* m_animatedLabel = nullptr;
    kit::View* m_coverView = nullptr;
    bool m_capturing = false;
    int m_captures = 0;
};

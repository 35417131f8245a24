#pragma once

#include "kit/controller/ViewController.h"

#include <QString>
#include <memory>

namespace kit {
class View;
}
class BVLeftDetailMenuViewController;
class BVTradeDetailMenuViewModel;

// The landscape chart's instrument menu: the panel slides in from the leading edge over a
// darkening screen when presented and slides out before it leaves. It closes on a tap beside the
// panel, on the panel's close button and on any instrument switch ("sideProductDetailSwitch"),
// which the instrument page follows, and with it the chart.
class BVLeftPopupViewController : public kit::ViewController {
    Q_OBJECT
public:
    static constexpr double panelWidth = 320;
    static constexpr double slideSeconds = 0.3;

    explicit BVLeftPopupViewController(QObject* parent = nullptr);
    // The panel's search through `searchModel` (tests hand in one over a fake server).
    BVLeftPopupViewController(std::shared_ptr<BVTradeDetailMenuViewModel> searchModel, QObject* parent);
    ~BVLeftPopupViewController() override;

    void setCurrentProductCode(const QString& productCode);
    QString currentProductCode() const { return m_currentProductCode; }
    BVLeftDetailMenuViewController* detailVC();
    kit::View* dismissView();
    bool isOpen() const { return m_open; }
    // Slides the panel out, then leaves.
    void dismissPopup();

    bool prefersStatusBarHidden() const override { return true; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    void layoutPanel();

    std::shared_ptr<BVTradeDetailMenuViewModel> m_searchModel;
    QString m_currentProductCode;
    BVLeftDetailMenuViewController* m_detailVC = nullptr;
    kit::View* m_dismissView = nullptr;
    bool m_open = false;
    bool m_closing = false;
};

#pragma once

#include "kit/View.h"
#include "kit/controller/ViewController.h"
#include "trade/indicators/BVIndicatorLandscapeViewModel.h"

#include <QPointer>
#include <functional>
#include <map>

class BVChartIndicatorManage;
class BVLandscapeScreenNavBar;
class BVLandscapeScreenSwitchView;
class BVLScreenIndicatorDisplayView;

// The landscape indicator panel, presented full screen from the landscape chart's right menu: the
// bar, the indicator list, the picked indicator's settings or introduction, and the display page.
// Every indicator keeps its edits while another is picked, but only the picked one counts: back
// asks when it has unsaved edits, save writes it alone. It always leaves by dismissing itself.
class BVIndicatorLandscapeScreenVC : public kit::ViewController {
    Q_OBJECT
public:
    explicit BVIndicatorLandscapeScreenVC(BVIndicatorLandscapeViewModel::Services services = BVIndicatorLandscapeViewModel::Services::live(),
                                          QObject* parent = nullptr);
    ~BVIndicatorLandscapeScreenVC() override;

    BVIndicatorLandscapeViewModel& viewModel() { return m_viewModel; }
    BVLandscapeScreenNavBar* navBar() const { return m_navBar; }
    BVLandscapeScreenSwitchView* switchView() const { return m_switchView; }
    BVLScreenIndicatorDisplayView* disPlayView() const { return m_disPlayView; }
    kit::View* setView() const { return m_setView; }
    kit::View* introduceView() const { return m_introduceView; }

    void selectPage(int index);
    void indicatorDidSelect(const QString& key);
    void saveButtonTapped();
    void leftButtonTapped();
    void recoverButtonTapped();
    void showRecoverButtonTapped();

    // The list's width for the view's leading safe-area inset.
    double switchViewWidth() const;
    // The panel takes the whole screen, the status bar's strip too.
    bool prefersStatusBarHidden() const override { return true; }

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void placeCurrentViews();
    void updatePageVisibility();
    void endEditing();
    void close();

    BVIndicatorLandscapeViewModel m_viewModel;
    BVLandscapeScreenNavBar* m_navBar = nullptr;
    BVLandscapeScreenSwitchView* m_switchView = nullptr;
    BVLScreenIndicatorDisplayView* m_disPlayView = nullptr;
    std::map<QString, std::pair<kit::View*, kit::View*>> m_viewMap;
    kit::View* m_setView = nullptr;
    kit::View* m_introduceView = nullptr;
};

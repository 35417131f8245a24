#pragma once

#include "kit/View.h"
#include "kit/controller/ViewController.h"
#include "kit/list/TableViewDataSource.h"
#include "trade/indicators/BVIndicatorLandscapeViewModel.h"

#include <QPointer>
#include <functional>
#include <map>

class BVChartIndicatorManage;
namespace kit {
class Button;
class Label;
class ScrollView;
class SegmentedControl;
class TableView;
} // namespace kit

// The bar of the landscape indicator panel: back, the three pages ("参数设置", "指标说明",
// "指标展示"), and the page's buttons: save and restore on the parameters page, the display restore
// on the display page, none on the introduction page.
class BVLandscapeScreenNavBar : public kit::View {
    Q_OBJECT
public:
    explicit BVLandscapeScreenNavBar(QWidget* parent = nullptr);

    std::function<void(int page)> selectPage;
    std::function<void()> saveButtonTapped, leftButtonTapped, recoverButtonTapped, showRecoverButtonTapped;

    void segmentControlAction(int index);
    kit::SegmentedControl* segmentView() const { return m_segmentView; }
    kit::Button* leftButton() const { return m_leftButton; }
    kit::Button* saveButton() const { return m_saveButton; }
    kit::Button* recoverButton() const { return m_recoverButton; }
    kit::Button* showRecoverButton() const { return m_showRecoverButton; }

protected:
    void layoutSubviews() override;

private:
    kit::View* m_lineView;
    kit::SegmentedControl* m_segmentView;
    kit::Button* m_leftButton;
    kit::Button* m_recoverButton;
    kit::Button* m_saveButton;
    kit::Button* m_showRecoverButton;
};

// The indicator list at the panel's leading side: both groups in the stored order, the picked one
// highlighted; it follows "kLineIndicatorSettUpdate" and keeps its pick.
class BVLandscapeScreenSwitchView : public kit::View, public kit::TableViewDataSource, public kit::TableViewDelegate {
    Q_OBJECT
public:
    explicit BVLandscapeScreenSwitchView(const QString& selectKey, QWidget* parent = nullptr);
    ~BVLandscapeScreenSwitchView() override;

    std::function<void(const QString& key)> indicatorDidSelect;
    const QString& selectKey() const { return m_selectKey; }
    const QList<QStringList>& list() const { return m_list; }
    void pick(const QString& key);
    kit::TableView* showTableView() const { return m_showTableView; }

    int numberOfSections(kit::TableView*) override;
    int numberOfRows(kit::TableView*, int section) override;
    kit::TableViewCell* cellForRow(kit::TableView*, kit::IndexPath path) override;
    std::optional<double> heightForRow(kit::TableView*, kit::IndexPath) override;
    std::optional<double> heightForHeader(kit::TableView*, int) override;
    std::optional<double> heightForFooter(kit::TableView*, int) override;
    kit::View* viewForHeader(kit::TableView*, int section) override;
    void didSelectRow(kit::TableView*, kit::IndexPath path) override;

private:
    QList<QStringList> m_list;
    QString m_selectKey;
    kit::TableView* m_showTableView;
};

// The settings view of one indicator on the panel, over that indicator's editor: one rounded table
// of rows, or for BOLL, MACD and KDJ the number rows beside the line switches.
class BVLScreenSetView : public kit::View, public kit::TableViewDataSource, public kit::TableViewDelegate {
    Q_OBJECT
public:
    explicit BVLScreenSetView(BVIndicatorParameterEditor& editor, QWidget* parent = nullptr);
    ~BVLScreenSetView() override;

    BVIndicatorParameterEditor& editor() const { return m_editor; }
    // The panel of the line switches on two-panel views, else none.
    kit::View* linePanel() const { return m_linePanel; }
    // The table of the rows from `index` on (numbers, then lines on two-panel views).
    kit::TableView* tableForRow(int index) const;
    void reload();

    int numberOfRows(kit::TableView*, int section) override;
    kit::TableViewCell* cellForRow(kit::TableView*, kit::IndexPath path) override;
    std::optional<double> heightForRow(kit::TableView*, kit::IndexPath) override;

protected:
    void layoutSubviews() override;

private:
    int firstRow(kit::TableView* table) const;

    BVIndicatorParameterEditor& m_editor;
    kit::TableView* m_numbers = nullptr;
    kit::TableView* m_lines = nullptr;
    kit::View* m_linePanel = nullptr;  // two-panel views: "指标线" over the line switches
    kit::Label* m_linePanelTitle = nullptr;
    int m_numberCount = 0;
};

// The introduction of one indicator: its name and description in a column that scrolls.
class BVLScreenIntroduceView : public kit::View {
    Q_OBJECT
public:
    explicit BVLScreenIntroduceView(const BVIndicatorInfo& info, QWidget* parent = nullptr);
    kit::Label* titleLabel() const { return m_titleLabel; }

protected:
    void layoutSubviews() override;

private:
    kit::ScrollView* m_scrollView;
    kit::Label* m_titleLabel;
    kit::Label* m_contentLabel;
};

// One list of the display page: a group's indicators with their switches, ordered by dragging.
class BVLScreenIndicatorListView : public kit::View, public kit::TableViewDataSource, public kit::TableViewDelegate {
    Q_OBJECT
public:
    BVLScreenIndicatorListView(BVIndicatorOrderModel& model, int group, QWidget* parent = nullptr);
    ~BVLScreenIndicatorListView() override;
    void reloadList();
    kit::TableView* showTableView() const { return m_showTableView; }

    int numberOfRows(kit::TableView*, int section) override;
    kit::TableViewCell* cellForRow(kit::TableView*, kit::IndexPath path) override;
    bool canMoveRow(kit::TableView*, kit::IndexPath) override { return true; }
    void moveRow(kit::TableView*, kit::IndexPath from, kit::IndexPath to) override;
    std::optional<double> heightForRow(kit::TableView*, kit::IndexPath) override;

private:
    BVIndicatorOrderModel& m_model;
    int m_group;
    kit::TableView* m_showTableView;
};

// The display page: the main-chart and sub-chart lists side by side under their titles.
class BVLScreenIndicatorDisplayView : public kit::View {
    Q_OBJECT
public:
    explicit BVLScreenIndicatorDisplayView(BVIndicatorOrderModel& model, QWidget* parent = nullptr);
    BVLScreenIndicatorListView* mainView() const { return m_mainView; }
    BVLScreenIndicatorListView* secondaryView() const { return m_secondaryView; }

protected:
    void layoutSubviews() override;

private:
    kit::View* m_lineView;
    BVLScreenIndicatorListView* m_mainView;
    kit::Label* m_mainLabel;
    BVLScreenIndicatorListView* m_secondaryView;
    kit::Label* m_secondaryLabel;
};

// The landscape indicator panel, presented full screen from the landscape chart's right menu: the
// bar, the indicator list, the picked indicator's settings or introduction, and the display page.
// Every indicator keeps its edits while another is picked; back asks when any has unsaved edits
// (naming the first), save writes each of them. It always leaves by dismissing itself.
class BVIndicatorLandscapeScreenVC : public kit::ViewController {
    Q_OBJECT
public:
    explicit BVIndicatorLandscapeScreenVC(BVChartIndicatorManage* store = nullptr, QObject* parent = nullptr);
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

#pragma once

#include "base/screen/BaseViewController.h"
#include "kit/list/TableViewCell.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewDataSource.h"
#include "trade/indicators/BVIndicatorRowCells.h"
#include "trade/indicators/BVIndicatorSettingsViewModel.h"

#include <functional>

namespace kit {
class Button;
class ImageView;
class Label;
class Switch;
class TableView;
} // namespace kit

// One indicator of the settings list: name, switch, gear and drag handle.
class BVIndicatorSettingsTableViewCell : public BVIndicatorSwitchRowCell {
    Q_OBJECT
public:
    explicit BVIndicatorSettingsTableViewCell(const QString& reuseIdentifier);
    // How far the drag handle's end reaches into the grip column a movable row keeps at its
    // trailing end (the row drags at once from it, and by a long press anywhere on it); unscaled.
    static constexpr double kHandleOverGrip = 27;

    std::function<void(const QString& key)> gearAction;
    kit::Button* setButton() const { return m_setButton; }

protected:
    void layoutSubviews() override;

private:
    kit::Button* m_setButton;
};

// "指标设置": every chart indicator in its group, main chart then sub chart. A switch decides
// whether the indicator is offered above the charts, the gear opens its parameter screen, and a
// drag orders it within its group. Each change is stored at once; leaving the screen, in any way,
// tells the charts.
class BVIndicatorSettingsViewController : public BaseViewController, public kit::TableViewDataSource, public kit::TableViewDelegate {
    Q_OBJECT
public:
    explicit BVIndicatorSettingsViewController(QObject* parent = nullptr);
    ~BVIndicatorSettingsViewController() override;

    BVIndicatorSettingsViewModel& viewModel() { return m_viewModel; }
    kit::TableView* showTableView() const { return m_showTableView; }
    kit::Button* rightButton() const { return m_rightButton; }

    void rightButtonAction();
    // Pops the screen, then tells the charts.
    void backAction() override;
    // Pushes the indicator's parameter screen; a name outside the table writes "转化失败".
    void openParameterScreen(const QString& name);

    int numberOfSections(kit::TableView*) override;
    int numberOfRows(kit::TableView*, int section) override;
    kit::TableViewCell* cellForRow(kit::TableView*, kit::IndexPath path) override;
    bool canMoveRow(kit::TableView*, kit::IndexPath) override { return true; }
    void moveRow(kit::TableView*, kit::IndexPath from, kit::IndexPath to) override;
    // Over the other group a held row goes back to its own place.
    std::optional<kit::IndexPath> targetForMove(kit::TableView*, kit::IndexPath from, kit::IndexPath proposed) override;
    std::optional<double> heightForRow(kit::TableView*, kit::IndexPath) override;
    std::optional<double> heightForHeader(kit::TableView*, int section) override;
    std::optional<double> heightForFooter(kit::TableView*, int section) override;
    kit::View* viewForHeader(kit::TableView*, int section) override;
    kit::View* viewForFooter(kit::TableView*, int section) override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    BVIndicatorSettingsViewModel m_viewModel;
    QPointer<kit::TableView> m_showTableView;
    kit::Button* m_rightButton = nullptr;
};

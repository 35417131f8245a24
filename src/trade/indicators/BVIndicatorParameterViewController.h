#pragma once

#include "base/screen/BaseViewController.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewDataSource.h"
#include "trade/indicators/BVIndicatorParameterEditor.h"

class BVChartIndicatorManage;
class BVIndicationConfirmViewController;
namespace kit {
class Button;
class TableView;
} // namespace kit

// The portrait parameter screen of one indicator (MA, EMA, BOLL, SAR, SUPER, S&R, VOL, MACD, KDJ,
// RSI, WR): its rows over a working copy, "默认设置" in the bar, "保存" at the bottom and the
// unsaved-edits sheet when the user leaves with edits. Save ends editing first, so the value on
// screen is the value saved; then the store, one toast, "indicatorChangeParameter", and back.
class BVIndicatorParameterViewController : public BaseViewController,
                                           public kit::TableViewDataSource,
                                           public kit::TableViewDelegate {
    Q_OBJECT
public:
    // On the app's indicator store, or on `store`.
    explicit BVIndicatorParameterViewController(BVIndicator indicator, QObject* parent = nullptr);
    BVIndicatorParameterViewController(BVIndicator indicator, BVChartIndicatorManage& store, QObject* parent = nullptr);
    ~BVIndicatorParameterViewController() override;

    BVIndicatorParameterEditor& editor() { return m_editor; }
    kit::TableView* showTableView() const { return m_showTableView; }
    kit::Button* saveButton() const { return m_saveButton; }
    kit::Button* rightButton() const { return m_rightButton; }

    void saveButtonAction();
    void rightButtonAction();
    // Whether the screen may go: true without edits; with edits it shows the sheet and stays.
    bool shouldLeave();
    // The unsaved-edits sheet on screen, if any.
    BVIndicationConfirmViewController* confirmSheet() const;

    int numberOfSections(kit::TableView*) override;
    int numberOfRows(kit::TableView*, int section) override;
    kit::TableViewCell* cellForRow(kit::TableView*, kit::IndexPath path) override;
    std::optional<double> heightForRow(kit::TableView*, kit::IndexPath) override;
    std::optional<double> heightForHeader(kit::TableView*, int section) override;
    std::optional<double> heightForFooter(kit::TableView*, int) override;
    kit::View* viewForHeader(kit::TableView*, int section) override;
    // A row put away while its field is being typed in (a new width lays every row out anew) ends
    // its editing first, so that the row made in its place shows what the field showed.
    void didEndDisplayingCell(kit::TableView*, kit::TableViewCell* cell, kit::IndexPath) override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void save();
    void endEditing();
    void pop();
    // Rows of the table's sections: the number rows, then the line switches on two-panel screens.
    int sectionStart(int section) const;

    BVIndicatorParameterEditor m_editor;
    QPointer<kit::TableView> m_showTableView;
    kit::Button* m_saveButton = nullptr;
    kit::Button* m_rightButton = nullptr;
    kit::View* m_headerView = nullptr;
    kit::View* m_footerView = nullptr;
    double m_scaledForWidth = 0; // the view's width the scaled constraints were last set for
    QPointer<BVIndicationConfirmViewController> m_sheet;
};

namespace BVIndicatorScreens {
// The parameter screens under their class names, the indicator settings list, and the landscape
// panel, for the routes and the menus that open them by name.
void registerScreens();
} // namespace BVIndicatorScreens

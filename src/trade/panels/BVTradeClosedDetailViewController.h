#pragma once

#include "base/sheet/BVPanModalPresentable.h"
#include "kit/controller/ViewController.h"
#include "kit/list/TableViewDataSource.h"

#include <QMap>
#include <QStringList>
#include <optional>

namespace kit {
class Button;
class TableView;
} // namespace kit

// The trading-hours sheet: the week's hours Monday to Sunday with today's row highlighted, between
// an explanation of the current and next periods and a note that holidays are not reflected. The
// caller sets the schedule before presenting it; the day table and today are fixed on first use.
class BVTradeClosedDetailViewController : public kit::ViewController,
                                          public BVPanModalPresentable,
                                          public kit::TableViewDataSource,
                                          public kit::TableViewDelegate {
    Q_OBJECT
public:
    BVTradeClosedDetailViewController();
    ~BVTradeClosedDetailViewController() override;

    std::optional<QStringList> weekTimeArray;
    std::optional<QString> tdateType;

    int todayIndex();
    const QList<QMap<QString, QString>>& array();
    kit::TableView* tableView() const;
    kit::Button* knowButton() const;

    // The header's and footer's heights for the screen's width, and the sheet's content height.
    static double headerHeight();
    static double footerHeight();
    static double sheetContentHeight();

    // Measures header, footer and rows again for a new width.
    void handleRotation();

    // Sheet.
    BVPanModalFormHeight longForm() const override;
    double topCornerRadius() const override { return 20; }
    bool allowsDragToDismiss() const override { return false; }
    bool allowsTapToDismiss() const override { return true; }
    bool showsIndicator() const override { return false; }
    bool playsPresentationHaptic() const override { return false; }
    bool canHandlePan(kit::PanGestureRecognizer*) const override { return false; }

    // Table.
    int numberOfRows(kit::TableView*, int) override { return 7; }
    kit::TableViewCell* cellForRow(kit::TableView* table, kit::IndexPath path) override;
    std::optional<double> heightForRow(kit::TableView*, kit::IndexPath) override;
    std::optional<double> heightForHeader(kit::TableView*, int) override { return headerHeight(); }
    std::optional<double> heightForFooter(kit::TableView*, int) override { return footerHeight(); }
    kit::View* viewForHeader(kit::TableView*, int) override;
    kit::View* viewForFooter(kit::TableView*, int) override;

protected:
    void viewDidLoad() override;

private:
    kit::TableView* m_tableView = nullptr;
    kit::Button* m_knowButton = nullptr;
    std::optional<int> m_todayIndex;
    std::optional<QList<QMap<QString, QString>>> m_array;
};

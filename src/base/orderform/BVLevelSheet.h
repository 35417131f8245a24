#pragma once

#include "base/model/SubscribeFor.h"
#include "base/sheet/BVPanModalPresentable.h"
#include "kit/controller/ViewController.h"
#include "rx/BehaviorRelay.h"
#include "kit/list/TableView.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>


// A sheet of leverages under the title "选择杠杆": one row 60 high per leverage of `multis`, the
// row at `selectIndex` checked; a tap on a row hands its leverage to `callBack` and closes the
// sheet. The subclass registers its row cell and fills it.
class BVLevelSheet : public kit::ViewController, public BVPanModalPresentable {
    Q_OBJECT
public:
    ~BVLevelSheet() override;

    std::optional<QStringList> multis;
    std::optional<int> selectIndex;
    std::function<void(const QString&)> callBack;

    kit::TableView* tableView() const { return m_table; }
    // The leverage of `row` ("" past the end).
    QString leverage(int row) const;
    void pickLevel(int row);

    BVPanModalFormHeight longForm() const override;
    kit::ScrollView* trackedScrollView() const override;
    bool allowsDragToDismiss() const override { return false; }
    // The sheet stays put under a finger; only its table scrolls.
    bool canHandlePan(kit::PanGestureRecognizer*) const override { return false; }

protected:
    BVLevelSheet();
    void viewDidLoad() override;
    // Registers the row cell under `identifier`.
    virtual void registerCell(kit::TableView* table, const QString& identifier) = 0;
    virtual void configureRow(kit::TableViewCell* cell, int row) const = 0;

    // Every value of `amounts` (the current one first) goes to `keep`, then the rows reload.
    template <class T>
    void reloadOn(const rx::BehaviorRelay<T>& amounts, std::function<void(const T&)> keep) {
        subscribeFor(this, amounts.asObservable(), [keep](BVLevelSheet& sheet, const T& amount) {
            keep(amount);
            sheet.reloadRows();
        });
    }

private:
    struct Rows;
    void reloadRows();
    std::unique_ptr<Rows> m_rows;
    kit::TableView* m_table = nullptr;
};

// A level sheet of `Cell` rows: each checked when it is the chosen one, its leverage shown with
// "X", the rest filled by the subclass's fillRow.
template <class Cell>
class BVLevelSheetOf : public BVLevelSheet {
protected:
    virtual void fillRow(Cell* cell, const QString& leverage) const = 0;

    void registerCell(kit::TableView* table, const QString& identifier) override { table->template registerCell<Cell>(identifier); }
    void configureRow(kit::TableViewCell* row, int index) const override {
        auto* cell = static_cast<Cell*>(row);
        const QString level = leverage(index);
        cell->setCheck(selectIndex && *selectIndex == index);
        cell->numberLabel()->setText(level + QLatin1Char('X'));
        fillRow(cell, level);
        // The row lays its labels out at their texts' widths: new texts (a reload as the margins
        // change, a reused row) are laid out again.
        cell->setNeedsLayout();
    }
};

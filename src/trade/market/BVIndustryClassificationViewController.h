#pragma once

#include "base/sheet/BVPanModalPresentable.h"
#include "foundation/models/trade/BVProductModel.h"
#include "kit/controller/ViewController.h"
#include "kit/list/TableViewCell.h"

#include <QPointer>
#include <functional>
#include <memory>

namespace kit {
class ImageView;
class Label;
class TableView;
} // namespace kit

// A row of the industry picker: the industry's name, and a check mark and the accent colour when
// it is the chosen one; a hairline under every row but the last.
class BVTradeScreenCell : public kit::TableViewCell {
    Q_OBJECT
public:
    explicit BVTradeScreenCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
    void configure(const QString& title, bool check, bool last);
    bool isCheck() const { return m_check; }
    kit::Label* titleLabel() const { return m_titleLabel; }
    void layoutSubviews() override;

private:
    kit::Label* m_titleLabel;
    kit::ImageView* m_stateImageView;
    kit::View* m_lineView;
    bool m_check = false;
};

// The industry picker of a region: a sheet listing "全部行业" and the region's industries, the
// chosen one checked and centred. A different pick is stored (the row, under "MarketCategory" +
// category id + "-" + region id) and reported; every pick closes the sheet.
class BVIndustryClassificationViewController : public kit::ViewController, public BVPanModalPresentable {
    Q_OBJECT
public:
    explicit BVIndustryClassificationViewController(QObject* parent = nullptr);
    ~BVIndustryClassificationViewController() override;

    // Set before the sheet loads; "all industries" goes in front when it does.
    QList<BVProductCategoryIndustryModel> industrys;
    QString typeId;
    QString countryId;
    // Told the picked industry's id ("" for all) when the pick differs from the stored one.
    std::function<void(const QString& industryId)> categoryHandler;

    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::TableView* tableView() const;
    // The stored key of the choice: "MarketCategory" + category id + "-" + region id.
    static QString industryKey(const QString& typeId, const QString& countryId);
    // A tap on row `row`.
    void pickRow(int row);

    BVPanModalFormHeight longForm() const override;
    kit::ScrollView* trackedScrollView() const override;
    double topCornerRadius() const override { return 20; }
    bool showsIndicator() const override { return false; }
    bool playsPresentationHaptic() const override { return false; }
    bool canHandlePan(kit::PanGestureRecognizer*) const override { return false; }

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    struct Rows;
    std::unique_ptr<Rows> m_rows;
    int m_categorySelectIndex = 0;
    double m_laidOutWidth = 0;
    kit::Label* m_titleLabel = nullptr;
    QPointer<kit::TableView> m_tableView;
};

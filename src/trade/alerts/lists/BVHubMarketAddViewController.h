#pragma once

#include "trade/watchlist/BVTradeAddSubViewController.h"
#include "trade/watchlist/BVTradeAddTableViewCell.h"
#include "trade/watchlist/BVTradeAddViewController.h"

// The instrument picker of the my-watch hub: the search-and-add screen's search, recent searches
// and category pages, whose rows open the instrument's price-alerts page instead. Choosing a
// search result leaves the recent searches as they are.
class BVHubMarketAddViewController : public BVTradeAddViewController {
    Q_OBJECT
public:
    explicit BVHubMarketAddViewController(QObject* parent = nullptr);

protected:
    void viewDidLoad() override;
    BVTradeAddSubViewController* newPage() const override;
    BVTradeAddTableViewCell* makeRowCell() const override;
    void openSearchResult(const BVProductModel& row) override;
};

// A row of the hub's picker: name and code line, and a plus mark that takes no touches, in the
// accent colour when the instrument has a price reminder, else in the theme's text colour.
class BVHubMarketAddTableViewCell : public BVTradeAddTableViewCell {
    Q_OBJECT
public:
    explicit BVHubMarketAddTableViewCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
    void configure(const BVProductModel& model) override;

private:
    bool m_hasReminder = false;
};

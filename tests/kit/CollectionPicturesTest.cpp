/*
 * Builds a table of quotes and a grid of tiles from fixed data, renders each to an image and saves
 * it as a PNG. The two data sources take cells and headers from their list by identifier and fill
 * them in on each request, so the identifiers and classes they expect have to match what the test
 * registers. The table or grid is built inside a lambda handed to the renderer, while its data
 * source lives in the test body. The checks cover a null image or a failed save, not how the
 * picture looks.
 */
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewCell.h"
#include "kit/collection/CollectionViewDataSource.h"
#include "kit/collection/CollectionViewFlowLayout.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewCell.h"
#include "kit/list/TableViewDataSource.h"
#include "kit/controller/Screenshot.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

// Pictures of a list and of a grid at the phone profile, to be looked at (not compared).

using namespace kit;

namespace {

const QColor ink(0x1d, 0x21, 0x29), muted(0x86, 0x8e, 0x9c), page(0xf2, 0xf3, 0xf5), accent(0x2f, 0x6f, 0xeb);

class QuoteCell : public TableViewCell {
public:
    explicit QuoteCell(const QString& id) : TableViewCell(id) {
        setBackgroundColor(Qt::white);
        name = new Label;
        price = new Label;
        name->setTextColor(ink);
        price->setTextColor(accent);
        contentView()->addSubview(name);
        contentView()->addSubview(price);
        name->makeConstraints([](ConstraintMaker& m) {
            m.leading().equalToSuperview().offset(16);
            m.centerY().equalToSuperview();
        });
        // Offsets are added along the axis, so the inset from the trailing edge is negative where
        // the leading one is positive.
        price->makeConstraints([](ConstraintMaker& m) {
            m.trailing().equalToSuperview().offset(-16);
            m.centerY().equalToSuperview();
        });
    }
    Label* name;
    Label* price;
};

struct Quotes : TableViewDataSource, TableViewDelegate {
    // Section titles with their rows; the counts and the texts are both read from here, so they
    // cannot disagree.
    const std::vector<std::pair<QString, std::vector<QString>>> sections{
        {"Forex", {"EURUSD", "GBPUSD", "USDJPY", "AUDUSD", "USDCHF", "NZDUSD"}},
        {"Metals", {"XAUUSD", "XAGUSD"}},
        {"Indices", {"US30", "NAS100", "SPX500", "GER40", "UK100", "JPN225"}},
    };
    int numberOfSections(TableView*) override { return int(sections.size()); }
    int numberOfRows(TableView*, int s) override { return int(sections[size_t(s)].second.size()); }
    TableViewCell* cellForRow(TableView* t, IndexPath p) override {
        // The cast is unchecked and holds because "quote" is registered with QuoteCell.
        auto* c = static_cast<QuoteCell*>(t->dequeueReusableCell("quote", p));
        c->name->setText(sections[size_t(p.section)].second[size_t(p.row)]);
        // Made-up but repeatable prices: the fraction stays within 1000 to 9999, so it has four
        // digits. Row 0 gives 1.1000, and row 5 gives 1 + 35 % 13 = 10 and 1000 + 1865, so
        // 10.2865.
        c->price->setText(QStringLiteral("%1.%2").arg(1 + p.row * 7 % 13).arg(1000 + p.row * 373 % 9000));
        return c;
    }
    std::optional<double> heightForHeader(TableView*, int) override { return 36; }
    View* viewForHeader(TableView* t, int s) override {
        auto* h = t->dequeueReusableHeaderFooter("header");
        // The registered factory makes a plain header, so its colours are set here along with the
        // text.
        h->setBackgroundColor(page);
        h->textLabel()->setText(sections[size_t(s)].first);
        h->textLabel()->setTextColor(muted);
        return h;
    }
};

class TileCell : public CollectionViewCell {
public:
    explicit TileCell(const QString& id) : CollectionViewCell(id) {
        setBackgroundColor(Qt::white);
        setCornerRadius(10);
        title = new Label;
        detail = new Label;
        title->setTextColor(ink);
        detail->setTextColor(muted);
        contentView()->addSubview(title);
        contentView()->addSubview(detail);
        title->makeConstraints([](ConstraintMaker& m) {
            m.leading().top().equalToSuperview().offset(12);
        });
        detail->makeConstraints([&](ConstraintMaker& m) {
            m.leading().equalToSuperview().offset(12);
            // Hangs from the title's bottom rather than the tile's top, so it moves down if the
            // title grows taller.
            m.top().equalTo(title->anchors().bottom()).offset(4);
        });
    }
    Label* title;
    Label* detail;
};

class SectionHeader : public CollectionReusableView {
public:
    explicit SectionHeader(const QString& id) : CollectionReusableView(id) {
        label = new Label;
        label->setTextColor(muted);
        addSubview(label);
        // Placed by hand for a 40 high header: 8 above, 24 of text, 8 below. The left 16 matches
        // the section inset, which lines the text up with the tiles.
        label->setFrame({16, 8, 300, 24});
    }
    Label* label;
};

struct Tiles : CollectionViewDataSource {
    int numberOfSections(CollectionView*) override { return 2; }
    int numberOfItems(CollectionView*, int s) override { return s == 0 ? 4 : 9; }
    CollectionViewCell* cellForItem(CollectionView* cv, IndexPath p) override {
        auto* c = static_cast<TileCell*>(cv->dequeueReusableCell("tile", p));
        c->title->setText(QStringLiteral("Tile %1").arg(p.item() + 1));
        // Only %1 is a placeholder; the last percent sign has no digit after it and stays as text,
        // so item 3 reads +3.2%.
        c->detail->setText(p.section == 0 ? QStringLiteral("featured") : QStringLiteral("+%1.2%").arg(p.item()));
        return c;
    }
    CollectionReusableView* viewForSupplementaryElement(CollectionView* cv, const QString& kind, IndexPath p) override {
        auto* h = static_cast<SectionHeader*>(cv->dequeueReusableSupplementaryView(kind, "header", p));
        h->label->setText(p.section == 0 ? QStringLiteral("Featured") : QStringLiteral("All markets"));
        return h;
    }
};

QString shotPath(const QString& name) {
    const QString dir = bvtest::shotsFolder();
    return dir + "/" + name;
}

} // namespace

TEST(CollectionPictures, ListAndGridAtThePhoneProfile) {
    // Declared outside the lambda because the table is given its address and outlives the lambda's
    // own locals.
    Quotes quotes;
    const QImage list = renderScreen([&] {
        auto* table = new TableView;
        table->setBackgroundColor(page);
        table->registerCell<QuoteCell>("quote");
        table->registerHeaderFooter("header", [] { return new TableViewHeaderFooterView("header"); });
        table->setRowHeight(52);
        table->setTableDelegate(&quotes);
        table->setDataSource(&quotes);
        return table;
    });
    // A null image ends the test here, before the grid is drawn; a failed save below is reported
    // and the grid still follows.
    ASSERT_FALSE(list.isNull());
    EXPECT_TRUE(saveScreenshot(list, shotPath("kit-list-phone.png")));

    Tiles tiles;
    const QImage grid = renderScreen([&] {
        auto* flow = new CollectionViewFlowLayout;
        // Two tiles, the gap and the side insets make 165 + 13 + 165 + 32 = 375, so a 375 wide
        // screen holds exactly two columns. A wider tile or gap would leave one column at that
        // width.
        flow->setItemSize({165, 90});
        flow->setMinimumInteritemSpacing(13);
        flow->setMinimumLineSpacing(13);
        flow->setSectionInset({8, 16, 16, 16});
        // Headers span the list's width when it scrolls vertically, so just the height matters
        // here.
        flow->setHeaderReferenceSize({0, 40});
        auto* cv = new CollectionView(std::unique_ptr<CollectionViewLayout>(flow));
        cv->setBackgroundColor(page);
        cv->registerCell<TileCell>("tile");
        cv->registerSupplementaryView<SectionHeader>(CollectionView::elementKindSectionHeader, "header");
        cv->setDataSource(&tiles);
        return cv;
    });
    ASSERT_FALSE(grid.isNull());
    EXPECT_TRUE(saveScreenshot(grid, shotPath("kit-grid-phone.png")));
}

/*
 * Builds a card with a dated band, a subscribe button and a short list of rows in a collection
 * view. The rows come from a small data source that the card owns and that supplies only their
 * number, while the cell's constructor fills in the sample figures. The constructor sets up the
 * flow layout first, hands it to the collection view, then registers the cell and connects the
 * data source. The destructor breaks that last link before the data source goes.
 */
#include "trade/strategies/analyst/BVStrategyReportProductListView.h"

#include "base/collection/RightToLeftFlowLayout.h"
#include "base/display/DesignValues.h"
#include "base/display/ScreenMetrics.h"
#include "kit/GradientView.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewCell.h"
#include "kit/collection/CollectionViewDataSource.h"
#include "kit/collection/CollectionViewFlowLayout.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "trade/strategies/analyst/BVStrategyReportParts.h"
#include "trade/strategies/BVStrategyViews.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

using namespace BVStrategyReportParts;

// One row of the instrument card.
class BVStrategyReportProductListCell : public kit::CollectionViewCell {
    Q_OBJECT
public:
    explicit BVStrategyReportProductListCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
    kit::Label* titleLabel = nullptr;
    kit::Label* valueLabel = nullptr;
    kit::Label* changeLabel = nullptr;
};

namespace {

// Design lengths of the report's instrument card, scaled to the screen width where used.
struct ReportInstrumentCardStyle {
    double dateFont = Design::titleFont;
    double subscribeFont = Design::bodyFont;
    double subscribeTop = 14;
    double subscribeHeight = 32;
    // Half of the button's height of 32, which makes its ends fully round; change the two
    // together.
    double subscribeCornerRadius = 16;
    double subscribePadding = 28;    // the subscribe button's title from its sides
    double rowsTop = 12;
    // The sum of the insets on both sides: 2 * 15 for the card from the screen and 2 * 14 for the
    // rows within the card. On a screen 375 wide, at a scale of 1, the card is 345 and a row 317.
    double rowWidthLess = 58;        // a row is the screen's width less this
    // Five rows take 12 + 5 * 22 + 4 * 10 = 162. The card leaves 222 - 46 = 176 below the band, so
    // they fit without scrolling; a sixth row would need 194 and scroll.
    double rowHeight = 22;
    double rowGap = 10;
    double rowTitleFont = 13;
    double rowValueFont = Design::bodyFont; // the price and the change
    double changeTrailing = 78;      // a row's change from the row's end
};
constexpr ReportInstrumentCardStyle kReportInstrumentCard{};

const QString kReportProductCell = QStringLiteral("BVStrategyReportProductListCell");

} // namespace

BVStrategyReportProductListCell::BVStrategyReportProductListCell(const QString& reuseIdentifier, QWidget* parent)
    : kit::CollectionViewCell(reuseIdentifier, parent) {
    setBackgroundColor(Qt::transparent);
    titleLabel = BVStrategyViews::makePrimaryLabel(kReportInstrumentCard.rowTitleFont, kit::FontWeight::Medium);
    // The figures are fixed samples, both in the rise colour. This label holds the percentage at
    // the row's end, and changeLabel holds the plain number further in.
    valueLabel = makeReportLabel(kReportInstrumentCard.rowValueFont, kit::FontWeight::Semibold, GlobalPicker::strategySampleRise(), QStringLiteral("+0.23%"));
    changeLabel = makeReportLabel(kReportInstrumentCard.rowValueFont, kit::FontWeight::Semibold, GlobalPicker::strategySampleRise(), QStringLiteral("74.532"));
    for (kit::View* v : std::initializer_list<kit::View*>{titleLabel, valueLabel, changeLabel}) contentView()->addSubview(v);
    titleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview();
        make.centerY().equalToSuperview();
    });
    valueLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview();
        make.centerY().equalToSuperview();
    });
    changeLabel->makeConstraints([](kit::ConstraintMaker& make) {
        // Placed from the row's end and not from valueLabel, so the figures line up from row to
        // row whatever the width of the percentage.
        make.trailing().equalToSuperview().offset(-scaledToWidth(kReportInstrumentCard.changeTrailing));
        make.centerY().equalToSuperview();
    });
}

// The instrument card's five rows, each showing its cell's built-in content.
struct BVStrategyReportProductListView::Rows : kit::CollectionViewDataSource {
    // Only the number of entries matters: the strings are not read, and adding one adds a row.
    const QStringList items{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("3")};
    int numberOfItems(kit::CollectionView*, int) override { return int(items.size()); }
    kit::CollectionViewCell* cellForItem(kit::CollectionView* view, kit::IndexPath path) override {
        // The cell is returned as it comes. Nothing in it depends on the row, so a reused cell
        // needs no reset; rows with content of their own would have to set it here.
        return view->dequeueReusableCell(kReportProductCell, path);
    }
};

// The card takes its width and height from outside, and the rows get whatever is left below the
// band. The row size, however, is worked out once from the screen's width, so it does not follow a
// card of another width.
BVStrategyReportProductListView::BVStrategyReportProductListView(QWidget* parent) : kit::View(parent), m_rows(std::make_unique<Rows>()) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    setCornerRadius(kReportCardRadius);
    setClipsToBounds(true);
    gradientView = makeReportStripe({1, 0});
    timeLabel = makeReportLabel(kReportInstrumentCard.dateFont, kit::FontWeight::Medium, GlobalPicker::themeBlueColor(), QStringLiteral("2024-07-30"));
    subscrilbeButton = new kit::Button;
    subscrilbeButton->setBackgroundColor(GlobalPicker::themeBlueColor());
    subscrilbeButton->setCornerRadius(scaledToWidth(kReportInstrumentCard.subscribeCornerRadius));
    subscrilbeButton->setClipsToBounds(true);
    auto* subscribe = makeReportLabel(kReportInstrumentCard.subscribeFont, kit::FontWeight::Medium, GlobalPicker::textOnAccent(),
                                      QStringLiteral("订阅"));
    // The label covers part of the button, so it must let touches through for the button to
    // receive them.
    subscribe->setUserInteractionEnabled(false);
    subscrilbeButton->addSubview(subscribe);
    auto layout = std::make_unique<RightToLeftFlowLayout>();
    layout->setItemSize({screenWidth() - scaledToWidth(kReportInstrumentCard.rowWidthLess), scaledToWidth(kReportInstrumentCard.rowHeight)});
    // A row fills the width between the section insets, so each line holds a single row, and the
    // gap between rows is the line spacing.
    layout->setMinimumInteritemSpacing(0);
    layout->setMinimumLineSpacing(scaledToWidth(kReportInstrumentCard.rowGap));
    // The order is top, left, bottom, right. The side insets are part of the row width's sum, so a
    // change here needs one there.
    layout->setSectionInset({scaledToWidth(kReportInstrumentCard.rowsTop), scaledToWidth(kReportCard.cardInset), 0, scaledToWidth(kReportCard.cardInset)});
    // The layout is moved into the view, and `layout` is null from here on, so all its settings
    // have to come before.
    collectionView = new kit::CollectionView(std::move(layout));
    collectionView->setBackgroundColor(Qt::transparent);
    // Lets the list give under a drag even though its rows fit.
    collectionView->setAlwaysBounceVertical(true);
    collectionView->registerCell<BVStrategyReportProductListCell>(kReportProductCell);
    // The view gets a plain pointer, and m_rows keeps the ownership.
    collectionView->setDataSource(m_rows.get());
    for (kit::View* v : std::initializer_list<kit::View*>{gradientView, timeLabel, subscrilbeButton, collectionView}) addSubview(v);
    pinReportStripe(gradientView);
    // Centred on the band in both directions, so the date needs no inset of its own.
    timeLabel->makeConstraints([this](kit::ConstraintMaker& make) { make.center().equalTo(gradientView); });
    subscrilbeButton->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kReportCard.cardInset));
        // The same top and height as the band, 14 and 32, so the button lines up with the date.
        make.top().equalToSuperview().offset(scaledToWidth(kReportInstrumentCard.subscribeTop));
        make.height().equalTo(scaledToWidth(kReportInstrumentCard.subscribeHeight));
    });
    subscribe->makeConstraints([](kit::ConstraintMaker& make) {
        make.centerY().equalToSuperview();
        // The button has no width of its own: the title's width and 28 on either side set it. A
        // title 30 wide makes a button of 86 at a scale of 1.
        make.leading().equalToSuperview().offset(scaledToWidth(kReportInstrumentCard.subscribePadding));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kReportInstrumentCard.subscribePadding));
    });
    collectionView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().trailing().bottom().equalToSuperview();
        make.top().equalTo(gradientView->anchors().bottom());
    });
}

// m_rows is destroyed with the members, before the base class deletes the child views. Clearing
// the pointer first keeps the collection view from reaching a data source that is gone.
BVStrategyReportProductListView::~BVStrategyReportProductListView() { collectionView->setDataSource(nullptr); }

#include "moc_BVStrategyReportProductListView.cpp"
#include "BVStrategyReportProductListView.moc"

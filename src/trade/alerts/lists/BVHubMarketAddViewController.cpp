/*
 * Adapts the instrument picker so that choosing an instrument opens its price alerts. The screen
 * supplies its own category pages and cells through overrides of the base class, and both a search
 * result and a row of a page end in openPriceAlerts(). The cell turns the base's star button into
 * a mark whose tint tells whether the product has a reminder.
 */
#include "trade/alerts/lists/BVHubMarketAddViewController.h"

#include "base/strip/BVPagingListView.h"
#include "foundation/palette/TextColors.h"
#include "foundation/models/trade/BVProductModel.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/Image.h"
#include "kit/theme/Theme.h"
#include "trade/alerts/page/BVPriceAlertsViewController.h"
#include "trade/market/BVTradeAddViewModel.h"
#include "trade/palette/TradePalette.h"
#include "trade/watchlist/BVTradeAddSubViewModel.h"

// One category page of the hub's picker.
class BVHubMarketAddSubViewController : public BVTradeAddSubViewController {
    Q_OBJECT
public:
    // A Q_OBJECT class declared in a source file needs the .moc include at the file's end; without
    // it the class would lack its meta-object code.
    explicit BVHubMarketAddSubViewController(QObject* parent = nullptr);

protected:
    BVTradeAddTableViewCell* makeRowCell() const override;
    void openRow(const BVProductModel& row) override;
};

namespace {

// The instrument's price-alerts page on its first tab, pushed on `screen`'s navigation.
void openPriceAlerts(kit::ViewController* screen, const BVProductModel& row) {
    kit::NavigationController* navigation = screen->navigationController();
    // Checked before the page is created, so a screen without a navigation controller creates
    // nothing.
    if (!navigation) return;
    auto* alerts = new BVPriceAlertsViewController;
    // Set before the push, so the page knows its instrument when it is shown.
    alerts->setFutureId(row.id);
    navigation->pushViewController(alerts, true);
}

} // namespace

BVHubMarketAddViewController::BVHubMarketAddViewController(QObject* parent) : BVTradeAddViewController(parent) {}

void BVHubMarketAddViewController::viewDidLoad() {
    BVTradeAddViewController::viewDidLoad();
    // A theme switch while the picker is open gives the category titles, the selected one too,
    // black or white (the others at 0.8), kept until the picker is made again.
    kit::Theme::bind(this, QStringLiteral("pickerTitles"), [bar = pagingView()->titleBar(), switched = false](int index) mutable {
        // The first call only sets the flag and leaves the titles with the colours they have. The
        // flag lives in the lambda's own copy, hence the mutable.
        if (!switched) {
            switched = true;
            return;
        }
        bar->setSelectedStyle(GlobalPicker::themeTextStrong().at(index), kit::FontWeight::Semibold);
        bar->setNormalColor(GlobalPicker::themeTabTitleIdle().at(index));
    });
}

BVTradeAddSubViewController* BVHubMarketAddViewController::newPage() const { return new BVHubMarketAddSubViewController; }

// The same cell class as on the category pages, so that the reminder mark shows in both places.
BVTradeAddTableViewCell* BVHubMarketAddViewController::makeRowCell() const { return new BVHubMarketAddTableViewCell(QStringLiteral("Cell")); }

void BVHubMarketAddViewController::openSearchResult(const BVProductModel& row) { openPriceAlerts(this, row); }

BVHubMarketAddSubViewController::BVHubMarketAddSubViewController(QObject* parent) : BVTradeAddSubViewController(parent) {}

BVTradeAddTableViewCell* BVHubMarketAddSubViewController::makeRowCell() const { return new BVHubMarketAddTableViewCell(QStringLiteral("Cell")); }

void BVHubMarketAddSubViewController::openRow(const BVProductModel& row) { openPriceAlerts(this, row); }

BVHubMarketAddTableViewCell::BVHubMarketAddTableViewCell(const QString& reuseIdentifier, QWidget* parent)
    : BVTradeAddTableViewCell(reuseIdentifier, parent) {
    // The button only displays a state here; opening the alerts goes through the row.
    collectBtn()->setUserInteractionEnabled(false);
    // Template rendering lets the tint colour the picture, and the tint is what tells the two
    // states apart.
    collectBtn()->setBackgroundImage(kit::Image::named(QStringLiteral("icon_add_circle")).withRenderingMode(kit::Image::RenderingMode::Template));
    collectBtn()->setBackgroundImage(kit::Image(), kit::StateSelected);
    // Replaces the star's binding of the same key: the mark's tint follows the theme.
    kit::Theme::bind(collectBtn(), QStringLiteral("star"), [this](int index) {
        collectBtn()->setTintColor(m_hasReminder ? GlobalPicker::themeBlueColor() : GlobalPicker::themeTextPrimary().at(index));
    });
}

void BVHubMarketAddTableViewCell::configure(const BVProductModel& model) {
    // The base fills in the row first, so that the selection and tint set below have the last word
    // on the button.
    BVTradeAddTableViewCell::configure(model);
    collectBtn()->setSelected(false);
    // Only "1" counts as a reminder; "0" or an empty string gives the plain tint.
    m_hasReminder = model.priceReminder == QLatin1String("1");
    // The tint is set here as well as in the theme binding, because a reused cell gets another
    // product without any change of theme.
    collectBtn()->setTintColor(m_hasReminder ? GlobalPicker::themeBlueColor() : GlobalPicker::themeTextPrimary().at(kit::Theme::index()));
}

#include "moc_BVHubMarketAddViewController.cpp"
#include "BVHubMarketAddViewController.moc"

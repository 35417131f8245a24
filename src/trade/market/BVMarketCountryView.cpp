#include "trade/market/BVMarketCountryView.h"

#include "base/palette/Opacities.h"
#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/formatting/CountryFlag.h"
#include "kit/Color.h"
#include "kit/text/Label.h"
#include "kit/controller/ViewController.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/scroll/ScrollView.h"
#include "kit/scroll/ScrollViewDelegate.h"
#include "kit/theme/Theme.h"
#include "rx/DisposeBag.h"
#include "rx/Observable.h"
#include "sys/Localization.h"
#include "sys/UserDefaults.h"
#include "trade/market/BVIndustryClassificationViewController.h"
#include "trade/palette/TradePalette.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "trade/keys/BVTradeNotificationNames.h"

#include <QFontMetricsF>
#include <QPointer>
#include <cmath>

namespace {

// Design lengths of the region strip and its chips, scaled to the screen width where used.
struct RegionStripStyle {
    double filterButtonSize = 42;    // the filter button at the strip's trailing end
    double filterIconSize = 16;
    double dividerTop = 6;           // the vertical line before the filter button
    double dividerHeight = 26;
    double chipRadius = 10;
    double chipHeight = 20;
    double chipsInset = 16;          // before the first chip
    double chipSpacing = 8;          // after each chip
    double flagInset = 6;            // a flag from the chip's leading edge; the text from its trailing one
    double flagSize = 11;
    double flagGap = 4;              // between the flag and the text
    double chipFont = 11;
};
constexpr RegionStripStyle kRegionStrip{};

// Unscaled: a chip's outline.
constexpr double kRegionChipBorderWidth = 1;

QString regionKey(const BVProductCategoryModel& category) { return QStringLiteral("Market") + category.id; }

QString industryKey(const BVProductCategoryModel& category, const QString& regionId) {
    return QStringLiteral("MarketCategory") + category.id + QLatin1Char('-') + regionId;
}

} // namespace

struct BVMarketCountryView::DragEvents : kit::ScrollViewDelegate {
    void scrollViewWillBeginDragging(kit::ScrollView*) override { postTradeCountryScrollEnabled(false); }
    void scrollViewDidEndDragging(kit::ScrollView*, bool) override { postTradeCountryScrollEnabled(true); }
};

BVMarketCountryView::BVMarketCountryView(QWidget* parent)
    : kit::View(parent), m_scrollView(new kit::ScrollView), m_screenButton(new kit::Button), m_buttonImageView(new kit::ImageView),
      m_vLineView(new kit::View), m_lineView(new kit::View), m_taps(std::make_unique<rx::DisposeBag>()),
      m_drag(std::make_unique<DragEvents>()) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundBase());
    m_scrollView->setShowsHorizontalScrollIndicator(false);
    m_scrollView->setShowsVerticalScrollIndicator(false);
    m_scrollView->setBackgroundColor(Qt::transparent);
    m_scrollView->setContentInsetAdjustmentBehavior(kit::ContentInsetAdjustment::Never);
    m_scrollView->addObserver(m_drag.get());
    addSubview(m_scrollView);
    kit::themeBackgroundColor(m_screenButton, GlobalPicker::themeBackgroundBase());
    m_buttonImageView->setImage(kit::Image::named(QStringLiteral("trade_screen")).withRenderingMode(kit::Image::RenderingMode::Template));
    m_buttonImageView->setAlpha(Opacity::tertiaryIcon);
    m_buttonImageView->setUserInteractionEnabled(false);
    m_screenButton->addSubview(m_buttonImageView);
    addSubview(m_screenButton);
    for (kit::View* line : {m_vLineView, m_lineView}) {
        kit::themeBackgroundColor(line, GlobalPicker::themeHairline());
        addSubview(line);
    }
    m_screenButton->tap().subscribe([this](const rx::Unit&) { screenButtonAction(); }).disposed(*m_taps);
    kit::Theme::bind(this, QStringLiteral("filterIcon"), [this](int) { tintFilterIcon(m_industryChosen); });
}

BVMarketCountryView::~BVMarketCountryView() { m_scrollView->removeObserver(m_drag.get()); }

std::optional<int> BVMarketCountryView::storedRegion(const BVProductCategoryModel& category) {
    const qint64 stored = sys::UserDefaults::standard().integer(regionKey(category));
    if (stored < 0 || stored >= category.country.size()) return std::nullopt;
    return int(stored);
}

QString BVMarketCountryView::storedIndustryId(const BVProductCategoryModel& category, int regionIndex) {
    if (regionIndex < 0 || regionIndex >= category.country.size()) return {};
    const BVProductCategoryCountryModel& region = category.country.at(regionIndex);
    const qint64 row = sys::UserDefaults::standard().integer(industryKey(category, region.id));
    if (row < 1 || row > region.industry.size()) return {};
    return region.industry.at(row - 1).id;
}

void BVMarketCountryView::setCategory(const BVProductCategoryModel& category) {
    m_category = category;
    m_selectedIndex = storedRegion(category).value_or(noRegion);
    updateFilterButton();
    reloadChips();
}

void BVMarketCountryView::reloadChips() {
    for (kit::Button* chip : m_chips) chip->deleteLater();
    m_chips.clear();
    for (int i = 0; i < m_category.country.size(); ++i) {
        auto* chip = new kit::Button;
        chip->setTitle(m_category.country.at(i).name);
        setRegionChipFlag(chip, m_category.country.at(i).code);
        styleRegionChip(chip, i == m_selectedIndex);
        m_scrollView->addSubview(chip);
        m_taps->insert(chip->tap().subscribe([this, i](const rx::Unit&) { tapChip(i); }));
        m_chips.push_back(chip);
    }
    setNeedsLayout();
}

// Categories "1" and "6" never offer industries; otherwise the button shows while a region is
// selected, its icon in the accent colour while that region has an industry chosen.
void BVMarketCountryView::updateFilterButton() {
    const bool noIndustries = m_category.id == QLatin1String("1") || m_category.id == QLatin1String("6");
    const bool noSelection = m_selectedIndex < 0 || m_selectedIndex >= m_category.country.size();
    m_screenButton->setHidden(noIndustries || noSelection);
    m_vLineView->setHidden(noIndustries || noSelection);
    if (noIndustries || noSelection) return;
    const QString regionId = m_category.country.at(m_selectedIndex).id;
    tintFilterIcon(sys::UserDefaults::standard().integer(industryKey(m_category, regionId)) != 0);
}

void BVMarketCountryView::tintFilterIcon(bool industryChosen) {
    m_industryChosen = industryChosen;
    m_buttonImageView->setTintColor(industryChosen ? GlobalPicker::themeBlueColor() : GlobalPicker::themeTextPrimary().current());
}

void BVMarketCountryView::tapChip(int index) {
    if (index < 0 || index >= int(m_chips.size())) return;
    m_selectedIndex = index == m_selectedIndex ? noRegion : index;
    updateFilterButton();
    for (int i = 0; i < int(m_chips.size()); ++i) styleRegionChip(m_chips[size_t(i)], i == m_selectedIndex);
    if (handler) handler(m_selectedIndex, storedIndustryId(m_category, m_selectedIndex));
    sys::UserDefaults::standard().set(m_selectedIndex, regionKey(m_category));
}

BVIndustryClassificationViewController* BVMarketCountryView::screenButtonAction() {
    kit::ViewController* owner = owningViewController(this);
    if (!owner) return nullptr;
    auto* sheet = new BVIndustryClassificationViewController;
    sheet->typeId = m_category.id;
    if (m_selectedIndex >= 0 && m_selectedIndex < m_category.country.size()) {
        sheet->countryId = m_category.country.at(m_selectedIndex).id;
        sheet->industrys = m_category.country.at(m_selectedIndex).industry;
    }
    QPointer<BVMarketCountryView> weak(this);
    sheet->categoryHandler = [weak](const QString& industryId) {
        if (!weak) return;
        if (weak->categoryHandler) weak->categoryHandler(industryId);
        weak->tintFilterIcon(!industryId.isEmpty());
    };
    presentPanModal(owner, sheet);
    return sheet;
}

void BVMarketCountryView::layoutSubviews() {
    const QRectF b = bounds();
    const bool rtl = isInterfaceRightToLeft();
    const double button = scaledToWidth(kRegionStrip.filterButtonSize);
    const double pixel = 1.0 / devicePixelRatioF();
    const kit::LeadingPlacer place{b.width(), rtl};
    place(m_scrollView, 0, 0, b.width() - button, b.height());
    place.trailing(m_screenButton, 0, 0, button, button);
    const double icon = scaledToWidth(kRegionStrip.filterIconSize);
    m_buttonImageView->setFrame({(button - icon) / 2, (button - icon) / 2, icon, icon});
    place(m_vLineView, b.width() - button, scaledToWidth(kRegionStrip.dividerTop), pixel, scaledToWidth(kRegionStrip.dividerHeight));
    m_lineView->setFrame({0, b.height() - pixel, b.width(), pixel});
    layoutRegionChips(m_scrollView, m_chips, b.width() - button);
}

void styleRegionChip(kit::Button* chip, bool on) {
    chip->titleLabel()->setFont(appFont(scaledToWidth(kRegionStrip.chipFont), on ? kit::FontWeight::Medium : kit::FontWeight::Regular));
    chip->setBorderWidth(kRegionChipBorderWidth);
    chip->setCornerRadius(scaledToWidth(kRegionStrip.chipRadius));
    chip->setClipsToBounds(true);
    // The plain chip's text and outline are the theme's text colour: they change with the theme.
    kit::Theme::bind(chip, QStringLiteral("regionChip"), [chip, on](int index) {
        const QColor accent = GlobalPicker::themeBlueColor();
        chip->setTitleColor(on ? accent : GlobalPicker::themeRegionChipText().at(index));
        chip->setBackgroundColor(on ? GlobalPicker::accentTintFill() : kit::colors::clear());
        chip->setBorderColor(on ? accent : GlobalPicker::themeRegionChipBorder().at(index));
    });
}

namespace {
const char* const regionFlagName = "regionFlag";
}

void setRegionChipFlag(kit::Button* chip, const QString& code) {
    auto* flag = chip->findChild<kit::ImageView*>(QLatin1String(regionFlagName), Qt::FindDirectChildrenOnly);
    if (!flag) {
        flag = new kit::ImageView;
        flag->setObjectName(QLatin1String(regionFlagName));
        flag->setUserInteractionEnabled(false);
        flag->setContentMode(kit::ContentMode::ScaleAspectFit);
        chip->addSubview(flag);
    }
    flag->setImage(countryFlag(code));
    const double s6 = scaledToWidth(kRegionStrip.flagInset),
                 s21 = scaledToWidth(kRegionStrip.flagInset + kRegionStrip.flagSize + kRegionStrip.flagGap);
    const bool rtl = isInterfaceRightToLeft();
    chip->setContentEdgeInsets({0, rtl ? s6 : s21, 0, rtl ? s21 : s6});
}

void placeRegionChipFlag(kit::Button* chip) {
    auto* flag = chip->findChild<kit::ImageView*>(QLatin1String(regionFlagName), Qt::FindDirectChildrenOnly);
    if (!flag) return;
    const double size = scaledToWidth(kRegionStrip.flagSize), inset = scaledToWidth(kRegionStrip.flagInset);
    const QRectF b = chip->bounds();
    kit::LeadingPlacer{b.width(), isInterfaceRightToLeft()}(flag, inset, (b.height() - size) / 2, size, size);
}

double regionChipWidth(const QString& title) {
    return std::ceil(QFontMetricsF(appFont(scaledToWidth(kRegionStrip.chipFont), kit::FontWeight::Medium)).horizontalAdvance(title)) +
           scaledToWidth(2 * kRegionStrip.flagInset + kRegionStrip.flagSize + kRegionStrip.flagGap);
}

void layoutRegionChips(kit::ScrollView* strip, const std::vector<kit::Button*>& chips, double visibleWidth) {
    const double height = strip->bounds().height();
    double contentWidth = scaledToWidth(kRegionStrip.chipsInset);
    for (kit::Button* chip : chips) contentWidth += regionChipWidth(chip->title()) + scaledToWidth(kRegionStrip.chipSpacing);
    const double width = std::max(contentWidth, visibleWidth);
    const kit::LeadingPlacer place{width, isInterfaceRightToLeft()};
    double x = scaledToWidth(kRegionStrip.chipsInset);
    for (kit::Button* chip : chips) {
        const double w = regionChipWidth(chip->title());
        place(chip, x, (height - scaledToWidth(kRegionStrip.chipHeight)) / 2, w, scaledToWidth(kRegionStrip.chipHeight));
        placeRegionChipFlag(chip);
        x += w + scaledToWidth(kRegionStrip.chipSpacing);
    }
    strip->setContentSize({width, height});
}

#include "moc_BVMarketCountryView.cpp"

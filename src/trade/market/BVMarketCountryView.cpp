#include "trade/market/BVMarketCountryView.h"

#include "base/AppFont.h"
#include "base/RightToLeft.h"
#include "base/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "foundation/BVNotificationName.h"
#include "foundation/GlobalPicker.h"
#include "kit/Label.h"
#include "kit/controller/AlertController.h"
#include "kit/controller/ViewController.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "rx/DisposeBag.h"
#include "rx/Observable.h"
#include "sys/Localization.h"
#include "sys/UserDefaults.h"

#include <QFontMetricsF>
#include <cmath>

namespace {

QString regionKey(const BVProductCategoryModel& category) { return QStringLiteral("Market") + category.id; }

QString industryKey(const BVProductCategoryModel& category, const QString& regionId) {
    return QStringLiteral("MarketCategory") + category.id + QLatin1Char('-') + regionId;
}

} // namespace

BVMarketCountryView::BVMarketCountryView(QWidget* parent)
    : kit::View(parent), m_scrollView(new kit::ScrollView), m_screenButton(new kit::Button),
      m_taps(std::make_unique<rx::DisposeBag>()) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    m_scrollView->setShowsHorizontalScrollIndicator(false);
    m_scrollView->setShowsVerticalScrollIndicator(false);
    addSubview(m_scrollView);
    m_screenButton->setImage(kit::Image::named(QStringLiteral("trade_screen")));
    m_screenButton->setAlpha(0.6);
    addSubview(m_screenButton);
    m_screenButton->tap().subscribe([this](const rx::Unit&) { pickIndustry(); }).disposed(*m_taps);
}

BVMarketCountryView::~BVMarketCountryView() = default;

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
    reloadChips();
}

void BVMarketCountryView::reloadChips() {
    for (kit::Button* chip : m_chips) chip->deleteLater();
    m_chips.clear();
    for (int i = 0; i < m_category.country.size(); ++i) {
        auto* chip = new kit::Button;
        chip->setTitle(m_category.country.at(i).name);
        styleRegionChip(chip, i == m_selectedIndex);
        m_scrollView->addSubview(chip);
        m_taps->insert(chip->tap().subscribe([this, i](const rx::Unit&) { tapChip(i); }));
        m_chips.push_back(chip);
    }
    m_screenButton->setHidden(m_selectedIndex == noRegion || m_category.country.at(m_selectedIndex).industry.isEmpty());
    setNeedsLayout();
}

void BVMarketCountryView::tapChip(int index) {
    if (index == m_selectedIndex) {
        m_selectedIndex = noRegion;
    } else {
        m_selectedIndex = index;
    }
    sys::UserDefaults::standard().set(m_selectedIndex, regionKey(m_category));
    const QString industry = storedIndustryId(m_category, m_selectedIndex);
    reloadChips();
    if (handler) handler(m_selectedIndex, industry);
}

// The industries of the selected region, "all" first; a different pick is stored and reported.
void BVMarketCountryView::pickIndustry() {
    if (m_selectedIndex == noRegion) return;
    const BVProductCategoryCountryModel region = m_category.country.at(m_selectedIndex);
    kit::ViewController* owner = owningViewController(this);
    if (!owner) return;
    auto* sheet = new kit::AlertController(sys::localized(QStringLiteral("行业分类")), QString(), kit::AlertControllerStyle::ActionSheet);
    const QString key = industryKey(m_category, region.id);
    const auto pick = [this, key](int row, const QString& id) {
        return [this, key, row, id] {
            if (sys::UserDefaults::standard().integer(key) == row) return;
            sys::UserDefaults::standard().set(row, key);
            if (categoryHandler) categoryHandler(id);
        };
    };
    sheet->addAction({sys::localized(QStringLiteral("全部")), kit::AlertActionStyle::Default, pick(0, QString())});
    for (int i = 0; i < region.industry.size(); ++i)
        sheet->addAction({region.industry.at(i).name, kit::AlertActionStyle::Default, pick(i + 1, region.industry.at(i).id)});
    sheet->addAction({sys::localized(QStringLiteral("取消")), kit::AlertActionStyle::Cancel, {}});
    owner->present(sheet, true);
}

void BVMarketCountryView::layoutSubviews() {
    const auto s = [](double v) { return scaledToWidth(v); };
    const QRectF b = bounds();
    const bool rtl = isInterfaceRightToLeft();
    const double button = s(42);
    m_scrollView->setFrame({rtl ? button : 0, 0, b.width() - button, b.height()});
    m_screenButton->setFrame({rtl ? 0 : b.width() - button, 0, button, b.height()});
    layoutRegionChips(m_scrollView, m_chips, b.width() - button);
}

void styleRegionChip(kit::Button* chip, bool on) {
    const QColor accent = GlobalPicker::themeBlueColor();
    chip->titleLabel()->setFont(appFont(scaledToWidth(11), on ? kit::FontWeight::Medium : kit::FontWeight::Regular));
    QColor plain = GlobalPicker::themeTextPrimary().current();
    plain.setAlphaF(0.8);
    chip->setTitleColor(on ? accent : plain);
    QColor fill = accent;
    fill.setAlphaF(0.2);
    chip->setBackgroundColor(on ? fill : QColor(Qt::transparent));
    QColor border = on ? accent : plain;
    if (!on) border.setAlphaF(0.3);
    chip->setBorderColor(border);
    chip->setBorderWidth(1);
    chip->setCornerRadius(scaledToWidth(10));
    chip->setClipsToBounds(true);
}

double regionChipWidth(const QString& title) {
    return std::ceil(QFontMetricsF(appFont(scaledToWidth(11), kit::FontWeight::Medium)).horizontalAdvance(title)) + scaledToWidth(27);
}

void layoutRegionChips(kit::ScrollView* strip, const std::vector<kit::Button*>& chips, double visibleWidth) {
    const auto s = [](double v) { return scaledToWidth(v); };
    const double height = strip->bounds().height();
    double contentWidth = s(16);
    for (kit::Button* chip : chips) contentWidth += regionChipWidth(chip->title()) + s(8);
    const double width = std::max(contentWidth, visibleWidth);
    const bool rtl = isInterfaceRightToLeft();
    double x = s(16);
    for (kit::Button* chip : chips) {
        const double w = regionChipWidth(chip->title());
        chip->setFrame({rtl ? width - x - w : x, (height - s(20)) / 2, w, s(20)});
        x += w + s(8);
    }
    strip->setContentSize({width, height});
}

#include "moc_BVMarketCountryView.cpp"

#include "home/calendar/BVHomeCalendarSelectView.h"

#include "base/collection/RightToLeftFlowLayout.h"
#include "base/text/AppFont.h"
#include "base/button/ButtonLayout.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/BVLanguageManager.h"
#include "home/palette/HomePalette.h"
#include "kit/Color.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewCell.h"
#include "kit/collection/CollectionViewDataSource.h"
#include "kit/collection/CollectionViewFlowLayout.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <algorithm>

namespace {

// Design lengths of the home calendar's day strip, scaled to the screen width where used.
struct DayStripStyle {
    double font = 12;
    double dateGap = 2;            // between the weekday and the date
    double pillHeight = 40;        // the selected day's pill, in the middle of the strip
    double stripMargins = 62;      // the screen's width beyond the five days
    double buttonSide = 20;        // the calendar button
    double buttonInset = 14;       // from the strip's trailing edge
    double buttonGap = 14;         // between the days and the button
    double hitTop = 16;            // the button's hit area around it
    double hitLeft = 10;
    double hitBottom = 16;
    double hitRight = 14;
};
constexpr DayStripStyle kDayStrip{};

// Unscaled: the strip's and the selected day's corners.
constexpr double kDayStripRadius = 16;
constexpr double kDayPillRadius = 6;

// One day: the weekday over "dd-MM", white on the accent pill when selected. The cell is as high
// as the strip; the pill and the two lines stand in its middle.
class BVHomeCalendarDayCell : public kit::CollectionViewCell {
public:
    static inline const QString reuseIdentifier = QStringLiteral("DayCell");
    explicit BVHomeCalendarDayCell(const QString& identifier = reuseIdentifier) : kit::CollectionViewCell(identifier) {
        m_pill = new kit::View;
        m_pill->setCornerRadius(kDayPillRadius);
        m_pill->setClipsToBounds(true);
        contentView()->addSubview(m_pill);
        m_pill->makeConstraints([](kit::ConstraintMaker& make) {
            make.leading().trailing().centerY().equalToSuperview();
            make.height().equalTo(scaledToWidth(kDayStrip.pillHeight));
        });
        m_week = new kit::Label;
        m_date = new kit::Label;
        m_week->setFont(appFont(scaledToWidth(kDayStrip.font)));
        m_date->setFont(appFont(scaledToWidth(kDayStrip.font), kit::FontWeight::Semibold));
        for (kit::Label* label : {m_week, m_date}) {
            label->setTextAlignment(kit::TextAlignment::Center);
            contentView()->addSubview(label);
        }
        m_week->makeConstraints([this](kit::ConstraintMaker& make) {
            make.leading().trailing().equalToSuperview();
            make.bottom().equalTo(contentView()->anchors().centerY());
        });
        m_date->makeConstraints([this](kit::ConstraintMaker& make) {
            make.leading().trailing().equalToSuperview();
            make.top().equalTo(m_week->anchors().bottom()).offset(scaledToWidth(kDayStrip.dateGap));
        });
    }
    void configure(const BVHomeCalendarModel& model, bool selected) {
        m_week->setText(model.week);
        m_date->setText(model.day + QLatin1Char('-') + model.month);
        const int theme = kit::Theme::index();
        const QColor text = selected ? GlobalPicker::textOnAccent() : GlobalPicker::themeTextStrong().at(theme);
        m_week->setTextColor(selected ? GlobalPicker::calendarStripSelectedWeekday() : GlobalPicker::themeCalendarStripWeekday().at(theme));
        m_date->setTextColor(text);
        m_pill->setBackgroundColor(selected ? GlobalPicker::themeBlueColor() : kit::colors::clear());
    }
    kit::View* pill() const { return m_pill; }

private:
    kit::View* m_pill;
    kit::Label* m_week;
    kit::Label* m_date;
};

double calendarDayWidth() { return (screenWidth() - scaledToWidth(kDayStrip.stripMargins)) / 5; }

} // namespace

struct BVHomeCalendarSelectView::Source : kit::CollectionViewDataSource, kit::CollectionViewDelegateFlowLayout {
    BVHomeCalendarSelectView* owner;
    explicit Source(BVHomeCalendarSelectView* view) : owner(view) {}
    int numberOfItems(kit::CollectionView*, int) override { return int(owner->m_modelList.size()); }
    kit::CollectionViewCell* cellForItem(kit::CollectionView* view, kit::IndexPath path) override {
        auto* cell = static_cast<BVHomeCalendarDayCell*>(view->dequeueReusableCell(BVHomeCalendarDayCell::reuseIdentifier, path));
        cell->configure(owner->m_modelList.at(path.item()), path.item() == owner->m_selected);
        return cell;
    }
    void didSelectItem(kit::CollectionView* view, kit::IndexPath path) override {
        view->deselectItem(path, false);
        owner->selectDay(path.item());
    }
    std::optional<QSizeF> sizeForItem(kit::CollectionView* view, kit::CollectionViewLayout*, kit::IndexPath) override {
        return QSizeF(calendarDayWidth(), view->height());
    }
    std::optional<double> minimumLineSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override { return 0; }
    std::optional<double> minimumInteritemSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override { return 0; }
};

BVHomeCalendarSelectView::BVHomeCalendarSelectView(QWidget* parent) : kit::View(parent), m_source(std::make_unique<Source>(this)) {
    setClipsToBounds(true);
    setCornerRadius(kDayStripRadius);
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());

    m_calendarButton = new kit::Button;
    m_calendarButton->setBackgroundImage(kit::Image::named(QStringLiteral("home_calendar")).withRenderingMode(kit::Image::RenderingMode::Template));
    kit::Theme::bind(m_calendarButton, QStringLiteral("tint"), [button = m_calendarButton](int theme) {
        button->setTintColor(GlobalPicker::themeTextPrimary().at(theme));
    });
    setHitAreaInsets(m_calendarButton, {scaledToWidth(kDayStrip.hitTop), scaledToWidth(kDayStrip.hitLeft), scaledToWidth(kDayStrip.hitBottom),
                                         scaledToWidth(kDayStrip.hitRight)});
    m_calendarButton->addAction(kit::ControlEvent::TouchUpInside, [this] { openSheet(); });
    addSubview(m_calendarButton);
    m_calendarButton->makeConstraints([](kit::ConstraintMaker& make) {
        make.centerY().equalToSuperview();
        make.trailing().equalToSuperview().offset(-scaledToWidth(kDayStrip.buttonInset));
        make.width().height().equalTo(scaledToWidth(kDayStrip.buttonSide));
    });

    auto layout = std::make_unique<RightToLeftFlowLayout>();
    layout->setScrollDirection(kit::CollectionScrollDirection::Horizontal);
    m_collectionView = new kit::CollectionView(std::move(layout));
    m_collectionView->setBackgroundColor(Qt::transparent);
    m_collectionView->setScrollEnabled(false);
    m_collectionView->registerCell<BVHomeCalendarDayCell>(BVHomeCalendarDayCell::reuseIdentifier);
    m_collectionView->setDataSource(m_source.get());
    m_collectionView->setCollectionDelegate(m_source.get());
    addSubview(m_collectionView);
    m_collectionView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().top().bottom().equalToSuperview();
        make.trailing().equalTo(m_calendarButton->anchors().leading()).offset(-scaledToWidth(kDayStrip.buttonGap));
    });
    kit::Theme::bind(this, QStringLiteral("days"), [this](int) { m_collectionView->reloadData(); });
    rebuild(currentDate.value());
}

BVHomeCalendarSelectView::~BVHomeCalendarSelectView() {
    m_collectionView->setDataSource(nullptr);
    m_collectionView->setCollectionDelegate(nullptr);
}

void BVHomeCalendarSelectView::rebuild(const QDateTime& around) {
    m_modelList = BVHomeCalendarModel::makeDays(around, BVLanguageManager::shared().currentLanguage());
    m_selected = BVHomeCalendarModel::selectedIndex;
    m_collectionView->reloadData();
    setNeedsLayout();
}

void BVHomeCalendarSelectView::selectDay(int index) {
    if (index < 0 || index >= m_modelList.size()) return;
    m_selected = index;
    m_collectionView->reloadData();
    currentDate.accept(m_modelList.at(index).date);
}

void BVHomeCalendarSelectView::calendarSheetDidSelect(const QDateTime& date) {
    currentDate.accept(date);
    rebuild(date);
}

void BVHomeCalendarSelectView::openSheet() {
    kit::ViewController* owner = owningViewController(this);
    if (!owner) return;
    auto* sheet = new BVHomeCalendarSheetView;
    sheet->pageDate = currentDate.value();
    sheet->setDelegate(this, this);
    presentPanModal(owner, sheet);
}

void BVHomeCalendarSelectView::layoutSubviews() {
    m_collectionView->collectionViewLayout()->invalidateLayout();
    m_collectionView->layoutIfNeeded();
    const double width = calendarDayWidth();
    const double offset = std::clamp((m_selected - 2) * width, 0.0, std::max(0.0, (m_modelList.size() - 5) * width));
    m_collectionView->setContentOffset({offset, 0});
}

#include "moc_BVHomeCalendarSelectView.cpp"

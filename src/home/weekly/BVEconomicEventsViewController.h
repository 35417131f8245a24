#pragma once

#include "base/screen/BVBaseViewController.h"
#include "home/weekly/BVEconomicEventsViewModel.h"
#include "kit/collection/CollectionReusableView.h"
#include "kit/collection/CollectionViewCell.h"
#include "kit/collection/CollectionViewDataSource.h"
#include "kit/list/TableViewDataSource.h"

class BVShareCodeView;
class BVShareLogoView;
namespace kit {
class Button;
class CollectionView;
class ImageView;
class Label;
class TableView;
} // namespace kit

// The range of the week holding `now` in `zone`, Sunday to Saturday: "dd/MM/yy-dd/MM/yy" on
// phones, "dd/MM/yyyy-dd/MM/yyyy" on tablets.
QString currentWeekRangeText(const QDateTime& now, const QTimeZone& zone, bool tablet);

// One day of the week: a table that never scrolls, the day's releases first and its events after
// them. Row 0 carries the day's heading with the first record, the first event row of a day with
// releases the events' heading; every other record has a plain row. A tap opens the record's detail.
class BVEconomicDayCard : public kit::CollectionViewCell, public kit::TableViewDataSource, public kit::TableViewDelegate {
    Q_OBJECT
public:
    void configure(const QList<BVCalendarDataModel>& first, const QList<BVCalendarDataModel>& last);
    void prepareForReuse() override;

    kit::TableView* tableView() const { return m_tableView; }
    const QList<BVCalendarDataModel>& allList() const { return m_allList; }
    // The reuse identifier, height and last-row flag of row `row` of a day of `dataCount` releases and
    // `eventCount` events.
    struct Row {
        QString identifier;
        double height; // design length
        bool isLast;
    };
    static Row rowOf(int row, int dataCount, int eventCount, bool tablet);
    // The card's height (design length) for a day of `dataCount` releases and `eventCount` events.
    static double itemHeight(int dataCount, int eventCount, bool tablet);

    int numberOfRows(kit::TableView*, int) override { return int(m_allList.size()); }
    kit::TableViewCell* cellForRow(kit::TableView* view, kit::IndexPath path) override;
    std::optional<double> heightForRow(kit::TableView*, kit::IndexPath path) override;
    void didSelectRow(kit::TableView* view, kit::IndexPath path) override;

protected:
    BVEconomicDayCard(bool tablet, const QString& identifier);

private:
    bool m_tablet;
    kit::TableView* m_tableView;
    QList<BVCalendarDataModel> m_firstList;
    QList<BVCalendarDataModel> m_lastList;
    QList<BVCalendarDataModel> m_allList;
};

class BVEconomicEventsCell : public BVEconomicDayCard {
    Q_OBJECT
public:
    explicit BVEconomicEventsCell(const QString& identifier = QStringLiteral("Cell")) : BVEconomicDayCard(false, identifier) {}
};
class BVEconomicEventsForiPadCell : public BVEconomicDayCard {
    Q_OBJECT
public:
    explicit BVEconomicEventsForiPadCell(const QString& identifier = QStringLiteral("Cell")) : BVEconomicDayCard(true, identifier) {}
};

// The banner over the week's cards: the title picture (its artwork carries the Chinese title; other
// languages see the plain picture with localised labels) and the pill with the week's range, fixed
// when the banner is made.
class BVEconomicBannerView : public kit::CollectionReusableView {
    Q_OBJECT
public:
    kit::ImageView* showImageView() const { return m_showImageView; }
    kit::ImageView* showOtherImageView() const { return m_showOtherImageView; }
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* subTitle() const { return m_subTitle; }
    kit::Label* timeLabel() const { return m_timeLabel; }

protected:
    BVEconomicBannerView(bool tablet, const QString& identifier);

private:
    kit::ImageView* m_showImageView;
    kit::ImageView* m_showOtherImageView;
    kit::Label* m_titleLabel;
    kit::Label* m_subTitle;
    kit::Label* m_timeLabel;
};

class BVEconomicHeaderView : public BVEconomicBannerView {
    Q_OBJECT
public:
    explicit BVEconomicHeaderView(const QString& identifier = QStringLiteral("HeaderView")) : BVEconomicBannerView(false, identifier) {}
};
class BVEconomicIpadHeaderView : public BVEconomicBannerView {
    Q_OBJECT
public:
    explicit BVEconomicIpadHeaderView(const QString& identifier = QStringLiteral("HeaderView")) : BVEconomicBannerView(true, identifier) {}
};

// The closing banner under the cards: the slogan picture, or the plain one with the localised
// slogan.
class BVEconomicClosingView : public kit::CollectionReusableView {
    Q_OBJECT
public:
    kit::ImageView* bottomImageView() const { return m_bottomImageView; }
    kit::ImageView* bottomOtherImageView() const { return m_bottomOtherImageView; }
    kit::Label* bottomLabel() const { return m_bottomLabel; }

protected:
    BVEconomicClosingView(bool tablet, const QString& identifier);

private:
    kit::ImageView* m_bottomImageView;
    kit::ImageView* m_bottomOtherImageView;
    kit::Label* m_bottomLabel;
};

class BVEconomicFooterView : public BVEconomicClosingView {
    Q_OBJECT
public:
    explicit BVEconomicFooterView(const QString& identifier = QStringLiteral("FooterView")) : BVEconomicClosingView(false, identifier) {}
};
class BVEconomicIpadFooterView : public BVEconomicClosingView {
    Q_OBJECT
public:
    explicit BVEconomicIpadFooterView(const QString& identifier = QStringLiteral("FooterView")) : BVEconomicClosingView(true, identifier) {}
};

// The weekly financial calendar ("bv://home/economic/events"): this week's important releases and
// events, one card per day, between the banner and the closing banner, under a bar that fades in as
// the list scrolls. The share button (signed in) captures the whole list with the QR strip under it
// and opens the poster; signed out it opens sign-in.
class BVEconomicEventsScreen : public BVBaseViewController<BVEconomicEventsViewModel>,
                               public kit::CollectionViewDataSource,
                               public kit::CollectionViewDelegateFlowLayout {
    Q_OBJECT
public:
    ~BVEconomicEventsScreen() override;

    bool isTablet() const { return m_tablet; }
    kit::CollectionView* collectionView() const { return m_collectionView; }
    kit::Button* shareButton() const { return m_shareButton; }
    BVShareLogoView* headerView() const { return m_headerView; }
    BVShareCodeView* codeView() const { return m_codeView; }
    const BVEconomicEventsWeek& list() const { return m_list; }
    void shareButtonAction();
    bool isCapturing() const { return m_capturing; }

    int numberOfItems(kit::CollectionView*, int) override { return int(m_list.size()); }
    kit::CollectionViewCell* cellForItem(kit::CollectionView* view, kit::IndexPath path) override;
    kit::CollectionReusableView* viewForSupplementaryElement(kit::CollectionView* view, const QString& kind, kit::IndexPath path) override;
    std::optional<QSizeF> sizeForItem(kit::CollectionView*, kit::CollectionViewLayout*, kit::IndexPath path) override;
    std::optional<kit::Insets> insetForSection(kit::CollectionView*, kit::CollectionViewLayout*, int) override;
    std::optional<double> minimumLineSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override;
    std::optional<double> minimumInteritemSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override { return 0; }
    std::optional<QSizeF> referenceSizeForHeader(kit::CollectionView*, kit::CollectionViewLayout*, int) override;
    std::optional<QSizeF> referenceSizeForFooter(kit::CollectionView*, kit::CollectionViewLayout*, int) override;
    void scrollViewDidScroll(kit::ScrollView* view) override;

protected:
    BVEconomicEventsScreen(bool tablet, QObject* parent);
    void viewDidLoad() override;

private:
    void setupUI();
    void bindViewModel();
    bool m_tablet;
    bool m_capturing = false;
    BVShareLogoView* m_headerView = nullptr;
    BVShareCodeView* m_codeView = nullptr;
    kit::CollectionView* m_collectionView = nullptr;
    kit::Button* m_shareButton = nullptr;
    BVEconomicEventsWeek m_list;
};

class BVEconomicEventsViewController : public BVEconomicEventsScreen {
    Q_OBJECT
public:
    explicit BVEconomicEventsViewController(QObject* parent = nullptr) : BVEconomicEventsScreen(false, parent) {}
};

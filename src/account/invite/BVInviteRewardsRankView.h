#pragma once

#include "account/invite/BVInviteRewardsModel.h"
#include "kit/View.h"
#include "rx/Fwd.h"

#include <QColor>
#include <QList>
#include <optional>

class BVInviteRewardsAllView;
class BVRewardsInfoView;
struct BVUserModel;
namespace kit {
class ImageView;
class Label;
} // namespace kit

// One row of the invite ranking: a medal for places 1 to 3 (and for a row without a place), a
// numbered badge otherwise, then the name, the people invited and the rebate earned.
class BVInviteRewardsCell : public kit::View {
    Q_OBJECT
public:
    explicit BVInviteRewardsCell(QWidget* parent = nullptr);
    void configure(const BVInviteRewardsUser& model);
    kit::Label* numberlLabel() const { return m_numberlLabel; }
    kit::ImageView* numberImageView() const { return m_numberImageView; }
    kit::Label* nickNameLabel() const { return m_nickNameLabel; }
    kit::Label* countLabel() const { return m_countLabel; }
    kit::Label* moneyLabel() const { return m_moneyLabel; }
    void layoutSubviews() override;

    // The place a rank text names: an optional sign and digits only; below 1 is no place.
    static std::optional<int> place(const QString& rankNo);
    // The badge behind a place's number: places 10 and over take place 3's colour; no place is clear.
    static QColor badgeColor(std::optional<int> place);
    // The medal of places 1 to 3 and of a row without a place; "" above 3.
    static QString medalName(std::optional<int> place);

private:
    kit::Label* m_numberlLabel;
    kit::ImageView* m_numberImageView;
    kit::Label* m_nickNameLabel;
    kit::Label* m_countLabel;
    kit::Label* m_moneyLabel;
};

// The invite statistics and ranking block of the invite page: the earnings card (of the user feed it
// is handed), the summary, and the ranking under its column headings. It never scrolls: the page
// makes it as tall as its rows need (height(rows)).
class BVInviteRewardsRankView : public kit::View {
    Q_OBJECT
public:
    explicit BVInviteRewardsRankView(const rx::Observable<std::optional<BVUserModel>>& user, QWidget* parent = nullptr);
    ~BVInviteRewardsRankView() override;

    BVRewardsInfoView* infoView() const { return m_infoView; }
    BVInviteRewardsAllView* allView() const { return m_allView; }
    const QList<BVInviteRewardsCell*>& cells() const { return m_cells; }
    rx::Observable<rx::Unit> peopleTapSubject() const;
    rx::Observable<rx::Unit> detailTapSubject() const;

    void setList(const QList<BVInviteRewardsUser>& list);
    void setPeople(const QString& people);
    void setMoney(const QString& money);
    // Design height for `rows` ranking rows (before any ranking arrives the page uses 721).
    static double designHeight(int rows) { return 319 + 40.0 * rows; }
    void layoutSubviews() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
    BVRewardsInfoView* m_infoView;
    BVInviteRewardsAllView* m_allView;
    QList<BVInviteRewardsCell*> m_cells;
};

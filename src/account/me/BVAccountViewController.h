#pragma once

#include "account/me/BVAccountRows.h"
#include "account/me/BVAccountServices.h"
#include "foundation/models/home/BVAdvertModel.h"
#include "base/screen/BaseViewController.h"
#include "kit/list/TableViewDataSource.h"
#include "rx/PublishSubject.h"

#include <QList>
#include <optional>
#include <QPointer>
#include <memory>
#include <utility>

class BVAccountAdvertView;
class BVAccountFooterView;
class BVAccountHeaderView;
class BVAccountLogOutViewController;
class BVAccountNavigationBar;
class BVAccountViewModel;
class BVRefreshHeader;
namespace kit {
class TableView;
}

// The me tab's root: its own bar, the header of the account in use (one of eight), the advert
// carousel, the menu rows and, on the real account, the switch to the demo account at its foot.
// While nobody is signed in the logged-out page covers it all.
class BVAccountViewController : public BaseViewController, public kit::TableViewDataSource, public kit::TableViewDelegate {
    Q_OBJECT
public:
    explicit BVAccountViewController(QObject* parent = nullptr);
    explicit BVAccountViewController(BVAccountServices services, QObject* parent = nullptr);
    ~BVAccountViewController() override;

    BVAccountViewModel& viewModel() const { return *m_viewModel; }
    BVAccountNavigationBar* navBar() const { return m_navBar; }
    kit::TableView* tableView() const { return m_table; }
    BVAccountLogOutViewController* logOutPage() const { return m_logOut; }
    BVAccountFooterView* footView() const;
    BVAccountAdvertView* advertView() const;
    BVRefreshHeader* refreshHeader() const { return m_refresh; }
    // The header on the table now (its kind() is 1-8).
    BVAccountHeaderView* currentHeader() const;
    // The rows shown, by section.
    const QList<BVAccountSection>& sections() const { return m_sections; }
    // Taps a row as the user does.
    void selectRow(int section, int row);

    int numberOfSections(kit::TableView*) override;
    int numberOfRows(kit::TableView*, int section) override;
    kit::TableViewCell* cellForRow(kit::TableView* table, kit::IndexPath path) override;
    std::optional<double> heightForRow(kit::TableView*, kit::IndexPath) override;
    std::optional<double> heightForHeader(kit::TableView*, int section) override;
    std::optional<double> heightForFooter(kit::TableView*, int) override;
    kit::View* viewForHeader(kit::TableView*, int section) override;
    void didSelectRow(kit::TableView*, kit::IndexPath path) override;
    void scrollViewDidScroll(kit::ScrollView*) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    void bindViewModel();
    void showHeader(int kind);
    void showFooter(bool shown);
    void applyBarAlpha(double alpha);
    BVAccountHeaderView* header(int kind);
    void openRoute(const QString& route);

    BVAccountServices m_services;
    std::unique_ptr<BVAccountViewModel> m_viewModel;
    BVAccountNavigationBar* m_navBar = nullptr;
    kit::TableView* m_table = nullptr;
    QPointer<BVAccountFooterView> m_footer;
    BVAccountLogOutViewController* m_logOut = nullptr;
    QPointer<BVAccountAdvertView> m_advert;
    BVRefreshHeader* m_refresh = nullptr;
    QPointer<BVAccountHeaderView> m_header;
    QList<BVAccountSection> m_sections;
    QList<BVAdvertModel> m_adverts;
    std::pair<QString, bool> m_couponInfo;
    bool m_showAdvert = true;
    bool m_isShowAdPopup = false;
    bool m_allRedDotsSeen = false;
    // Whose page the list shows (empty: signed out), so that only a sign-in, sign-out or another
    // user brings it back to its top, not a refresh of the same user's record.
    std::optional<QString> m_shownUser;
    bool m_userSeen = false;
    double m_barAlpha = 0;
    rx::PublishSubject<rx::Unit> m_getData;
    rx::PublishSubject<rx::Unit> m_switchToReal;
    rx::PublishSubject<rx::Unit> m_switchToDemo;
    rx::PublishSubject<rx::Unit> m_cancelClosing;
    rx::PublishSubject<rx::Unit> m_hideCouponBadge;
    rx::PublishSubject<rx::Unit> m_refreshUser;
};

#pragma once

#include "base/screen/BVBaseViewController.h"
#include "home/activities/BVActivityModel.h"
#include "home/activities/BVActivityUser.h"
#include "rx/Observable.h"
#include "rx/PublishSubject.h"

class BVActivityDetailViewModel;
class BVActivityDetailTable;

// One activity on its own page ("bv://home/active/detail?a=<id>"): the header, one card per
// voucher with its tasks, the rules card. A task leads to its page (a sign-in first; a done task
// only says so; a deposit switches a demo user to the real account and asks an unverified one to
// verify first); a claimed voucher opens the funds change it made. The bar fades in as the header
// scrolls away.
class BVActivityDetailViewController : public BVBaseViewController<BVActivityDetailViewModel> {
    Q_OBJECT
    Q_PROPERTY(QString id MEMBER id)
public:
    // `user`: the signed-in user, whose identity state decides where a deposit task leads.
    explicit BVActivityDetailViewController(BVActivityUserFeed user, QObject* parent = nullptr);
    ~BVActivityDetailViewController() override;

    QString id;
    QString isRealName;
    rx::PublishSubject<int> claimTrigger;
    rx::PublishSubject<bool> demoTrigger;
    BVActivityDetailTable* table() const { return m_table; }

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void bindViewModel();
    void didSelectRule(const BVActivityRule& rule);
    void openIdentityVerificationRoute();
    void scrolled(double offsetY);
    BVActivityUserFeed m_user;
    BVActivityDetailTable* m_table = nullptr;
    double m_laidOutWidth = -1;
};

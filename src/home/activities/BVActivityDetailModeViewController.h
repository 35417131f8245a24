#pragma once

#include "base/screen/BVBaseViewController.h"
#include "base/sheet/BVPanModalPresentable.h"
#include "home/activities/BVActivityModel.h"
#include "home/activities/BVActivityUser.h"
#include "rx/Observable.h"
#include "rx/PublishSubject.h"

#include <QPointer>

class BVActivityDetailViewModel;
class BVActivityDetailDemoView;
class BVActivityDetailTable;

// One activity as a bottom sheet over the instrument page: the activity page's content, with the
// demo notice over it for a user on the demo account. It never navigates itself (but for the
// sign-in): every route a task, a claim or the verification leads to goes to its delegate's
// pushRoute(QString), a product to switchToDetail(QString), and the sheet then closes. A task on
// the app's root ("bv://page/root?a=1") only closes it. Opens at half the screen's height.
class BVActivityDetailModeViewController : public BVBaseViewController<BVActivityDetailViewModel>, public BVPanModalPresentable {
    Q_OBJECT
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QObject* delegate READ delegate WRITE setDelegate)
public:
    // `user`: the signed-in user, whose identity state decides where a deposit task leads.
    explicit BVActivityDetailModeViewController(BVActivityUserFeed user, QObject* parent = nullptr);
    ~BVActivityDetailModeViewController() override;

    QString id;
    QString isRealName;
    QObject* delegate() const { return m_delegate; }
    void setDelegate(QObject* delegate) { m_delegate = delegate; }
    rx::PublishSubject<int> claimTrigger;
    BVActivityDetailTable* table() const { return m_table; }
    BVActivityDetailDemoView* demoView() const { return m_demoView; }

    BVPanModalFormHeight shortForm() const override;
    BVPanModalFormHeight longForm() const override;
    kit::ScrollView* trackedScrollView() const override;
    bool anchorsAtLongForm() const override { return true; }
    double topCornerRadius() const override { return 20; }
    bool showsIndicator() const override { return false; }
    // A new fixed bar each time it is asked (shown only where a sheet shows its indicator).
    kit::View* customIndicator() const override;
    // The demo notice centres its card in the part of the sheet on screen, which moves with it.
    void stateDidChange(BVPanModalState state) override;
    void sheetTransitionDidFinish() override;
    void panDidUpdate(kit::PanGestureRecognizer* pan) override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void bindViewModel();
    void didSelectRule(const BVActivityRule& rule);
    void placeDemoNotice();
    void handOff(const QString& route);
    BVActivityUserFeed m_user;
    QPointer<QObject> m_delegate;
    BVActivityDetailTable* m_table = nullptr;
    BVActivityDetailDemoView* m_demoView = nullptr;
    double m_laidOutWidth = -1;
};

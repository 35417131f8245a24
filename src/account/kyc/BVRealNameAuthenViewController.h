#pragma once

#include "base/screen/BVBaseViewController.h"
#include "foundation/models/account/BVCountryModel.h"
#include "rx/PublishSubject.h"

class BVRealNameAuthenViewModel;
class BVAuthenAreaView;
class BVUserDateSelectView;
class BVUserVerifyEntryView;
class BVUserVerifySelectView;
namespace kit {
class Button;
class Label;
class ScrollView;
} // namespace kit

// The real-name form, the first step of identity verification: nationality, residence, names,
// sex and birth date, then "下一步" to the document step. A user who submitted before gets the
// stored case filled in.
class BVRealNameAuthenViewController : public BVBaseViewController<BVRealNameAuthenViewModel> {
    Q_OBJECT
public:
    explicit BVRealNameAuthenViewController(QObject* parent = nullptr);
    ~BVRealNameAuthenViewController() override;

    BVAuthenAreaView* countrySelectView() const { return m_country; }
    BVAuthenAreaView* currentySelectView() const { return m_current; }
    BVUserVerifyEntryView* familyNameEntryView() const { return m_familyName; }
    BVUserVerifyEntryView* realNameEntryView() const { return m_realName; }
    BVUserVerifySelectView* sexSelectView() const { return m_sex; }
    BVUserDateSelectView* dateSelectView() const { return m_date; }
    kit::Button* nextButton() const { return m_next; }
    kit::Button* serviceButton() const { return m_service; }

    rx::PublishSubject<BVCountryModel> countrySelectResult;
    rx::PublishSubject<BVCountryModel> currentSelectResult;
    rx::PublishSubject<rx::Unit> getData;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    // The registration variant asks for no stored case and shows no loading or error.
    virtual bool loadsStoredCase() const { return true; }

private:
    void openCountryList(bool nationality, const std::optional<QString>& code);
    kit::ScrollView* m_scroll = nullptr;
    kit::Label* m_tip = nullptr;
    kit::View* m_card = nullptr;
    QList<kit::Label*> m_titles;
    QList<kit::View*> m_controls;
    BVAuthenAreaView* m_country = nullptr;
    BVAuthenAreaView* m_current = nullptr;
    BVUserVerifyEntryView* m_familyName = nullptr;
    BVUserVerifyEntryView* m_realName = nullptr;
    BVUserVerifySelectView* m_sex = nullptr;
    BVUserDateSelectView* m_date = nullptr;
    kit::Button* m_next = nullptr;
    kit::Button* m_service = nullptr;
};


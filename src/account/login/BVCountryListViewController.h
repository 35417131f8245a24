#pragma once

#include "account/login/BVCountryIndexBar.h"
#include "base/screen/BVBaseViewController.h"
#include "base/sheet/BVPanModalPresentable.h"
#include "foundation/models/account/BVCountryModel.h"
#include "kit/list/TableView.h"
#include "rx/BehaviorRelay.h"
#include "rx/PublishSubject.h"

class BVCountryViewModel;
namespace kit {
class Button;
class ImageView;
class Label;
class TextField;
class View;
} // namespace kit

// The country and dialling-code picker, a sheet over its caller: a search field, the list in
// alphabetical sections with the A-Z bar, and the search results over them while a search is
// typed. A tap gives the country on `countrySelectResult` and closes the sheet.
class BVCountryListViewController : public BVBaseViewController<BVCountryViewModel>, public BVPanModalPresentable {
    Q_OBJECT
public:
    explicit BVCountryListViewController(QObject* parent = nullptr);
    ~BVCountryListViewController() override;

    QString countryCode;  // the caller's current country, marked in the lists
    rx::PublishSubject<BVCountryModel> countrySelectResult;

    kit::TableView* tableView() const { return m_table; }
    kit::TableView* searchTableView() const { return m_search; }
    kit::TextField* searchField() const { return m_query; }
    BVCountryIndexBar* indexBar() const { return m_indexBar; }
    kit::Button* closeButton() const { return m_closeButton; }
    kit::ImageView* searchIcon() const { return m_searchIcon; }
    kit::View* topView() const { return m_topView; }

    BVPanModalFormHeight longForm() const override;
    bool allowsDragToDismiss() const override { return false; }
    bool canHandlePan(kit::PanGestureRecognizer*) const override { return false; }

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    struct Lists;
    std::unique_ptr<Lists> m_lists;
    QPointer<kit::TableView> m_table;
    QPointer<kit::TableView> m_search;
    kit::TextField* m_query = nullptr;
    kit::Button* m_closeButton = nullptr;
    kit::View* m_topView = nullptr;
    kit::Label* m_titleLabel = nullptr;
    kit::View* m_searchBox = nullptr;
    double m_scaledForWidth = 0; // the view's width the top bar was last scaled for
    kit::ImageView* m_searchIcon = nullptr;
    BVCountryIndexBar* m_indexBar = nullptr;
};

#pragma once

#include "foundation/BVProductModel.h"
#include "kit/controller/ViewController.h"
#include "rx/Fwd.h"

#include <QList>
#include <functional>
#include <memory>

namespace kit {
class TableView;
class TextField;
class View;
} // namespace kit
class BVAPI;
struct BVPageModel;

// The landscape chart's instrument menu: a panel from the leading edge over a darkened screen,
// with a search field over the list of instruments. Choosing one announces the switch
// ("sideProductDetailSwitch" with its id and code); the instrument page follows, and with it the
// chart. The menu closes on any such switch and on a tap beside the panel.
class BVLeftPopupViewController : public kit::ViewController {
    Q_OBJECT
public:
    using Request = std::function<rx::Single<BVPageModel>(const BVAPI&)>;
    explicit BVLeftPopupViewController(QObject* parent = nullptr);
    BVLeftPopupViewController(Request request, QObject* parent);
    ~BVLeftPopupViewController() override;

    void setCurrentProno(const QString& prono) { m_currentProno = prono; }
    QString currentProno() const { return m_currentProno; }
    const QList<BVProductModel>& products() const { return m_products; }
    void search(const QString& keywords);
    void choose(int row);
    void closeMenu();
    kit::TableView* tableView() const { return m_tableView; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    class Source;
    Request m_request;
    QString m_currentProno;
    QString m_keywords;
    QList<BVProductModel> m_products;
    kit::View* m_panel = nullptr;
    kit::TextField* m_searchField = nullptr;
    kit::TableView* m_tableView = nullptr;
    std::unique_ptr<Source> m_source;
    int m_generation = 0;
};

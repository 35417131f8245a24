#pragma once

#include "base/screen/BVBaseViewController.h"
#include "foundation/models/account/BVStatementModel.h"
#include "kit/View.h"
#include "kit/list/TableViewDataSource.h"
#include "rx/PublishSubject.h"

#include <QPointer>
#include <QStringList>

class BVAboutUsViewModel;
namespace kit {
class ImageView;
class Label;
class TableView;
} // namespace kit

// The about page's header: the logo and the slogan.
class BVAboutUsHeaderView : public kit::View {
    Q_OBJECT
public:
    explicit BVAboutUsHeaderView(QWidget* parent = nullptr);
    kit::ImageView* iconImageView() const { return m_iconImageView; }
    kit::Label* valueLabel() const { return m_valueLabel; }
    void layoutSubviews() override;

private:
    kit::ImageView* m_iconImageView;
    kit::Label* m_valueLabel;
};

// "关于 Brisvale": the logo over two cards of rows: the version (a tap checks for an update), the
// company page, the four legal documents; contact (the contact sheet) and the store review.
class BVAboutUsViewController : public BVBaseViewController<BVAboutUsViewModel>,
                                protected kit::TableViewDataSource,
                                protected kit::TableViewDelegate {
    Q_OBJECT
public:
    explicit BVAboutUsViewController(QObject* parent = nullptr);
    ~BVAboutUsViewController() override;

    kit::TableView* tableView() const { return m_tableView; }
    BVAboutUsHeaderView* headerView() const { return m_headerView; }
    const QList<QStringList>& data() const { return m_data; }
    // What a tap on the row does.
    void selectRow(int section, int row);
    // The store's review page of this app.
    static QUrl reviewURL();

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    int numberOfSections(kit::TableView*) override;
    int numberOfRows(kit::TableView*, int section) override;
    kit::TableViewCell* cellForRow(kit::TableView*, kit::IndexPath path) override;
    std::optional<double> heightForRow(kit::TableView*, kit::IndexPath) override;
    std::optional<double> heightForHeader(kit::TableView*, int) override;
    std::optional<double> heightForFooter(kit::TableView*, int) override;
    kit::View* viewForHeader(kit::TableView*, int) override;
    kit::View* viewForFooter(kit::TableView*, int) override;
    void didSelectRow(kit::TableView*, kit::IndexPath path) override;

private:
    void bindViewModel();
    void presentContactUs(const QString& address);
    QList<QStringList> m_data;
    kit::TableView* m_tableView = nullptr;
    BVAboutUsHeaderView* m_headerView = nullptr;
    rx::PublishSubject<rx::Unit> m_versionTrigger;
    rx::PublishSubject<rx::Unit> m_aboutUsTrigger;
    rx::PublishSubject<rx::Unit> m_contactUsTrigger;
    rx::PublishSubject<BVStatementType> m_statementTrigger;
};

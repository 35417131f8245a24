#pragma once

#include "base/screen/BaseViewController.h"
#include "kit/list/TableViewDataSource.h"

#include <QStringList>

class BVRefreshHeader;
namespace kit { class TableView; }

// The developer screen of the quote log: the lines stored under "PingKey", newest first, with
// pull-to-refresh to read them again.
class BVPingShowViewController : public BaseViewController, public kit::TableViewDataSource {
    Q_OBJECT
public:
    explicit BVPingShowViewController(QObject* parent = nullptr);
    ~BVPingShowViewController() override;

    // The stored lines, last stored first; empty unless the key holds a list of texts.
    static QStringList storedLines();

    const QStringList& list() const { return m_list; }
    kit::TableView* showTabeView() const { return m_table; }
    BVRefreshHeader* refreshHeader() const { return m_header; }
    void refresh();

    int numberOfRows(kit::TableView*, int section) override;
    kit::TableViewCell* cellForRow(kit::TableView* table, kit::IndexPath path) override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    QStringList m_list;
    kit::TableView* m_table = nullptr;
    BVRefreshHeader* m_header = nullptr;
};

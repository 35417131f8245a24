#pragma once

#include "account/me/BVAccountRows.h"
#include "base/screen/BaseViewController.h"
#include "kit/list/TableViewDataSource.h"

#include <QList>

namespace kit {
class Button;
class TableView;
} // namespace kit

// What the me tab shows while nobody is signed in: a welcome with "注册" and "登录", the theme
// button, and the rows that make sense without an account. Rows whose feature needs an account
// open the sign-in instead.
class BVAccountLogOutViewController : public BaseViewController, public kit::TableViewDataSource, public kit::TableViewDelegate {
    Q_OBJECT
public:
    explicit BVAccountLogOutViewController(QObject* parent = nullptr);
    ~BVAccountLogOutViewController() override;

    kit::TableView* tableView() const { return m_table; }
    kit::Button* themeButton() const { return m_theme; }
    kit::Button* registerButton() const { return m_register; }
    kit::Button* loginButton() const { return m_login; }
    // The route a row opens (group, row) and whether it opens on the page itself (the sign-in).
    static std::pair<QString, bool> routeFor(int group, int row);

    int numberOfSections(kit::TableView*) override;
    int numberOfRows(kit::TableView*, int section) override;
    kit::TableViewCell* cellForRow(kit::TableView* table, kit::IndexPath path) override;
    std::optional<double> heightForRow(kit::TableView*, kit::IndexPath) override;
    std::optional<double> heightForHeader(kit::TableView*, int) override;
    std::optional<double> heightForFooter(kit::TableView*, int) override;
    void didSelectRow(kit::TableView*, kit::IndexPath path) override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void open(const std::pair<QString, bool>& route);
    QList<BVAccountSection> m_rows;
    kit::TableView* m_table = nullptr;
    kit::Button* m_theme = nullptr;
    kit::Button* m_register = nullptr;
    kit::Button* m_login = nullptr;
    bool m_allRedDotsSeen = false;
};

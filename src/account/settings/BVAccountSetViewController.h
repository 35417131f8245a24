#pragma once

#include "base/screen/BVBaseViewController.h"
#include "foundation/settings/BVHubRedDotManager.h"
#include "kit/View.h"
#include "kit/list/TableViewDataSource.h"
#include "rx/PublishRelay.h"
#include "rx/Rx.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <optional>
#include <vector>

class BVAccountSetViewModel;
namespace kit {
class Button;
class TableView;
} // namespace kit
class BVLogoutPromptViewController;

// The footer of the settings list while signed in: the logout button at its bottom.
class BVAccountSetFootView : public kit::View {
    Q_OBJECT
public:
    BVAccountSetFootView();
    kit::Button* logoutButton() const { return m_logoutButton; }

protected:
    void layoutSubviews() override;

private:
    kit::Button* m_logoutButton;
};

// One row of the settings list: its title, the red dot it carries until opened, whether it asks
// for sign-in, and the route it opens (none for the cache row).
struct BVAccountSetEntry {
    const char* title;
    std::optional<BVHubRedDotEntry> dot;
    bool needsLogin;
    const char* route;
};

// "通用设置": the six preference rows, the cache row and, while signed in, logging out. Rows that
// need a signed-in user open sign-in for a signed-out one; the four marked rows lose their dot
// once opened, for good.
class BVAccountSetViewController : public BVBaseViewController<BVAccountSetViewModel>,
                                   public kit::TableViewDataSource,
                                   public kit::TableViewDelegate {
    Q_OBJECT
public:
    explicit BVAccountSetViewController(QObject* parent = nullptr);
    ~BVAccountSetViewController() override;

    static const std::vector<std::vector<BVAccountSetEntry>>& entries();
    // The launch tab row's value for a stored "TabBarIndex": none outside 0-2.
    static std::optional<QString> launchTabText(qint64 index);
    // The theme row's value for a theme index: none outside 0-1.
    static std::optional<QString> themeText(int index);

    kit::TableView* tableView() const;
    BVAccountSetFootView* footView();
    // The cache row's text, measured at its first read and kept for the screen's life.
    const QString& cacheSize();
    // The prompt presented by the logout button, while it is shown.
    BVLogoutPromptViewController* logoutPrompt() const;

    void logoutButtonAction();
    void reloadSettings();

    int numberOfSections(kit::TableView*) override;
    int numberOfRows(kit::TableView*, int section) override;
    kit::TableViewCell* cellForRow(kit::TableView*, kit::IndexPath path) override;
    std::optional<double> heightForRow(kit::TableView*, kit::IndexPath) override;
    std::optional<double> heightForHeader(kit::TableView*, int) override { return 0.01; }
    std::optional<double> heightForFooter(kit::TableView*, int) override;
    kit::View* viewForHeader(kit::TableView*, int) override;
    kit::View* viewForFooter(kit::TableView*, int) override;
    void didSelectRow(kit::TableView*, kit::IndexPath path) override;

protected:
    void viewDidLoad() override;

private:
    void bindViewModel();
    void updateFooter();
    void clearCache();
    void handleLogoutSuccess();

    QList<QStringList> m_data;
    std::optional<QString> m_cacheSize;
    QPointer<kit::TableView> m_tableView;
    QPointer<BVAccountSetFootView> m_footView;
    QPointer<BVLogoutPromptViewController> m_prompt;
    rx::PublishRelay<rx::Unit> m_logoutTrigger;
    rx::DisposeBag m_bag;
};

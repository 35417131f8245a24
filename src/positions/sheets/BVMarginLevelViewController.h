#pragma once

#include "base/sheet/BVMarginLevelRulesCompletions.h"
#include "base/sheet/BVPanModalPresentable.h"
#include "positions/sheets/BVMarginLevelViewModel.h"
#include "kit/controller/ViewController.h"
#include "kit/text/AttributedText.h"

#include <QStringList>
#include <functional>
#include <memory>

namespace kit {
class Button;
class TableView;
} // namespace kit

// One explanation paragraph: the base style with "维持保证金" and "保证金水平" in medium weight and the
// 50 % threshold (as the interface language writes it) in red, each at its first occurrence.
kit::AttributedText marginLevelParagraph(const QString& text, int themeIndex);

// The sheet that explains forced liquidation: a table of three sections (a title and a paragraph
// each) under a header of the margin-level bands, with "调整资产" and "知道了". It never navigates: after the adjust button it closes and calls
// `demoCompletion` (demo account) or `completion` with the verification state (real account).
class BVMarginLevelViewController : public kit::ViewController, public BVPanModalPresentable, public BVMarginLevelRulesCompletions {
    Q_OBJECT
public:
    explicit BVMarginLevelViewController(QObject* parent = nullptr);
    explicit BVMarginLevelViewController(BVMarginLevelViewModel::Services services, QObject* parent = nullptr);
    ~BVMarginLevelViewController() override;

    const QStringList& sectionTitles() const { return m_sectionData; }
    const QStringList& data() const { return m_data; }

    BVPanModalFormHeight longForm() const override;
    // The sheet follows the table: it starts at the sheet's top, and a pull at its start moves the sheet.
    kit::ScrollView* trackedScrollView() const override;
    // The table ends above the buttons, which keep clear of the safe area themselves.
    bool insetsScrollContentForSafeArea() const override { return false; }
    double topCornerRadius() const override { return 20; }
    bool playsPresentationHaptic() const override { return false; }

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void finish(const std::function<void()>& then);
    QStringList m_sectionData;
    QStringList m_data;
    std::unique_ptr<BVMarginLevelViewModel> m_viewModel;
    kit::Button* m_dissButton = nullptr;
    kit::Button* m_adjustButton = nullptr;
    kit::TableView* m_tableView = nullptr;
    class Rows;
    std::unique_ptr<Rows> m_rows;
};

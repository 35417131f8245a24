#pragma once

#include "base/sheet/BVPanModalPresentable.h"
#include "foundation/models/account/BVStatementModel.h"
#include "kit/controller/ViewController.h"

#include <QList>
#include <functional>

namespace kit { class Button; class Label; class ScrollView; }

// The sheet that asks a signed-in user to accept changed legal statements: the announcement, a
// link to each changed statement (in the statements' order), agree and disagree. The presenter
// sets "statement", "onAgree", "onDisagree" and "onDismiss" before it shows; agree and disagree
// run their action after the sheet has gone. The sheet asks for an answer: neither a drag nor a
// tap on the backdrop closes it; taken down otherwise (a sign-out elsewhere), it runs "onDismiss".
class BVStatementUpdateViewController : public kit::ViewController, public BVPanModalPresentable {
    Q_OBJECT
public:
    explicit BVStatementUpdateViewController(QObject* parent = nullptr);
    ~BVStatementUpdateViewController() override;

    void setStatement(const BVStatementModel& statement);
    const QList<BVStatementItemModel>& linkItems() const { return m_linkItems; }
    std::function<void()> onAgree, onDisagree, onDismiss;

    void agreeButtonAction();
    void disagreeButtonAction();
    void linkButtonAction(int index);
    kit::Button* agreeButton() const { return m_agree; }
    kit::Button* disagreeButton() const { return m_disagree; }
    const QList<kit::Button*>& linkButtons() const { return m_links; }

    BVPanModalFormHeight longForm() const override;
    kit::ScrollView* trackedScrollView() const override { return m_scroll; }
    bool allowsTapToDismiss() const override { return false; }
    bool allowsDragToDismiss() const override { return false; }
    void sheetDidDismiss() override;


protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void finish(std::function<void()> action);
    BVStatementAnnouncementModel m_announcement;
    QList<BVStatementItemModel> m_linkItems;
    kit::ScrollView* m_scroll = nullptr;
    kit::Label* m_title = nullptr;
    kit::Label* m_content = nullptr;
    QList<kit::Button*> m_links;
    kit::Button* m_agree = nullptr;
    kit::Button* m_disagree = nullptr;
    bool m_answered = false;
};

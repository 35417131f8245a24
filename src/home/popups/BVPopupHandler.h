#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

struct BVAfficheModel;
struct BVHomeActiveModel;
struct BVHomeCouponModel;
struct BVVersionInfoModel;
namespace kit { class View; }

// One link of a tab's popup chain. A link shows its popup over the whole window and waits until
// it is closed, or hands on to the next link at once. A showing popup keeps its link (and so the
// rest of the chain) alive through its close action.
class BVBasePopupHandler : public std::enable_shared_from_this<BVBasePopupHandler> {
public:
    explicit BVBasePopupHandler(QString pageId = {}) : pageId(std::move(pageId)) {}
    virtual ~BVBasePopupHandler();
    virtual void handle();

    QString pageId;  // "home", "trading", "order" or "my"
    std::shared_ptr<BVBasePopupHandler> nextHandler;

protected:
    void handOn();
    // Puts `popup` over the key window, edge to edge; false (and the popup dropped) without one.
    bool present(kit::View* popup);
    // A close action that gives the next link its turn.
    std::function<void()> closeHandsOn() const;
    // A popup shown while its stored count (`count` of the stored `Model`) is not "0" and its pages
    // hold the tab's, counted down once it is up; `make` builds it with its close action.
    template <class Model>
    void showCounted(QString Model::*count, const std::function<kit::View*(std::function<void()>)>& make);
};

// The rules of the links, apart from their views.
namespace BVPopupRules {
// Exact match with one of the page identifiers ("Home" and " home" are not "home").
bool showsOn(const QStringList& pageIds, const QString& pageId);
bool versionApplies(const std::optional<BVVersionInfoModel>& version, const QString& pageId);
// A counted popup applies while its count is not "0" and its pages hold the tab's.
bool countedApplies(const QString& count, const QStringList& pageIds, const QString& pageId);
} // namespace BVPopupRules

class BVVersionUpdatesHandler : public BVBasePopupHandler {
public:
    using BVBasePopupHandler::BVBasePopupHandler;
    void handle() override;
};

class BVAffichePopupHandler : public BVBasePopupHandler {
public:
    using BVBasePopupHandler::BVBasePopupHandler;
    void handle() override;
};

class BVCouponPopupHandler : public BVBasePopupHandler {
public:
    using BVBasePopupHandler::BVBasePopupHandler;
    void handle() override;
};

class BVAdvertActivePopupHandler : public BVBasePopupHandler {
public:
    using BVBasePopupHandler::BVBasePopupHandler;
    void handle() override;
};

// The chain of a tab: version update, announcement, coupon, activity advert.
namespace BVPopupLinks {
std::shared_ptr<BVBasePopupHandler> makeChain(const QString& pageId);
// Builds the tab's chain and runs it.
void run(const QString& pageId);
} // namespace BVPopupLinks

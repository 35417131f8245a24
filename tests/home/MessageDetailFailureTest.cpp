// The message detail against the simulator: a failed answer shows the error view over the page,
// and its retry, tapped, loads the message into the page.
#include "base/alert/BVErrorView.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "home/messages/BVMessageDetailViewController.h"
#include "kit/control/Button.h"
#include "kit/web/RecordingWebBackend.h"
#include "kit/web/WebView.h"
#include "support/SimulatorWindow.h"
#include "sys/UserDefaults.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// The detail pages' web views record what they are given while it lives.
struct RecordedPages {
    // Null until a web view asks for its backend. The pointer doesn't own it: the unique_ptr goes
    // to whoever called the maker.
    kit::RecordingWebBackend* last = nullptr;
    // setBackendMaker hands back the maker it replaces, which the destructor reinstalls. The new
    // maker captures this object, so the object has to outlive its use.
    kit::WebView::BackendMaker previous = kit::WebView::setBackendMaker([this] {
        auto made = std::make_unique<kit::RecordingWebBackend>();
        last = made.get();
        return made;
    });
    ~RecordedPages() { kit::WebView::setBackendMaker(previous); }
};

} // namespace

TEST(MessageDetail, AFailedAnswerShowsTheErrorViewOverThePageAndItsRetryLoadsTheMessage) {
    // Declared before the window, so destroyed after it: the recording maker is still in place
    // while the window goes.
    RecordedPages pages;
    bvtest::SimulatorWindow sim;
    sim.signIn();
    const QString userId = sim.server->state().userIdForToken(BVUserDefaults::string(BVUserDefaultsKey::token)).value_or(QString());
    const QJsonArray messages = sim.server->messages().page(userId, 1, 15, QString()).value("data").toArray();
    ASSERT_FALSE(messages.isEmpty());
    const QJsonObject message = messages.first().toObject();
    // A hundred failures rather than one, so repeated attempts also get the 503 until the reset.
    sim.server->faults().add(QStringLiteral("app.message/getMessageDetails"), SimFault{100, 503});

    auto* detail = new BVMessageDetailViewController;
    detail->id = message.value("rec_id").toVariant().toString();
    sim.show(detail);
    ASSERT_TRUE(bvtest::waitUntil([&] { return !detail->errorView()->isHidden(); }));
    ASSERT_NE(pages.last, nullptr);
    // No page given so far holds the message's title element, so the failure was not drawn as a
    // message.
    for (const QString& html : pages.last->htmls) EXPECT_FALSE(html.contains(QStringLiteral("class=\"title\"")));

    // The fault has to go before the tap, or the retry would meet it again.
    sim.server->faults().reset();
    sim.tapOn(detail->errorView()->reloadButton());
    const QString title = message.value("messagenotice").toObject().value("message_title").toString();
    ASSERT_TRUE(bvtest::waitUntil([&] { return !pages.last->htmls.isEmpty() && pages.last->htmls.last().contains(title); }));
    EXPECT_TRUE(detail->errorView()->isHidden());
}

#pragma once

#include "base/model/BVBaseViewModel.h"
#include "home/messages/BVMessageServices.h"
#include "home/messages/BVSystemInfoModel.h"
#include "rx/Rx.h"

#include <QString>

// What the message and announcement details take and give.
struct FAQDetailInput {
    rx::Observable<QString> getData;  // each element: a record id to load
    rx::Observable<QString> id;       // the screen's id; its latest value is reloaded on reloadTrigger
};
struct FAQDetailOutput {
    rx::Observable<QString> htmlString;  // starts empty
    rx::Observable<QString> title;       // starts empty
};

// One system message of the user as a document. The server marks the message read as it answers
// and tells whether it was read before; the unread count of the signed-in user is lowered only for
// a message that was unread, so a preview and its opening lower it once. A theme change rebuilds
// the document.
class BVMessageDetailViewModel : public BVBaseViewModel {
public:
    explicit BVMessageDetailViewModel(BVMessageServices services = BVMessageServices::live());
    ~BVMessageDetailViewModel() override;

    FAQDetailOutput transform(const FAQDetailInput& input);

    static QString buildMessageHTML(const BVSystemInfoModel& message);
    // Six passes, in this order: &lt; &gt; &amp; &quot; &#39; &nbsp;.
    static QString decodeHTMLEntities(const QString& text);
    // The unread count after one message was read: n - 1 above 1, else "0" (also for text that
    // is no number).
    static QString loweredUnreadCount(const QString& msgNums);

    struct Private;

private:
    BVMessageServices m_services;
    Private* d_func() const;
};

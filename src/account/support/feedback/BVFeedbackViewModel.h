#pragma once

#include "account/support/BVSupportServices.h"
#include "base/model/BVBaseViewModel.h"
#include "rx/Rx.h"

#include <QImage>
#include <QList>
#include <QString>

// The feedback form: submitting needs at least one character (a space counts). A submission
// uploads the pictures one after another, in grid order, then sends the text with their addresses
// joined by ",". An upload that fails, or answers no address, ends the submission: nothing is
// sent, a failure toast shows, and the text and pictures stay for another try. Taps while a
// submission runs are ignored.
class BVFeedbackViewModel : public BVBaseViewModel {
public:
    struct FeedbackInput {
        rx::Observable<QString> content;
        rx::Observable<QList<QImage>> images;
        rx::Observable<rx::Unit> submit;
    };
    struct FeedbackOutput {
        rx::Observable<bool> buttonEnable;       // starts false
        rx::Observable<rx::Unit> submitSucceed;  // one per accepted submission
    };

    explicit BVFeedbackViewModel(BVSupportServices services = BVSupportServices::live());
    ~BVFeedbackViewModel() override;
    FeedbackOutput transform(const FeedbackInput& input);

private:
    BVSupportServices m_services;
};

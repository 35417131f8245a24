#pragma once

#include "base/model/BVBaseViewModel.h"
#include "foundation/BVFAQDetailModel.h"
#include "home/messages/BVMessageDetailViewModel.h"
#include "home/messages/BVMessageServices.h"
#include "rx/Rx.h"

#include <QString>

// One announcement as a document: each load tells the server it was read (by this device) and
// fetches it; a theme change rebuilds the document. The content is shown as the server wrote it
// (no entity decoding).
class BVNoticeDetailViewModel : public BVBaseViewModel {
public:
    explicit BVNoticeDetailViewModel(BVMessageServices services = BVMessageServices::live());
    ~BVNoticeDetailViewModel() override;

    FAQDetailOutput transform(const FAQDetailInput& input);
    static QString buildNoticeHTML(const BVFAQDetailModel& notice);

    struct Private;

private:
    BVMessageServices m_services;
    Private* d_func() const;
};

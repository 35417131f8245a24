#pragma once

#include "home/home/BVHomeRecords.h"
#include "kit/View.h"

#include <QList>
#include <memory>

class FSPagerView;

// The announcement strip: a broadcast icon and the announcements one at a time, each its title
// and its day and month, sliding up every 2 s. A tap opens the announcement's page.
class BVHomeAfficheView : public kit::View {
    Q_OBJECT
public:
    explicit BVHomeAfficheView(QWidget* parent = nullptr);
    ~BVHomeAfficheView() override;
    void setModelList(const QList<BVNoticeModel>& notices);
    const QList<BVNoticeModel>& modelList() const;
    FSPagerView* pagerView() const;
    void tapItem(int index);
    void layoutSubviews() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

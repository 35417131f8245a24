#pragma once

#include "home/messages/BVMessageDetailViewController.h"

class BVNoticeDetailViewModel;

// One announcement ("bv://account/notice/detail?a=<id>").
class BVNoticeDetailViewController : public BVDetailPageController<BVNoticeDetailViewModel> {
    Q_OBJECT
    Q_PROPERTY(QString id MEMBER id)
public:
    explicit BVNoticeDetailViewController(QObject* parent = nullptr);
};

// An announcement as the list's long-press preview: the page alone.
class BVNoticeMenuDetailViewController : public BVDetailPageController<BVNoticeDetailViewModel> {
    Q_OBJECT
    Q_PROPERTY(QString id MEMBER id)
public:
    explicit BVNoticeMenuDetailViewController(QObject* parent = nullptr);
};

/*
 * Builds the full announcement page and its long-press preview from one shared page type, with a
 * single flag deciding the options of each.
 */
#include "home/messages/BVNoticeDetailViewController.h"

namespace {

// With `preview` false, `barWithoutNavigation` and `resetOnResize` are on and `previewOnly` is
// off; with true, all three turn round.
BVDetailPageOptions noticeDetailOptions(bool preview) {
    BVDetailPageOptions options;
    options.title = QStringLiteral("公告详情");
    options.barWithoutNavigation = !preview;
    options.previewOnly = preview;
    options.revealTransparent = false;
    options.resetOnResize = !preview;
    return options;
}

} // namespace

BVNoticeDetailViewController::BVNoticeDetailViewController(QObject* parent)
    : BVDetailPageController<BVNoticeDetailViewModel>(noticeDetailOptions(false), parent) {}

BVNoticeMenuDetailViewController::BVNoticeMenuDetailViewController(QObject* parent)
    : BVDetailPageController<BVNoticeDetailViewModel>(noticeDetailOptions(true), parent) {}

#include "home/messages/BVNoticeDetailViewModel.h"
#include "moc_BVNoticeDetailViewController.cpp"

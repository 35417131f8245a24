#pragma once

#include "base/model/BVShortPagesViewModel.h"
#include "home/news/BVHomeNewsModel.h"

#include <QList>
#include <memory>

class BVRequestService;
namespace sys {
class JSON;
}

// One news category: the id the news list asks with, and its title.
struct BVHomeNewsCategoryModel {
    QString id;
    QString name;

    BVHomeNewsCategoryModel() = default;
    BVHomeNewsCategoryModel(QString id, QString name) : id(std::move(id)), name(std::move(name)) {}
    explicit BVHomeNewsCategoryModel(const sys::JSON& json);
};

// The news categories, with "all" (an empty id) in front; a newer load abandons a running one and
// a failure shows nothing new.
class BVHomeNewsViewModel : public BVBaseViewModel {
public:
    struct Input {
        rx::Observable<rx::Unit> getDataTrigger;
    };
    struct Output {
        rx::Observable<QList<BVHomeNewsCategoryModel>> list;  // never empty
    };

    explicit BVHomeNewsViewModel(std::shared_ptr<BVRequestService> requests = nullptr);
    ~BVHomeNewsViewModel() override;
    Output transform(const Input& input);

private:
    std::shared_ptr<BVRequestService> m_requests;
    std::shared_ptr<rx::BehaviorRelay<QList<BVHomeNewsCategoryModel>>> m_list;
};

// The articles of one category in pages of 20 until a short page.
class BVHomeNewsListViewModel : public BVShortPagesViewModel {
public:
    struct Input {
        rx::Observable<rx::Unit> getData;
        QString categoryId;
    };
    struct Output {
        rx::Observable<QList<BVHomeNewsModel>> list;
    };

    explicit BVHomeNewsListViewModel(std::shared_ptr<BVRequestService> requests = nullptr);
    ~BVHomeNewsListViewModel() override;
    Output transform(const Input& input);
    static constexpr int pageSize = 20;

private:
    std::shared_ptr<BVRequestService> m_requests;
    std::shared_ptr<rx::BehaviorRelay<QList<BVHomeNewsModel>>> m_list;
};

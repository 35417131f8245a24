#pragma once

#include <QString>
#include <functional>
#include <unordered_map>
#include <vector>

namespace kit {

// The cells of a list by reuse identifier: a factory per identifier and a few spares that wait
// for the next item of their kind. Tables and collection views share it, so that only the cells
// on screen and these spares ever exist.
template <class Cell>
class ReusePool {
public:
    explicit ReusePool(int sparesPerIdentifier = 4) : spares_(sparesPerIdentifier) {}
    ~ReusePool() { clear(); }
    ReusePool(const ReusePool&) = delete;
    ReusePool& operator=(const ReusePool&) = delete;

    void registerFactory(const QString& identifier, std::function<Cell*()> make) {
        factories_[identifier] = std::move(make);
    }
    bool isRegistered(const QString& identifier) const { return factories_.contains(identifier); }

    // A spare, deselected and prepared for reuse, or a new cell (`*fresh` tells which); nullptr
    // when nothing is registered under `identifier`.
    Cell* dequeue(const QString& identifier, bool* fresh = nullptr) {
        auto& list = spares_by_id_[identifier];
        if (!list.empty()) {
            Cell* cell = list.back();
            list.pop_back();
            if constexpr (requires { cell->setSelected(false); }) cell->setSelected(false);
            cell->prepareForReuse();
            if (fresh) *fresh = false;
            return cell;
        }
        auto f = factories_.find(identifier);
        if (f == factories_.end()) return nullptr;
        Cell* cell = f->second();
        ++created_;
        ++alive_;
        if (fresh) *fresh = true;
        return cell;
    }

    // A cell that left the screen waits as a spare, or is deleted when its identifier has enough.
    // Cells without an identifier belong to their data source and are left alone.
    void recycle(Cell* cell) {
        if (cell->reuseIdentifier().isEmpty()) return;
        auto& list = spares_by_id_[cell->reuseIdentifier()];
        if (int(list.size()) < spares_) {
            list.push_back(cell);
        } else {
            --alive_;
            delete cell;
        }
    }

    // Deletes the spares (the cells on screen belong to their view).
    void clear() {
        for (auto& [id, list] : spares_by_id_)
            for (Cell* c : list) {
                --alive_;
                delete c;
            }
        spares_by_id_.clear();
    }

    int created() const { return created_; }
    int alive() const { return alive_; }

private:
    int spares_;
    std::unordered_map<QString, std::function<Cell*()>> factories_;
    std::unordered_map<QString, std::vector<Cell*>> spares_by_id_;
    int created_ = 0, alive_ = 0;
};

} // namespace kit

#pragma once

#include <QString>
#include <algorithm>
#include <functional>
#include <unordered_map>
#include <vector>

namespace kit {

// What the last release of a hold does with the spares beyond the limit: a reload deletes them (the
// list's contents changed), a layout pass keeps them for the next, which takes them back for the
// items of their kind that come (a scroll past cards of another kind and back).
enum class ExcessSpares { deleted, kept };

// The cells of a list by reuse identifier: a factory per identifier and a few spares that wait
// for the next item of their kind. Tables and collection views share it, so that only the cells
// on screen and these spares ever exist. A cell is made only when no spare of its kind waits, so
// the spares that layout passes keep never make a kind outnumber the most cells of it shown at once.
template <class Cell>
class ReusePool {
public:
    explicit ReusePool(int sparesPerIdentifier = 4) : m_spares(sparesPerIdentifier) {}
    ~ReusePool() { clear(); }
    ReusePool(const ReusePool&) = delete;
    ReusePool& operator=(const ReusePool&) = delete;

    void registerFactory(const QString& identifier, std::function<Cell*()> make) {
        m_factories[identifier] = std::move(make);
    }
    bool isRegistered(const QString& identifier) const { return m_factories.contains(identifier); }
    void setSparesPerIdentifier(int spares) { m_spares = spares; }

    // A spare, deselected and prepared for reuse, or a new cell (`*fresh` tells which); nullptr
    // when nothing is registered under `identifier`. The spare is `preferred` when that one waits
    // among them.
    Cell* dequeue(const QString& identifier, bool* fresh = nullptr, const Cell* preferred = nullptr) {
        auto& list = m_sparesById[identifier];
        if (!list.empty()) {
            const auto found = std::find(list.begin(), list.end(), preferred);
            Cell* cell = found != list.end() ? *found : list.back();
            list.erase(found != list.end() ? found : list.end() - 1);
            if constexpr (requires { cell->setSelected(false); }) cell->setSelected(false);
            cell->prepareForReuse();
            if (fresh) *fresh = false;
            return cell;
        }
        auto f = m_factories.find(identifier);
        if (f == m_factories.end()) return nullptr;
        Cell* cell = f->second();
        ++m_created;
        ++m_alive;
        if (fresh) *fresh = true;
        return cell;
    }

    // A cell that left the screen waits as a spare, or is deleted when its identifier has enough.
    // Cells without an identifier belong to their data source and are left alone.
    void recycle(Cell* cell) {
        if (cell->reuseIdentifier().isEmpty()) return;
        auto& list = m_sparesById[cell->reuseIdentifier()];
        if (m_holds > 0 || int(list.size()) < m_spares) {
            list.push_back(cell);
        } else {
            --m_alive;
            delete cell;
        }
    }

    // While held, every cell put away waits as a spare: a reload puts all the cells on screen away
    // and takes most of them straight back, which would otherwise delete and make them anew.
    // The last release deletes the spares beyond the limit, or keeps them (`excess`).
    void hold() { ++m_holds; }
    bool isHeld() const { return m_holds > 0; }
    int holds() const { return m_holds; }
    void release(ExcessSpares excess = ExcessSpares::deleted) {
        if (m_holds == 0 || --m_holds > 0 || excess == ExcessSpares::kept) return;
        for (auto& [id, list] : m_sparesById)
            while (int(list.size()) > m_spares) {
                --m_alive;
                delete list.back();
                list.pop_back();
            }
    }

    // Deletes the spares (the cells on screen belong to their view).
    void clear() {
        for (auto& [id, list] : m_sparesById)
            for (Cell* c : list) {
                --m_alive;
                delete c;
            }
        m_sparesById.clear();
    }

    int created() const { return m_created; }
    int alive() const { return m_alive; }

private:
    int m_spares;
    int m_holds = 0;
    std::unordered_map<QString, std::function<Cell*()>> m_factories;
    std::unordered_map<QString, std::vector<Cell*>> m_sparesById;
    int m_created = 0, m_alive = 0;
};

} // namespace kit

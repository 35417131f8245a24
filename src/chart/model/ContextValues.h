#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

// Addresses one entry of ContextValues: a key type (for keys without instances, such as the bars)
// or a key value (an indicator configuration; equal configurations address the same entry).
// A key type K names its stored type as K::Value; a key value needs == and a `hash()` member.
class AnyContextKey {
public:
    template <class K>
    static AnyContextKey ofType() {
        return AnyContextKey(typeid(K), std::hash<std::type_index>()(typeid(K)), nullptr, nullptr);
    }
    template <class K>
    static AnyContextKey of(const K& key) {
        return AnyContextKey(typeid(K), key.hash() ^ (std::hash<std::type_index>()(typeid(K)) << 1),
                             std::make_shared<const K>(key),
                             [](const void* a, const void* b) { return *static_cast<const K*>(a) == *static_cast<const K*>(b); });
    }

    std::size_t hash() const { return m_hash; }
    friend bool operator==(const AnyContextKey& a, const AnyContextKey& b) {
        if (a.m_type != b.m_type || a.m_hash != b.m_hash || bool(a.m_value) != bool(b.m_value)) return false;
        return !a.m_value || a.m_value == b.m_value || a.m_equal(a.m_value.get(), b.m_value.get());
    }

private:
    AnyContextKey(std::type_index type, std::size_t hash, std::shared_ptr<const void> value,
                  bool (*equal)(const void*, const void*))
        : m_type(type), m_hash(hash), m_value(std::move(value)), m_equal(equal) {}
    std::type_index m_type;
    std::size_t m_hash;
    std::shared_ptr<const void> m_value;
    bool (*m_equal)(const void*, const void*);
};

struct AnyContextKeyHash {
    std::size_t operator()(const AnyContextKey& k) const { return k.hash(); }
};

// The bars and every indicator output of a chart, by key. Values are shared, never copied, so
// copying the store for a render pass costs only the map.
class ContextValues {
public:
    struct Entry {
        std::type_index type;
        std::shared_ptr<const void> value;
    };

    template <class K>
    std::shared_ptr<const typename K::Value> get() const {
        return read<typename K::Value>(AnyContextKey::ofType<K>());
    }
    template <class K>
    std::shared_ptr<const typename K::Value> get(const K& key) const {
        return read<typename K::Value>(AnyContextKey::of(key));
    }
    // A null value removes the entry.
    template <class K>
    void set(std::shared_ptr<const typename K::Value> value) {
        write(AnyContextKey::ofType<K>(), typeid(typename K::Value), std::move(value));
    }
    template <class K>
    void set(const K& key, std::shared_ptr<const typename K::Value> value) {
        write(AnyContextKey::of(key), typeid(typename K::Value), std::move(value));
    }

    void write(const AnyContextKey& key, std::type_index type, std::shared_ptr<const void> value) {
        if (value) values.insert_or_assign(key, Entry{type, std::move(value)});
        else values.erase(key);
    }
    void remove(const AnyContextKey& key) { values.erase(key); }
    // The entry stored under the key, to change its value in place; none when absent.
    Entry* entry(const AnyContextKey& key) {
        auto it = values.find(key);
        return it == values.end() ? nullptr : &it->second;
    }
    bool contains(const AnyContextKey& key) const { return values.count(key) > 0; }
    std::size_t size() const { return values.size(); }

    template <class V>
    std::shared_ptr<const V> read(const AnyContextKey& key) const {
        auto it = values.find(key);
        if (it == values.end() || it->second.type != typeid(V)) return nullptr;
        return std::static_pointer_cast<const V>(it->second.value);
    }

    std::unordered_map<AnyContextKey, Entry, AnyContextKeyHash> values;
};

#pragma once

#include <string_view>
// moc reads this header without the compiler's C++20 feature macros and cannot parse <compare>.
#ifdef __cpp_impl_three_way_comparison
#include <compare>
#endif

// A key of the local settings store: the text the value is stored under. Each area's keys are
// constants of this namespace, declared beside the area (`src/<layer>/keys/BV<Layer>UserDefaultsKeys.h`)
// and defined once in the table's .cpp; keys are equal when their texts are. The store's reads and
// writes are in `foundation/keys/BVUserDefaults.h`, which takes keys by reference, so a file that only
// passes a key on needs the table alone; one that compares keys, reads raw() or keeps a copy includes
// this header.
namespace BVUserDefaultsKey {

class Key {
public:
    constexpr explicit Key(std::string_view raw) : m_raw(raw) {}
    constexpr std::string_view raw() const { return m_raw; }
    friend constexpr bool operator==(const Key&, const Key&) = default;
    friend constexpr auto operator<=>(const Key&, const Key&) = default;

private:
    std::string_view m_raw;
};

} // namespace BVUserDefaultsKey

// Defines one row of an area's key table (`KEY(name, "stored text")`), in the table's .cpp: made
// before any code runs, so that no start-up order can see a key unset.
#define BV_USER_DEFAULTS_KEY_DEFINITION(name, raw) constinit const Key name{raw};

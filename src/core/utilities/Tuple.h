/*
 * Offers plain aggregates of two to four items that can be compared and hashed. Equality goes
 * through the items in order, and `GetHashCode` passes them to `CombinedHash`, so equal tuples get
 * equal hashes as long as the items' own hashes agree with their `==`.
 */
#pragma once

#include <functional>

// Small tuples with named items, compared item by item.
namespace Quarvel::Core {

// XOR ignores order, so {1, 2} and {2, 1} share a hash and a lookup must still compare with `==`.
// Each item type needs a `std::hash`, and at least one item is required.
template <class... Items>
size_t CombinedHash(const Items&... items) {
    return (std::hash<Items>{}(items) ^ ...);
}

// Declared without a body, so a count of items with no specialization below fails to compile when
// used.
template <class... Items>
struct Tuple;

template <class T1, class T2>
struct Tuple<T1, T2> {
    bool operator==(const Tuple&) const = default;
    size_t GetHashCode() const { return CombinedHash(item1, item2); }

    T1 item1;
    T2 item2;
};

template <class T1, class T2, class T3>
struct Tuple<T1, T2, T3> {
    bool operator==(const Tuple&) const = default;
    size_t GetHashCode() const { return CombinedHash(item1, item2, item3); }

    T1 item1;
    T2 item2;
    T3 item3;
};

template <class T1, class T2, class T3, class T4>
struct Tuple<T1, T2, T3, T4> {
    bool operator==(const Tuple&) const = default;
    size_t GetHashCode() const { return CombinedHash(item1, item2, item3, item4); }

    T1 item1;
    T2 item2;
    T3 item3;
    T4 item4;
};

}  // namespace Quarvel::Core

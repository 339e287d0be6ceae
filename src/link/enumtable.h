#pragma once

namespace zent {

// A fixed table read by the names of a scoped enum only (statusText), so a bare number does not
// compile. Values is the table's array; the enum's numbers are its indexes.
template <typename Enum, typename Value, int Count, const Value (&Values)[Count]>
struct EnumTable {
    constexpr const Value &operator[](Enum id) const { return Values[static_cast<int>(id)]; }
};

}  // namespace zent

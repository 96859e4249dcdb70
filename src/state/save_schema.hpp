#pragma once

#include <algorithm>

#include "nrbf/codecs.hpp"
#include "state/save_format.hpp"

// What the member lists of the saved records share. Only the *_format.cpp files include this.

// Lists a field under its own name, which is the name in the file: renaming one orphans the players' saves.
#define SAVED(field, ...) member(#field, record.field __VA_OPT__(, ) __VA_ARGS__)

#define SAVED_ROOT(...)                              \
    template std::string Encode(const __VA_ARGS__&); \
    template __VA_ARGS__ Decode(std::string_view)

namespace parapet {

inline constexpr std::string_view kSaveLibrary =
    "NewAssembly, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// No game gets near these, and they leave room for the sums that the rules make.
inline constexpr int kLargestSavedMoney = 1'000'000'000;
inline constexpr int kLargestSavedCount = 1'000'000;

constexpr bool IsCount(int count) {
    return count >= 0 && count <= kLargestSavedCount;
}

constexpr bool IsMoney(int money) {
    return money >= 0 && money <= kLargestSavedMoney;
}

constexpr bool IsPrice(int price) {
    return price > 0 && IsCount(price);
}

// Whether a number, or every number of a table, lies between `lowest` and the largest count.
template <class Table>
constexpr bool IsFrom(int lowest, const Table& table) {
    if constexpr (std::is_integral_v<Table>)
        return table >= lowest && IsCount(std::max<int>(table, 0));
    else
        return std::ranges::all_of(table, [=](const auto& entry) { return IsFrom(lowest, entry); });
}

constexpr bool AreCounts(const auto&... tables) {
    return (IsFrom(0, tables) && ...);
}

// For running sums, to which the rules add and from which they take without a floor.
constexpr bool AreBalances(const auto&... tables) {
    return (IsFrom(-kLargestSavedCount, tables) && ...);
}

template <class Root>
std::string Encode(const Root& root) {
    return nrbf::Serialize(root, kSaveLibrary);
}

template <class Root>
Root Decode(std::string_view bytes) {
    return nrbf::Deserialize<Root>(bytes, kSaveLibrary);
}

namespace nrbf {

template <class Enum, class T, std::size_t Size>
inline constexpr bool kIsFixedArray<EnumArray<Enum, T, Size>> = true;

// An enumeration that is saved by name, with `None`, its last value, as a null.
template <class Enum>
struct NameCodec {
    static Type Declared(const std::string&) { return {TypeKind::String}; }

    static Value Put(Builder& builder, Enum value) {
        return value == Enum::None ? Value() : Value(builder.AddString(NameOf(value)));
    }

    static void Get(Source& source, const Value& value, Enum& result) {
        result = Enum::None;
        if (std::holds_alternative<Null>(value))
            return;
        for (int index = 0; index < IndexOf(Enum::None); ++index) {
            if (NameOf(static_cast<Enum>(index)) == source.String(value))
                result = static_cast<Enum>(index);
        }
        Require(result != Enum::None, "unknown country or region tag");
    }
};

template <>
struct Codec<Country> : NameCodec<Country> {};
template <>
struct Codec<RegionTag> : NameCodec<RegionTag> {};

}  // namespace nrbf
}  // namespace parapet

#pragma once

#include <array>
#include <cmath>
#include <concepts>
#include <optional>
#include <type_traits>

#include "nrbf/binding.hpp"

// How C++ values become objects of a graph and back. A codec has three functions: `Declared` gives the type
// that the stream declares, `Put` adds a value to a graph, and `Get` takes it out again or throws.
namespace parapet::nrbf {

template <class T>
struct Codec;

// Specialised for each record and enumeration that is saved.
//
// A record gives `kName` and `Members(member, record)`, which calls `member(name, field)` for each field in
// order; that one list serves writing and reading. A field whose class has another name than its schema's
// passes that name as a third argument. A record may add `kIsValueType`, and `IsValid(record)` to refuse what
// was read.
//
// An enumeration gives `kName` and its highest value `kLast`.
template <class T>
struct Schema;

// Specialised for each container of a fixed size. One of them inside another is saved as a rectangular array.
template <class T>
inline constexpr bool kIsFixedArray = false;
template <class T, std::size_t Size>
inline constexpr bool kIsFixedArray<std::array<T, Size>> = true;

template <class T>
using ElementOf = std::remove_cvref_t<decltype(*std::declval<T>().begin())>;

template <class T, Primitive kType>
struct PrimitiveCodec {
    static Type Declared(const std::string&) { return {TypeKind::Primitive, kType}; }
    static Value Put(Builder&, T value) { return value; }

    static void Get(Source&, const Value& value, T& result) {
        Require(std::holds_alternative<T>(value), "a value is of the wrong type");
        result = std::get<T>(value);
        if constexpr (std::floating_point<T>)
            Require(std::isfinite(result), "a number is not finite");
    }
};

template <>
struct Codec<bool> : PrimitiveCodec<bool, Primitive::Boolean> {};
template <>
struct Codec<std::int16_t> : PrimitiveCodec<std::int16_t, Primitive::Int16> {};
template <>
struct Codec<std::int32_t> : PrimitiveCodec<std::int32_t, Primitive::Int32> {};
template <>
struct Codec<float> : PrimitiveCodec<float, Primitive::Single> {};

Type ArrayTypeOf(const Type& element, std::size_t rank);
std::string ListNameOf(const Type& element, const std::string& library);

template <class T>
requires requires {
    Schema<T>::kLast;
}
struct Codec<T> {
    static constexpr std::string_view kMember = "value__";

    static Type Declared(const std::string&) { return {TypeKind::Class, {}, std::string(Schema<T>::kName)}; }

    static Value Put(Builder& builder, T value, std::string_view name = Schema<T>::kName) {
        const auto describe = [&] {
            return Class{std::string(name),
                         false,
                         true,
                         {{std::string(kMember), {TypeKind::Primitive, Primitive::Int32}}}};
        };
        return builder.AddInstance(name, describe, {static_cast<std::int32_t>(value)});
    }

    static void Get(Source& source, const Value& value, T& result, std::string_view name = Schema<T>::kName) {
        std::int32_t number = 0;
        Codec<std::int32_t>::Get(source, source.MemberOf(source.InstanceOf(value, name), 0, kMember), number);
        Require(number >= 0 && number <= static_cast<std::int32_t>(Schema<T>::kLast), "unknown enumerator");
        result = static_cast<T>(number);
    }
};

template <class T>
requires requires(T& record) {
    Schema<T>::Members([](auto&&...) {}, record);
}
struct Codec<T> {
    static Type Declared(const std::string&) { return {TypeKind::Class, {}, std::string(Schema<T>::kName)}; }

    static Value Put(Builder& builder, const T& record, std::string_view name = Schema<T>::kName) {
        std::vector<Value> values;
        Schema<T>::Members(
            [&]<class Field>(std::string_view, const Field& field, auto... className) {
                values.push_back(Codec<Field>::Put(builder, field, className...));
            },
            record);
        return builder.AddInstance(
            name, [&] { return Describe(record, name, builder.Library()); }, std::move(values));
    }

    static void Get(Source& source, const Value& value, T& record, std::string_view name = Schema<T>::kName) {
        const Instance& instance = source.InstanceOf(value, name);
        std::size_t position = 0;
        Schema<T>::Members(
            [&]<class Field>(std::string_view member, Field& field, auto... className) {
                Codec<Field>::Get(source, source.MemberOf(instance, position++, member), field, className...);
            },
            record);
        Require(position == instance.Values.size(), "a record has unknown members");
        if constexpr (requires { Schema<T>::IsValid(record); }) {
            if (!Schema<T>::IsValid(record))
                throw FormatError("a value is out of range in " + std::string(name));
        }
    }

private:
    static Class Describe(const T& record, std::string_view name, const std::string& library) {
        constexpr bool kIsValueType = requires {
            Schema<T>::kIsValueType;
        };
        Class type{std::string(name), false, kIsValueType};
        Schema<T>::Members(
            [&]<class Field>(std::string_view member, const Field&, auto... className) {
                Type declared = Codec<Field>::Declared(library);
                ((declared.ClassName = className), ...);
                type.Members.push_back({std::string(member), std::move(declared)});
            },
            record);
        return type;
    }
};

// An absent record is a null.
template <class T>
struct Codec<std::optional<T>> {
    static Type Declared(const std::string& library) { return Codec<T>::Declared(library); }

    static Value Put(Builder& builder, const std::optional<T>& record, auto... className) {
        return record ? Codec<T>::Put(builder, *record, className...) : Value();
    }

    static void Get(Source& source, const Value& value, std::optional<T>& record, auto... className) {
        record.reset();
        if (!std::holds_alternative<Null>(value))
            Codec<T>::Get(source, value, record.emplace(), className...);
    }
};

// An array of one dimension.
template <class Row>
struct RowCodec {
    using Element = Codec<ElementOf<Row>>;

    static Type Declared(const std::string& library) { return ArrayTypeOf(Element::Declared(library), 1); }

    static Value Put(Builder& builder, const Row& row) {
        Array array{Element::Declared(builder.Library()), {row.size()}};
        array.Values.reserve(row.size());
        for (const auto& element : row)
            array.Values.push_back(Element::Put(builder, element));
        return builder.Add(std::move(array));
    }

    static const std::vector<Value>& ValuesOf(Source& source, const Value& value) {
        return source.ArrayOf(value, Element::Declared(source.Library()), 1).Values;
    }

    // Takes as many values as the row has room for.
    static void Fill(Source& source, const Value* values, Row& row) {
        for (auto& element : row)
            Element::Get(source, *values++, element);
    }

    static void Get(Source& source, const Value& value, Row& row) {
        const std::vector<Value>& values = ValuesOf(source, value);
        if constexpr (!kIsFixedArray<Row>)
            row.resize(values.size());
        Require(values.size() == row.size(), "an array has the wrong length");
        Fill(source, values.data(), row);
    }
};

template <class Grid>
struct GridCodec {
    using Row = ElementOf<Grid>;
    using Element = Codec<ElementOf<Row>>;

    static Type Declared(const std::string& library) { return ArrayTypeOf(Element::Declared(library), 2); }

    static Value Put(Builder& builder, const Grid& grid) {
        Array array{Element::Declared(builder.Library()), LengthsOf(grid)};
        for (const Row& row : grid) {
            for (const auto& element : row)
                array.Values.push_back(Element::Put(builder, element));
        }
        return builder.Add(std::move(array));
    }

    static void Get(Source& source, const Value& value, Grid& grid) {
        const Array& array = source.ArrayOf(value, Element::Declared(source.Library()), 2);
        Require(array.Lengths == LengthsOf(grid), "a grid has the wrong size");
        const Value* values = array.Values.data();
        for (Row& row : grid) {
            RowCodec<Row>::Fill(source, values, row);
            values += row.size();
        }
    }

private:
    static std::vector<std::size_t> LengthsOf(const Grid& grid) { return {grid.size(), grid.begin()->size()}; }
};

template <class T>
requires kIsFixedArray<T>
struct Codec<T> : std::conditional_t<kIsFixedArray<ElementOf<T>>, GridCodec<T>, RowCodec<T>> {
};

// A vector is a list: a system class around an array that may have room to spare.
template <class T>
struct Codec<std::vector<T>> {
    using Items = RowCodec<std::vector<T>>;

    static Type Declared(const std::string& library) { return {TypeKind::SystemClass, {}, NameIn(library)}; }

    static Value Put(Builder& builder, const std::vector<T>& list) {
        const std::string name = NameIn(builder.Library());
        const auto describe = [&] {
            const Type count{TypeKind::Primitive, Primitive::Int32};
            return Class{
                name,
                true,
                false,
                {{"_items", Items::Declared(builder.Library())}, {"_size", count}, {"_version", count}}};
        };
        const auto size = static_cast<std::int32_t>(list.size());
        return builder.AddInstance(name, describe, {Items::Put(builder, list), size, size});
    }

    static void Get(Source& source, const Value& value, std::vector<T>& list) {
        const Instance& instance = source.InstanceOf(value, NameIn(source.Library()));
        const std::vector<Value>& items = Items::ValuesOf(source, source.MemberOf(instance, 0, "_items"));
        std::int32_t size = 0;
        Codec<std::int32_t>::Get(source, source.MemberOf(instance, 1, "_size"), size);
        Require(size >= 0 && static_cast<std::size_t>(size) <= items.size(), "a list is longer than its array");

        // Grown one by one, so that a false size fails before it has cost any memory.
        list.clear();
        for (std::size_t i = 0; i < static_cast<std::size_t>(size); ++i)
            Codec<T>::Get(source, items[i], list.emplace_back());
    }

private:
    static std::string NameIn(const std::string& library) {
        return ListNameOf(Codec<T>::Declared(library), library);
    }
};

// `library` is the full name of the code library that the record's classes belong to.
template <class T, class RootCodec = Codec<T>>
std::string Serialize(const T& root, std::string_view library) {
    Builder builder(library);
    return Write(builder.Finish(RootCodec::Put(builder, root)));
}

// Throws `FormatError` unless the bytes hold exactly such a record.
template <class T, class RootCodec = Codec<T>>
T Deserialize(std::string_view bytes, std::string_view library) {
    const Graph graph = Read(bytes);
    Source source(graph, library);
    T root{};
    RootCodec::Get(source, graph.Root, root);
    return root;
}

}  // namespace parapet::nrbf

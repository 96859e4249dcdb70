#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The object graph that an MS-NRBF stream holds, and its conversion to and from bytes. Of the format's
// primitive types, only those of the game's records are known.
namespace parapet::nrbf {

// The bytes are no well-formed stream, or not the record that was asked for.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline void Require(bool condition, const char* problem) {
    if (!condition)
        throw FormatError(problem);
}

// These two are numbered as in the stream.
enum class Primitive : std::uint8_t { None = 0, Boolean = 1, Int16 = 7, Int32 = 8, Single = 11 };
enum class TypeKind : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

// The declared type of a member or of an array's elements.
struct Type {
    TypeKind Kind = TypeKind::Object;
    Primitive Element = Primitive::None;  // Of a primitive or a primitive array.
    std::string ClassName;                // Of a class or a system class.

    bool operator==(const Type&) const = default;
};

struct Null {};
// An index into `Graph::Objects`.
struct Reference {
    std::size_t Index = 0;
};
using Value = std::variant<Null, Reference, bool, std::int16_t, std::int32_t, float>;

struct Member {
    std::string Name;
    Type DeclaredType;
};

struct Class {
    std::string Name;
    bool IsSystem = false;
    // An instance of a value type is written inside its owner instead of being referred to.
    bool IsValueType = false;
    std::vector<Member> Members;
};

struct Instance {
    std::size_t ClassIndex = 0;  // Into `Graph::Classes`.
    std::vector<Value> Values;   // One for each member.
};

struct Array {
    Type ElementType;
    std::vector<std::size_t> Lengths;  // One for each dimension.
    std::vector<Value> Values;         // Row by row.
};

using Object = std::variant<std::string, Instance, Array>;

struct Graph {
    // The code library of every class that is no system class; empty if there is none.
    std::string Library;
    std::vector<Class> Classes;
    std::vector<Object> Objects;
    Reference Root;
};

std::string Write(const Graph& graph);
// Takes time and memory in proportion to the input, whatever it holds. Throws `FormatError`.
Graph Read(std::string_view bytes);

}  // namespace parapet::nrbf

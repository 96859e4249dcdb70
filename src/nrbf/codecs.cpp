/*
 * Composes the type names that the codecs declare when writing and compare when reading.
 */
#include "nrbf/codecs.hpp"

namespace parapet::nrbf {
namespace {

const std::string kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

std::string TypeNameOf(const Type& type) {
    switch (type.Element) {
    case Primitive::Boolean:
        return "System.Boolean";
    case Primitive::Int16:
        return "System.Int16";
    case Primitive::Int32:
        return "System.Int32";
    case Primitive::Single:
        return "System.Single";
    case Primitive::None:
        break;
    }
    return type.ClassName;
}

}  // namespace

Type ArrayTypeOf(const Type& element, std::size_t rank) {
    // Only a one-dimensional primitive array has a kind of its own. Int32 with rank 2 becomes the
    // system class "System.Int32[,]", and a class keeps its kind. The rank must be at least 1, as
    // rank - 1 is unsigned.
    if (element.Kind == TypeKind::Primitive && rank == 1)
        return {TypeKind::PrimitiveArray, element.Element};
    const TypeKind kind = element.Kind == TypeKind::Class ? TypeKind::Class : TypeKind::SystemClass;
    return {kind, Primitive::None, TypeNameOf(element) + "[" + std::string(rank - 1, ',') + "]"};
}

std::string ListNameOf(const Type& element, const std::string& library) {
    // The element's own library qualifies it, even though the list itself is a system class.
    const std::string& home = element.Kind == TypeKind::Class ? library : kSystemLibrary;
    return "System.Collections.Generic.List`1[[" + TypeNameOf(element) + ", " + home + "]]";
}

}  // namespace parapet::nrbf

/*
 * Fills object graphs for writing and checks those that were read. Builder appends objects and
 * refers to them by index until Finish sets the root and gives the graph away. Source follows such
 * references and throws unless kind, class, member or array type match.
 */
#include "nrbf/binding.hpp"

#include <algorithm>

namespace parapet::nrbf {

Reference Builder::Add(Object object) {
    graph_.Objects.push_back(std::move(object));
    return {graph_.Objects.size() - 1};
}

Reference Builder::AddString(std::string_view text) {
    const auto [entry, isNew] = strings_.try_emplace(std::string(text));
    // A new entry holds a placeholder until Add supplies its index; later equal strings reuse that
    // index.
    if (isNew)
        entry->second = Add(entry->first);
    return entry->second;
}

Graph Builder::Finish(const Value& root) {
    graph_.Root = std::get<Reference>(root);
    const auto holdsOurClass = [](const Object& object) {
        const auto* array = std::get_if<Array>(&object);
        return array && array->ElementType.Kind == TypeKind::Class;
    };
    // The objects are searched too, because an empty array of our class names that class without
    // adding any instance to Classes.
    if (!std::ranges::all_of(graph_.Classes, &Class::IsSystem) ||
        std::ranges::any_of(graph_.Objects, holdsOurClass))
        graph_.Library = library_;
    return std::move(graph_);
}

Source::Source(const Graph& graph, std::string_view library) : graph_(graph), library_(library) {
    // An empty library is accepted, since Finish leaves it out when nothing needs it.
    Require(graph.Library.empty() || graph.Library == library, "written by another program");
}

template <class T>
const T& Source::Resolve(const Value& value) const {
    const auto* reference = std::get_if<Reference>(&value);
    const T* object = reference ? std::get_if<T>(&graph_.Objects[reference->Index]) : nullptr;
    Require(object, "an object is missing or of the wrong kind");
    return *object;
}

const std::string& Source::String(const Value& value) const {
    return Resolve<std::string>(value);
}

const Instance& Source::InstanceOf(const Value& value, std::string_view className) const {
    const Instance& instance = Resolve<Instance>(value);
    if (graph_.Classes[instance.ClassIndex].Name != className)
        throw FormatError("expected an instance of " + std::string(className));
    return instance;
}

const Value& Source::MemberOf(const Instance& instance, std::size_t position, std::string_view name) const {
    const std::vector<Member>& members = graph_.Classes[instance.ClassIndex].Members;
    if (position >= members.size() || members[position].Name != name)
        throw FormatError("expected the member " + std::string(name));
    return instance.Values[position];
}

const Array& Source::ArrayOf(const Value& value, const Type& elementType, std::size_t rank) {
    const Array& array = Resolve<Array>(value);
    Require(array.ElementType == elementType && array.Lengths.size() == rank, "an array is of the wrong type");
    // The check precedes the subtraction, which would wrap below zero. A shared array is charged
    // at each visit: one of 1000 elements visited 5000 times exceeds the 4194304 allowed.
    Require(array.Values.size() <= elementsLeft_, "too many elements");
    elementsLeft_ -= array.Values.size();
    return array;
}

}  // namespace parapet::nrbf

#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "nrbf/graph.hpp"

// What the codecs use to fill a graph and to take one apart.
namespace parapet::nrbf {

// Collects the objects of a graph, with each class and each string once.
class Builder {
public:
    explicit Builder(std::string_view library) : library_(library) {}

    const std::string& Library() const { return library_; }

    Reference Add(Object object);
    Reference AddString(std::string_view text);

    // `describe` gives the class, and is called only for its first instance.
    template <class Describe>
    Reference AddInstance(std::string_view className, Describe describe, std::vector<Value> values) {
        const auto [entry, isNew] = classIndexes_.try_emplace(std::string(className), graph_.Classes.size());
        if (isNew)
            graph_.Classes.push_back(describe());
        return Add(Instance{entry->second, std::move(values)});
    }

    Graph Finish(const Value& root);

private:
    std::string library_;
    Graph graph_;
    std::unordered_map<std::string, std::size_t> classIndexes_;
    std::unordered_map<std::string, Reference> strings_;
};

// Hands out the objects of a graph that was read, each only if it is what the caller expects.
class Source {
public:
    Source(const Graph& graph, std::string_view library);

    const std::string& Library() const { return library_; }

    const std::string& String(const Value& value) const;
    const Instance& InstanceOf(const Value& value, std::string_view className) const;
    // The member at `position`, which must have this name.
    const Value& MemberOf(const Instance& instance, std::size_t position, std::string_view name) const;
    const Array& ArrayOf(const Value& value, const Type& elementType, std::size_t rank);

private:
    template <class T>
    const T& Resolve(const Value& value) const;

    const Graph& graph_;
    std::string library_;
    // Objects can be shared, so a small graph could otherwise unfold into a huge record.
    std::size_t elementsLeft_ = 1 << 22;
};

}  // namespace parapet::nrbf

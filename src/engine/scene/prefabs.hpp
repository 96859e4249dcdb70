#pragma once

#include <functional>
#include <optional>

#include "engine/scene/node.hpp"

namespace parapet {

// Object templates. A template is a function that builds a tree below a fresh root; no script on it runs until
// it has returned and the root has its parent and position.
struct Prefabs {
    using Builder = std::function<void(Node& root)>;

    static void Register(std::string path, Builder builder);
    static std::vector<std::string> Paths();

    // Makes a copy named after the last part of its path, at the top of the scene unless `parent` is given.
    // It keeps the template's own local position unless a world `position` is given.
    static Node& Make(std::string_view path, Node* parent = nullptr, std::optional<Vec3> position = {},
                      std::optional<float> angle = {});

    // The same from a template that has no path.
    static Node& Make(std::string name, const Builder& builder, Node* parent = nullptr,
                      std::optional<Vec3> position = {}, std::optional<float> angle = {});
};

}  // namespace parapet

/*
 * Keeps template builders by path and turns one into a live branch of the scene. Making by path
 * only looks up the builder and a name; the other Make then builds, places and wakes the tree, in
 * that order.
 */
#include "engine/scene/prefabs.hpp"

#include <map>

#include "engine/scene/scenes.hpp"

namespace parapet {
namespace {

std::map<std::string, Prefabs::Builder, std::less<>> builders;

}  // namespace

void Prefabs::Register(std::string path, Builder builder) {
    builders[std::move(path)] = std::move(builder);
}

std::vector<std::string> Prefabs::Paths() {
    std::vector<std::string> paths;
    paths.reserve(builders.size());
    for (const auto& [path, builder] : builders)
        paths.push_back(path);
    return paths;
}

Node& Prefabs::Make(std::string_view path, Node* parent, std::optional<Vec3> position,
                    std::optional<float> angle) {
    const auto found = builders.find(path);
    if (found == builders.end())
        throw std::logic_error("there is no template " + std::string(path));
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path becomes the
    // name; "Units/Tank" gives "Tank".
    return Make(std::string(path.substr(path.rfind('/') + 1)), found->second, parent, position, angle);
}

Node& Prefabs::Make(std::string name, const Builder& builder, Node* parent, std::optional<Vec3> position,
                    std::optional<float> angle) {
    Node& root = *new Node(std::move(name), parent ? parent : &Scenes::Root());
    // While this is set, SpreadActive leaves the root inactive, and so everything the builder adds
    // below it.
    root.building_ = true;
    builder(root);
    if (angle)
        root.SetAngle(*angle);
    if (position)
        root.SetPosition(*position);
    root.building_ = false;
    root.RefreshActive();
    return root;
}

}  // namespace parapet

// How the driver finds objects and reads the screen.

#include <algorithm>

#include "engine/graphics/camera.hpp"
#include "engine/graphics/label.hpp"
#include "engine/physics/collider.hpp"
#include "support/driver.hpp"

namespace parapet {
namespace {

// Whether the names of `path`, from the last, are those of the node and of some of its ancestors.
bool Matches(const Node& node, std::string_view path) {
    // Without a slash left, rfind gives npos, and npos + 1 wraps to 0, so the whole remaining path
    // is the last name.
    const auto lastName = [&path] { return path.substr(path.rfind('/') + 1); };
    if (node.Name() != lastName())
        return false;
    // The walk starts at the node itself, so its own name comes off the path first. For
    // "PauseMenu/Quit" on a node named Quit, the path shrinks to "PauseMenu", and ancestors with
    // other names are passed over until one fits or there are no more.
    for (const Node* above = &node; above; above = above->TryParent()) {
        if (above->Name() != lastName())
            continue;
        if (lastName().size() == path.size())
            return true;
        path.remove_suffix(lastName().size() + 1);
    }
    return false;
}

Node* Search(Node& node, std::string_view path) {
    // An inactive node hides its whole subtree, so names below it cannot be found. A parent is
    // tried before its children, and the first match in child order wins when several nodes fit.
    if (!node.ActiveInHierarchy())
        return nullptr;
    if (Matches(node, path))
        return &node;
    for (Node* child : node.Children()) {
        if (Node* found = Search(*child, path))
            return found;
    }
    return nullptr;
}

std::vector<Label*> LabelsInView() {
    std::vector<Label*> labels = Scenes::Root().GetAll<Label>();
    const Rect view = Camera::Main().View();
    // A label that only partly overlaps the view stays in the list.
    std::erase_if(labels, [&view](const Label* label) {
        return !label->Live() || label->GetText().empty() || !label->Bounds().Overlaps(view);
    });
    return labels;
}

}  // namespace

Node* Driver::TryFind(std::string_view path) const {
    Node* found = Search(Scenes::Root(), path);
    // The kept root is searched only when the scene has no match, so a scene object wins over a
    // kept one that fits the same path.
    return found ? found : Search(Scenes::KeptRoot(), path);
}

Node& Driver::Find(std::string_view path) const {
    Node* found = TryFind(path);
    if (!found)
        throw std::runtime_error("nothing is shown at " + std::string(path));
    return *found;
}

std::string Driver::TextOf(std::string_view path) const {
    // A live label with empty text ends the search here, though Texts would leave it out.
    for (const Label* label : Find(path).GetAll<Label>()) {
        if (label->Live())
            return label->GetText();
    }
    throw std::runtime_error("no text is shown at " + std::string(path));
}

std::vector<std::string> Driver::Texts() const {
    std::vector<std::string> texts;
    std::ranges::transform(LabelsInView(), std::back_inserter(texts), &Label::GetText);
    return texts;
}

bool Driver::Shows(std::string_view text) const {
    // The whole text has to be equal; a part of a label does not count.
    return std::ranges::count(Texts(), text) > 0;
}

void Driver::TapText(std::string_view text) {
    const Label* nearest = nullptr;
    for (const Label* label : LabelsInView()) {
        // The smallest z is the nearest. On a tie the later label in the list wins, since <= lets
        // it replace the earlier one.
        if (label->GetText() == text &&
            (!nearest || label->Self().Position().z <= nearest->Self().Position().z))
            nearest = label;
    }
    if (!nearest)
        throw std::runtime_error("no label says \"" + std::string(text) + "\"");
    TapAt(PixelAt(nearest->Bounds().Centre()));
}

Vec2 Driver::PixelOf(Node& node) const {
    Vec2 point = node.Position();
    const std::vector<Collider*> colliders = node.GetAll<Collider>();
    if (const auto live = std::ranges::find_if(colliders, &Collider::Live); live != colliders.end())
        point = (*live)->Bounds().Centre();
    // A point outside the view has no pixel that a player could reach, so the camera must be moved
    // before such a node is tapped.
    if (!Camera::Main().View().Contains(point))
        throw std::runtime_error(node.Path() + " is out of view");
    return PixelAt(point);
}

Vec2 Driver::PixelAt(Vec2 worldPoint) const {
    return Camera::Main().WorldToScreen(worldPoint);
}

}  // namespace parapet

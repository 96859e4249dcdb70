#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/color.hpp"
#include "engine/geometry.hpp"
#include "engine/scene/component.hpp"

namespace parapet {

// An object of the scene: a named place in the tree, with a transform and components.
// Larger z is farther away. Among equal z, what was made later is drawn on top and is hit first.
class Node final : public Tracked {
public:
    ~Node() override;

    // An object and its node answer to different instance ids.
    int ObjectId() const { return objectId_; }
    int NodeId() const { return nodeId_; }

    const std::string& Name() const { return name_; }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    // From 0 to 31. A new child starts on its parent's layer; a later change affects one node only.
    int Layer() const { return layer_; }
    Node& SetLayer(int layer);

    // ---- The tree. Look-ups see hidden children; those that return a reference throw when they fail.

    // A new empty child at a local position.
    Node& Add(std::string name, Vec2 position = {}, float z = 0);

    Node& Parent() const;
    Node* TryParent() const { return parent_; }
    int SiblingIndex() const { return siblingIndex_; }
    int ChildCount() const { return childCount_; }
    Node& Child(int index) const;

    // Good until a child is added, moved or freed.
    std::span<Node* const> Children() const { return {children_, static_cast<std::size_t>(childCount_)}; }

    // A descendant by its names, as in "Panel/Title".
    Node& Find(std::string_view path) const;
    Node* TryFind(std::string_view path) const;
    std::string Path() const;

    // Whether this is `ancestor` or lies somewhere below it.
    bool IsWithin(const Node& ancestor) const;

    // Becomes the last child of `parent`, keeping its place, angle and size in the world.
    void SetParent(Node& parent);

    // Calls `visit` for this node and all below it, parents first.
    template <class Visit>
    void ForEach(Visit&& visit) {
        visit(*this);
        for (int index = 0; index < ChildCount(); ++index)
            children_[index]->ForEach(visit);
    }

    // ---- Life

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return active_; }

    // Runs the scripts' creation, enabling or disabling steps at once, parents first.
    Node& SetActive(bool active);

    // Takes effect at the end of the physics step or of the frame; until then the node goes on as before.
    void Destroy();
    bool Doomed() const { return doomed_; }

    // ---- Components

    // On a node that is already shown, a script's creation and enabling steps run inside this call.
    template <class T, class... Args>
    T& Attach(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Adopt(component);
        return *component;
    }

    template <class T>
    T* TryGet() const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        }
        return nullptr;
    }

    template <class T>
    T& Get() const {
        T* found = TryGet<T>();
        if (!found)
            ThrowMissing(typeid(T));
        return *found;
    }

    // Every T on this node and below it, parents first.
    template <class T>
    std::vector<T*> GetAll() {
        std::vector<T*> all;
        ForEach([&all](Node& node) {
            for (const auto& component : node.components_) {
                if (T* found = dynamic_cast<T*>(component.get()))
                    all.push_back(found);
            }
        });
        return all;
    }

    // Calls `call` for each created script of this node; an exception ends only that call.
    void TellScripts(void (*call)(Script&, void*), void* argument = nullptr);

    // ---- Transform. Depth only ever adds up: no scale touches z. Angles are degrees, anticlockwise, in [0,
    // 360).

    Vec3 Position() const { return {World().Origin, worldZ_}; }
    Node& SetPosition(Vec3 position);
    Node& SetPosition(Vec2 position) { return SetPosition(Vec3{position, Position().z}); }
    Node& SetX(float x) { return SetPosition(Vec2{x, World().Origin.y}); }
    Node& SetY(float y) { return SetPosition(Vec2{World().Origin.x, y}); }
    Node& SetZ(float z) { return SetPosition(Vec3{World().Origin, z}); }
    Node& Move(Vec2 offset) { return SetPosition(World().Origin + offset); }

    Vec3 LocalPosition() const { return position_; }
    Node& SetLocalPosition(Vec3 position);
    Node& SetLocalPosition(Vec2 position) { return SetLocalPosition(Vec3{position, position_.z}); }

    float Angle() const;
    Node& SetAngle(float degrees);
    float LocalAngle() const { return angle_; }
    Node& SetLocalAngle(float degrees);

    // A negative x mirrors.
    Vec2 LocalScale() const { return scale_; }
    Node& SetLocalScale(Vec2 scale);
    Node& SetLocalScale(float scale) { return SetLocalScale(Vec2{scale}); }
    Vec2 WorldScale() const;

    const Affine& World() const {
        if (moved_)
            UpdateWorld();
        return world_;
    }

    // Multiplies the colour of everything drawn on this node and below it.
    Color Tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }

private:
    friend class Component;
    friend struct Prefabs;
    friend struct Scenes;

    Node(std::string name, Node* parent);

    void Adopt(Component* component);
    void Link(Node& parent);
    void Unlink();
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    static void Refresh(Component& component);
    void RefreshActive();
    void SpreadActive(std::vector<Script*>& scripts);

    static void FreeDoomed();
    void Teardown();

    void MarkMoved();
    void MarkReshaped();
    void UpdateWorld() const;

    static constexpr int kFewChildren = 2;

    // A look at the world transform and the marking of a move read bytes 12 to 63 (the flags, the world
    // transform, the first mover and the children), and working the transform out the 32 bytes after them too.
    // A node lies at a multiple of 16, so the first span one or two cache lines, and all of them two or three:
    // a step of many moving units touches few lines of their nodes.
    mutable bool moved_ = true;
    bool activeSelf_ = true;
    bool active_ = false;
    bool building_ = false;  // Its template is still being put together, so nothing on it runs yet.
    mutable Affine world_;
    mutable float worldZ_ = 0;
    int childCount_ = 0;
    Component* firstMover_ = nullptr;  // Of the components that hear of moves, in the order of attaching.
    Node** children_ = fewChildren_;   // The first childCount_ of childRoom_.

    Node* parent_ = nullptr;
    Vec3 position_;
    float angle_ = 0;
    Vec2 scale_{1, 1};
    int childRoom_ = kFewChildren;
    Node* fewChildren_[kFewChildren] = {};   // Next to the transform, which a move reads in any case.
    std::unique_ptr<Node*[]> manyChildren_;  // Where children_ points once they are more than a few.
    std::vector<std::unique_ptr<Component>> components_;

    int layer_ = 0;
    int siblingIndex_ = 0;
    int objectId_ = NewInstanceId();
    int nodeId_ = NewInstanceId();
    bool doomed_ = false;
    Color tint_;
    std::string name_;
    std::string tag_;
};

}  // namespace parapet

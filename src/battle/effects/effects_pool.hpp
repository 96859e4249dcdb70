#pragma once

#include "engine/scripts/script.hpp"

namespace parapet {

// Keeps ready copies of the battle's short-lived objects in named groups. An object is lent placed and shown,
// and comes back when it hides itself.
class EffectsPoolScript final : public Script {
public:
    // The parent of the groups' holders, each named after its group with an "S".
    static inline Ref<Node> TR;
    static inline Ref<Node> TemporaryObjectsTR;

    // Adds copies of the template at `way` to the group `type`, which is made if need be. Gives its index.
    static int AddObjectToPool(const std::string& way, const std::string& type, int numberOfNewObjects);

    // Never fails: a group that has run out makes one more copy, which is destroyed after use.
    static Node& AddObjectToScene(int indexOfGroup, Vec3 position, float eulerAngleZ = 0);

    static void Build(Node& battleRoot);

    void OnQuit() override { isApplicationOver_ = true; }

private:
    struct Group {
        std::string Name;
        std::string Way;
        Node* Holder = nullptr;
        Vec2 Scale{1, 1};          // The template's, which each use starts from.
        std::vector<bool> Free{};  // By child index.
    };

    void OnCreate() override;

    int Fill(const std::string& way, const std::string& type, int count);
    void OnAddRequested(std::string way, std::string type, int count);
    Node& NeedOneMoreObject(const Group& group, Vec3 position, float eulerAngleZ);
    void RemoveObjectFromScene(int indexOfGroup, int objIndexInGroup);
    void DestroyObjectFromScene(int indexOfGroup, int number);

    static inline Ref<EffectsPoolScript> this_;

    std::vector<Group> groups_;
    bool isApplicationOver_ = false;
};

// The base of the scripts that fill groups of the pool.
class EffectsUserScript : public Script {
protected:
    static int LoadEffectsToPool(const std::string& way, const std::string& type, int number) {
        return EffectsPoolScript::AddObjectToPool(way, type, number);
    }
};

// Gives its object back when it is hidden. The pool attaches it, so templates need not.
class ObjectInPoolScript final : public Script {
public:
    void GetNumberInPool(int myIndex, int objectsIndex);

    // From now on the object is destroyed when it is hidden.
    void Disown() { isPooled_ = false; }

private:
    void OnDisable() override;

    bool isPooled_ = false;
    int myIndex_ = 0;
    int objectsIndex_ = 0;
};

}  // namespace parapet

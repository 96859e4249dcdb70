/*
 * Lends out prepared copies of effects and takes them back when they are hidden. Fill makes copies
 * and numbers them; AddObjectToScene finds a free one, places it and shows it. When the copy hides
 * itself, its ObjectInPoolScript broadcasts those numbers, and the pool marks it free again. All
 * of this relies on a copy's child index under its holder being its index in Free, so children
 * must not be added, removed or reordered elsewhere. Build has to come before the static methods,
 * which work through the one pool it creates.
 */
#include "battle/effects/effects_pool.hpp"

#include <algorithm>

#include "engine/log.hpp"
#include "engine/scene/prefabs.hpp"
#include "foundation/bus/game_event.hpp"
#include "foundation/bus/messenger.hpp"

namespace parapet {

void EffectsPoolScript::Build(Node& battleRoot) {
    Node& pool = battleRoot.Add("EffectsPool");
    // Added before the script, whose OnCreate looks for it by name.
    pool.Add("TemporaryObjects");
    pool.Attach<EffectsPoolScript>();
}

void EffectsPoolScript::OnCreate() {
    this_ = this;
    TR = Self();
    TemporaryObjectsTR = Self().Find("TemporaryObjects");
    Messenger<std::string, std::string, int>::AddListener(GameEvent::ADD_OBJECT_TO_POOL, this,
                                                          &EffectsPoolScript::OnAddRequested);
    Messenger<int, int>::AddListener(GameEvent::REMOVE_OBJECT_FROM_SCENE, this,
                                     &EffectsPoolScript::RemoveObjectFromScene);
    Messenger<int, int>::AddListener(GameEvent::DESTROY_OBJECT_FROM_POOL, this,
                                     &EffectsPoolScript::DestroyObjectFromScene);
}

int EffectsPoolScript::AddObjectToPool(const std::string& way, const std::string& type,
                                       int numberOfNewObjects) {
    return this_->Fill(way, type, numberOfNewObjects);
}

void EffectsPoolScript::OnAddRequested(std::string way, std::string type, int count) {
    Fill(way, type, count);
}

int EffectsPoolScript::Fill(const std::string& way, const std::string& type, int count) {
    // If the name is missing, the search gives the number of groups, which is the index that the
    // new one gets. For a known name the group keeps its first path, and copies made when it runs
    // out come from that one.
    const auto index = static_cast<int>(std::ranges::find(groups_, type, &Group::Name) - groups_.begin());
    if (index == std::ssize(groups_))
        groups_.push_back({type, way, &Self().Add(type + "S")});

    // Copies are made under a hidden parent, so that no effect starts before it is lent.
    Group& group = groups_[index];
    Node& nursery = Self().Add("Nursery").SetActive(false);
    for (int made = 0; made < count; ++made) {
        Node& copy = Prefabs::Make(way, &nursery).SetActive(false);
        group.Scale = copy.LocalScale();
        copy.SetParent(*group.Holder);
        // Numbered only after the move to the holder, because the sibling index must be the one
        // there. The flag pushed next gets the same index.
        copy.Attach<ObjectInPoolScript>().GetNumberInPool(copy.SiblingIndex(), index);
        group.Free.push_back(true);
    }
    nursery.Destroy();
    return index;
}

// An index without a group throws. Three copies allow two loans, of children 2 and 1; a third
// request makes a temporary object.
Node& EffectsPoolScript::AddObjectToScene(int indexOfGroup, Vec3 position, float eulerAngleZ) {
    Group& group = this_->groups_.at(indexOfGroup);
    // The first copy is never lent.
    for (int index = static_cast<int>(group.Free.size()) - 1; index > 0; --index) {
        if (!group.Free[index])
            continue;
        // Marked before the copy is shown, so an effect that borrows from the same group while it
        // starts can't be given this copy too.
        group.Free[index] = false;
        Node& copy = group.Holder->Child(index);
        // Effects change their own scale, so it is reset. Showing comes last, because scripts such
        // as BulletSplashScript read their position as soon as they are enabled.
        return copy.SetLocalScale(group.Scale).SetAngle(eulerAngleZ).SetPosition(position).SetActive(true);
    }
    return this_->NeedOneMoreObject(group, position, eulerAngleZ);
}

// The copy's ObjectInPoolScript gets no numbers and so destroys it when it is hidden. The log
// entry tells which group ran short.
Node& EffectsPoolScript::NeedOneMoreObject(const Group& group, Vec3 position, float eulerAngleZ) {
    Node& copy = Prefabs::Make(group.Way, TemporaryObjectsTR.Get(), position, eulerAngleZ).SetActive(true);
    copy.Attach<ObjectInPoolScript>();
    Log::Info(copy.Name());
    return copy;
}

void EffectsPoolScript::RemoveObjectFromScene(int indexOfGroup, int objIndexInGroup) {
    Group& group = groups_.at(indexOfGroup);
    group.Holder->Child(objIndexInGroup).SetActive(false);
    group.Free[objIndexInGroup] = true;
}

// A copy that is on loan plays on to its end.
void EffectsPoolScript::DestroyObjectFromScene(int indexOfGroup, int number) {
    Group& group = groups_.at(indexOfGroup);
    // Copies go from the back, so the indices of the others stay right. At least one always
    // remains.
    for (; number > 0 && group.Free.size() > 1; --number) {
        Node& copy = *group.Holder->Children().back();
        // Disowned first, so that hiding or destroying the copy doesn't report an index that no
        // longer exists. One on loan then destroys itself when it is hidden.
        copy.Get<ObjectInPoolScript>().Disown();
        copy.SetParent(*TemporaryObjectsTR);
        if (group.Free.back() || isApplicationOver_)
            copy.Destroy();
        group.Free.pop_back();
    }
}

void ObjectInPoolScript::GetNumberInPool(int myIndex, int objectsIndex) {
    isPooled_ = true;
    myIndex_ = myIndex;
    objectsIndex_ = objectsIndex;
}

// No listener is required, so a copy can still be hidden when no pool is listening.
void ObjectInPoolScript::OnDisable() {
    if (isPooled_)
        Messenger<int, int>::Broadcast(GameEvent::REMOVE_OBJECT_FROM_SCENE, objectsIndex_, myIndex_,
                                       MessengerMode::DONT_REQUIRE_LISTENER);
    else
        Self().Destroy();
}

}  // namespace parapet

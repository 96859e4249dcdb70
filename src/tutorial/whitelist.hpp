#pragma once

#include <algorithm>
#include <vector>

namespace parapet {

// The colliders that take input while a tutorial runs. An id that was added twice must be removed twice.
class TutorialWhitelist {
public:
    void AddEnabledForInputCollidersID(int newID) { EnabledForInputCollidersIDs.push_back(newID); }

    void RemoveEnabledForInputCollidersID(int newID) {
        const auto found = std::ranges::find(EnabledForInputCollidersIDs, newID);
        if (found != EnabledForInputCollidersIDs.end())
            EnabledForInputCollidersIDs.erase(found);
    }

    bool IsEnabledForInput(int id) const { return std::ranges::count(EnabledForInputCollidersIDs, id) > 0; }

private:
    std::vector<int> EnabledForInputCollidersIDs;
};

}  // namespace parapet

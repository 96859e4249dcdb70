#pragma once

#include <vector>

namespace parapet {

// The members that get one kind of call, in the order in which they joined. They may join and leave while the
// list is walked. Each keeps its own place in an int, which is kNotListed while it is out.
inline constexpr int kNotListed = -1;

template <class T>
class CallList {
public:
    void Join(T& member, int& place) {
        if (place != kNotListed)
            return;
        place = static_cast<int>(entries_.size());
        entries_.push_back({&member, &place});
    }

    void Leave(int& place) {
        if (place == kNotListed)
            return;
        entries_[place].Member = nullptr;
        place = kNotListed;
        ++gaps_;
    }

    // Those that join meanwhile wait for the next walk.
    template <class Call>
    void Walk(Call&& call) {
        CloseGaps();
        const std::size_t count = entries_.size();
        for (std::size_t index = 0; index < count; ++index) {
            if (T* member = entries_[index].Member)
                call(*member);
        }
    }

    // Walks the list and empties it; for calls that let nobody join.
    template <class Call>
    void Drain(Call&& call) {
        for (const Entry& entry : entries_) {
            if (entry.Member) {
                *entry.Place = kNotListed;
                call(*entry.Member);
            }
        }
        entries_.clear();
        gaps_ = 0;
    }

    bool Empty() {
        CloseGaps();
        return entries_.empty();
    }

    // Must not be called during a walk.
    void CloseGaps() {
        if (gaps_ == 0)
            return;
        int kept = 0;
        for (const Entry& entry : entries_) {
            if (entry.Member) {
                *entry.Place = kept;
                entries_[kept++] = entry;
            }
        }
        entries_.resize(kept);
        gaps_ = 0;
    }

    // Keeps a list that is seldom walked from growing with every member that leaves. Must not be called during
    // a walk.
    void CloseGapsOnceTheyOutnumberMembers() {
        if (2 * gaps_ > entries_.size())
            CloseGaps();
    }

private:
    struct Entry {
        T* Member;
        int* Place;
    };

    std::vector<Entry> entries_;
    std::size_t gaps_ = 0;
};

}  // namespace parapet

#pragma once

#include "support/driver.hpp"

namespace parapet {

// Writes the pictures of one run of a tour. Without a folder it only checks their texts.
class Album {
public:
    Album(Driver& game, std::string folder, std::string suffix)
        : game_(game), folder_(std::move(folder)), suffix_(std::move(suffix)) {}

    // The screen as it stands. A text that has shrunk too far is reported, and one that overflows throws.
    void Shoot(const std::string& name);

    // A picture put together by the tour, such as a strip of frames.
    void Save(const std::string& name, const Image& picture) const;

private:
    Driver& game_;
    std::string folder_;
    std::string suffix_;
};

// The longest that the console's text grows before it starts afresh. Every picture must leave room for it.
std::string LongestConsoleReport();

// A walk through some of the game's screens. Declare one at namespace scope in any file of this folder.
struct Tour {
    enum Variants {
        EnglishOnly,
        AllLanguages,
        AllLanguagesAndWide,  // At 21:9 as well.
    };

    Tour(std::string name, Variants variants, std::function<void(Driver&, Album&)> play);

    static std::vector<const Tour*>& All();

    std::string Name;
    Variants Takes;
    std::function<void(Driver&, Album&)> Play;
};

}  // namespace parapet

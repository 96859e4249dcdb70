#pragma once

#include <array>
#include <string>
#include <string_view>

namespace parapet {

// The language that the player has chosen.
struct Language {
    enum Index { English, Russian, Spanish, Count };

    static inline int SelectedLanguageIndex = English;

    static void SetLanguageAndInit(int indexOfLanguage) { SelectedLanguageIndex = indexOfLanguage; }
};

// One text in every language: static constexpr Text Yes{"Yes", "Да", "Sí"};
class Text {
public:
    constexpr Text(std::string_view english, std::string_view russian, std::string_view spanish)
        : wordings_{english, russian, spanish} {}

    constexpr std::string_view operator[](int language) const { return wordings_.at(language); }

    // The wording in the chosen language.
    std::string operator()() const { return std::string((*this)[Language::SelectedLanguageIndex]); }

private:
    std::array<std::string_view, Language::Count> wordings_;
};

}  // namespace parapet

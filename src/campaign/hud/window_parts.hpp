#pragma once

#include "foundation/ui/kit.hpp"
#include "state/vocabulary.hpp"

namespace parapet {

// A window of named rows, each with a slider, above OK and Cancel.
struct RowsWindow {
    static constexpr float kWidth = 19;
    static constexpr float kSliderLength = 7;
    // Where a row has its slider, or whatever stands in for it.
    static constexpr Vec2 kControlPlace{1.6f, 0};

    // Adds the hidden "Window" below `root`, with a "Title" and room for so many "Rows".
    RowsWindow(Node& root, const Text& title, int rows, float rowPitch);

    // The next row down, with its caption.
    Node& AddRow(std::string name, const Text& caption);
    // The same with a picture of the player's crew.
    Node& AddRow(CrewKind kind);

    template <class Ok>
    void AddButtons(std::function<void()> cancel) {
        AddCancel(std::move(cancel));
        ui::Button<Ok>(Window.Add("Ok"), {kButtonX, ButtonsY}, OkLook());
    }

    Node& Window;
    float ButtonsY;

private:
    static constexpr float kButtonX = 6.4f;

    static ui::ButtonLook OkLook();
    void AddCancel(std::function<void()> cancel);

    float rowPitch_;
    float nextRowY_;
};

// The player's crew of a kind, with the sign that it has on the map.
void AddCrewPicture(Node& parent, Vec2 position, CrewKind kind);
void AddRowIcon(Node& row, std::string_view sprite);

// A hidden notice in place of the row's slider.
void AddNeedUpgrade(Node& row);

// Shows either a row's slider or its "NeedUpgrade".
void ShowRowUnlocked(Node& row, bool isUnlocked);

// Makes `root` a small modal window with a "Question". Its two buttons go at these places.
inline constexpr Vec2 kQuestionLeftButton{-2.9f, -1.6f};
inline constexpr Vec2 kQuestionRightButton{2.9f, -1.6f};
inline constexpr Vec2 kQuestionButtonSize{5, 1.4f};
void QuestionBody(Node& root, const TextStyle& style);

}  // namespace parapet

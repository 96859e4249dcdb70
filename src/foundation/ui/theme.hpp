#pragma once

#include "engine/graphics/text_layout.hpp"

// The game's colours and lettering. Sizes are in the units of a view that is 18 high: 40 pixels at 1280 x 720.
namespace parapet::ui {

// Half the height of the view for which screens are laid out.
inline constexpr float kViewSize = 9;

// Covers the widest view from anywhere within it.
inline constexpr Vec2 kWholeView{90, 44};

inline constexpr Color Ink = Color::Hex(0x1f1b16);
inline constexpr Color Dark = Color::Hex(0x37322a);
inline constexpr Color Paper = Color::Hex(0xefe4c6);
inline constexpr Color Brass = Color::Hex(0xb8924a);
inline constexpr Color Gold = Color::Hex(0xe6c476);
inline constexpr Color Go = Color::Hex(0x5d8a48);
inline constexpr Color Danger = Color::Hex(0x9c2f26);
inline constexpr Color Faded = Color::Hex(0x6b5f4a);

// The plain ones are for paper, the light ones for dark panels and pictures. Nothing should go below Small.
inline constexpr TextStyle Title{Font::Title, 1.1f, Ink};
inline constexpr TextStyle Heading{Font::LabelBold, 0.72f, Ink};
inline constexpr TextStyle Body{Font::Label, 0.68f, Ink};
inline constexpr TextStyle Small{Font::Label, 0.52f, Ink};
inline constexpr TextStyle Number{Font::LabelBold, 0.72f, Ink};

inline constexpr TextStyle TitleLight = Title.In(Gold);
inline constexpr TextStyle HeadingLight = Heading.In(Paper);
inline constexpr TextStyle BodyLight = Body.In(Paper);
inline constexpr TextStyle SmallLight = Small.In(Paper);
inline constexpr TextStyle NumberLight = Number.In(Paper);

}  // namespace parapet::ui

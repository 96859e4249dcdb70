/*
 * Provides the captions of the single-battle window as compile-time constants, each giving its
 * wording for the selected language when called.
 */
#pragma once

#include "foundation/texts/text.hpp"

namespace parapet {

// The single-battle window, and the captions of the menu's side flags.
struct SingleGameWindowTexts {
    static constexpr Text Player{"player", "игрок", "jugador"};
    static constexpr Text AI{"ai", "ИИ", "IA"};
    static constexpr Text Support{"support", "поддержка", "apoyo"};
    // This caption and the mines one end in a colon without a space, so a number joined on needs
    // its own gap.
    static constexpr Text NumberOfTrenches{"number of trenches:", "число окопов:", "n.º de trincheras:"};
    static constexpr Text NumberOfMines{"number of mines:", "число мин:", "n.º de minas:"};
    static constexpr Text FieldSize{"field size", "размер поля", "tamaño del campo"};
    static constexpr Text EditTrenchesButton{"edit", "изменить", "editar"};
    static constexpr Text Apply{"apply", "готово", "aplicar"};
    static constexpr Text start{"start", "начать", "empezar"};
};

}  // namespace parapet

/*
 * Gives units, support weapons and field works one display name per language, read by calling the
 * constant, as in TextsNames::Tank().
 */
#pragma once

#include "foundation/texts/text.hpp"

namespace parapet {

// The singular name of everything that a side can field.
struct TextsNames {
    // These names are capitalised and stand alone; inside a sentence Russian may need another
    // case, such as the стрелков of CraftTexts.
    static constexpr Text Rifleman{"Rifleman", "Стрелок", "Fusilero"};
    static constexpr Text Assault{"Assault", "Штурмовик", "Asaltante"};
    static constexpr Text Machinegun{"Machinegunner", "Пулемётчик", "Ametrallador"};
    static constexpr Text Sniper{"Sniper", "Снайпер", "Francotirador"};
    static constexpr Text Officer{"Officer", "Офицер", "Oficial"};
    static constexpr Text Tank{"Tank", "Танк", "Tanque"};
    static constexpr Text Mortar{"Mortar", "Миномёт", "Mortero"};
    static constexpr Text Artillery{"Artillery", "Артиллерия", "Artillería"};
    static constexpr Text Antitank{"Anti-tank", "ПТ-орудие", "Antitanque"};
    static constexpr Text Gas{"Gas", "Газ", "Gas"};
    static constexpr Text Mines{"Mines", "Мины", "Minas"};
    static constexpr Text Trench{"Trench", "Окоп", "Trinchera"};
};

}  // namespace parapet

#pragma once

#include "foundation/texts/text.hpp"

namespace parapet {

// The window that builds a production centre. The crew names are in the case that its question needs.
struct CraftTexts {
    // What stands before the crew's name, and before the price.
    static constexpr Text WindowBuildCrewText[2]{
        {"Add a place to create ", "Добавить место создания ", "Añade un lugar para crear "},
        {"It cost ", "Стоимость ", "Cuesta "},
    };
    static constexpr Text Assault{"assaults", "штурмовиков", "asaltos"};
    static constexpr Text Rifleman{"riflemans", "стрелков", "fusileros"};
    static constexpr Text Machinegun{"machinegunners", "пулеметчиков", "ametralladores"};
    static constexpr Text Sniper{"snipers", "снайперов", "francotiradores"};
    static constexpr Text Officer{"officers", "офицеров", "oficiales"};
    static constexpr Text Tank{"tanks", "танков", "tanques"};
    static constexpr Text Build{"Build", "Построить", "Construir"};
    static constexpr Text Abort{"Abort", "Отменить", "Abortar"};
};

}  // namespace parapet

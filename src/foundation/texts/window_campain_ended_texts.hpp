/*
 * Holds the heading parts and row labels of the campaign's statistics in English, Russian and
 * Spanish, matched by position.
 */
#pragma once

#include "foundation/texts/text.hpp"

namespace parapet {

// The window that closes a campaign. Its heading is the winner's title followed by Title.
struct WindowCampainEndedTexts {
    // The trailing space separates the title from what follows: "Allied has won! " and Title give
    // "Allied has won! Campaign stats:". The other winner titles end the same way.
    static constexpr Text TitleAlliedWin{"Allied has won! ", "Союзники победили! ", "¡Vencen los Aliados! "};
    static constexpr Text TitleGermanyWin{"The German Empire has won! ", "Германская империя победила! ",
                                          "¡Vence el Imperio alemán! "};
    static constexpr Text TitleRussianWin{"The Russian Empire has won! ", "Российская империя победила! ",
                                          "¡Vence el Imperio ruso! "};
    static constexpr Text TitleCentralWin{"The Centrals Powers won! ", "Центральные державы победили! ",
                                          "¡Vencen las Potencias Centrales! "};
    static constexpr Text Title{"Campaign stats:", "Итоги кампании:", "Balance de la campaña:"};
    // The translations say "in battle", which keeps this row distinct from ReltreatLosses, where
    // units lost while withdrawing are counted.
    static constexpr Text CrewsLosses{"Troops lost", "Потери в боях", "Bajas en combate"};
    static constexpr Text ProducedCrews{"Produced troops", "Создано отрядов", "Tropas reclutadas"};
    static constexpr Text SpendedSupports{"Spended supports", "Расход поддержки", "Apoyos usados"};
    static constexpr Text ReltreatLosses{"Retreat losses", "Потери при отходе", "Bajas en retirada"};
};

}  // namespace parapet

#pragma once

#include "foundation/texts/text.hpp"

namespace parapet {

// The battle's results window. Its title is a side's name, then Won, then BattleStats; the translations avoid a
// verb that would have to agree with the name.
struct WindowBattleEndedTexts {
    static constexpr Text Russians{"Russian empire ", "Российская империя ", "Imperio ruso: "};
    static constexpr Text Allied{"Allied ", "Союзники ", "Aliados: "};
    static constexpr Text Won{"won battle! ", "— победа! ", "¡victoria! "};
    static constexpr Text Germans{"The German Empire ", "Германская империя ", "Imperio alemán: "};
    static constexpr Text CentralPowers{"The Central Powers ", "Центральные державы ", "Potencias Centrales: "};
    static constexpr Text BattleStats{"Battle stats:", "Итоги боя:", "Balance:"};
    static constexpr Text CrewsLosses{"Troops lost", "Потери", "Bajas"};
    static constexpr Text SpendedSupports{"Spended supports", "Расход поддержки", "Apoyos usados"};

    struct AtrictionMode {
        static constexpr Text DifficultyLevel{"Difficulty: ", "Сложность: ", "Dificultad: "};
        static constexpr Text BotProgress{"Bot progress: ", "Уровень врага: ", "Nivel enemigo: "};
        static constexpr Text MinesProduced{"Mines produced", "Заложено мин", "Minas colocadas"};
    };
};

}  // namespace parapet

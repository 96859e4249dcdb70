/*
 * Supplies the pieces from which the upgrade menu's questions and messages are put together: a
 * shared opening followed by an item's name, or a branch's own opening followed by a value.
 * Calling a piece copies out its wording for Language::SelectedLanguageIndex, so all pieces of one
 * sentence have to be fetched under the same language, or it comes out mixed. The joining, the
 * values and the end of the question are left to the caller, since none of the openings contains a
 * closing question mark.
 */
#pragma once

#include "foundation/texts/text.hpp"

namespace parapet {

// The campaign's upgrade menu.
struct TextsUpgradeMenu {
    // Ends in a space because a number follows: with 2 left it reads "Upgrades available in the
    // current turn: 2". CampainRules::Rules tells the player of the same limit, at most 2 per
    // turn.
    static constexpr Text UpgradesAvailableInTheCurrentTurn{
        "Upgrades available in the current turn: ", "Доступно улучшений в этом ходу: ",
        "Mejoras disponibles en este turno: "};
    // A finished message without a trailing space, so no value follows it. A shortage that has to
    // name an amount uses the third piece of WindowUnlockSomethingText instead.
    static constexpr Text NotEnoughUpgradePointsInCurrentTurn{"Not enough upgrade points in current turn",
                                                              "В этом ходу не осталось очков улучшений",
                                                              "No quedan puntos de mejora en este turno"};
    // What stands before an item's name, before its price, and before a missing amount.
    static constexpr Text WindowUnlockSomethingText[3]{
        {"Unlock ", "Открыть ", "¿Desbloquear "},
        {"It costs ", " Стоимость ", " Cuesta "},
        {"Not enough ", "Не хватает ", "No es suficiente "},
    };
    static constexpr Text OpenUpgradeMenuMessage{"Hold the upgrade button to view upgrade stats.",
                                                 "Удерживайте кнопку улучшения, чтобы узнать, что оно даёт.",
                                                 "Mantén pulsada una mejora para ver sus datos."};

    // Per branch: the item's name for the unlock question, then the openings of the other questions, which a
    // value follows.
    struct HexagonsInfos {
        // The four support branches, this one with artillery, mortar and gas, have the same seven
        // entries: the unlock name, then cost, damage, accuracy, number of projectiles, time
        // between shots and preparation time. The structs share no base type, so code that treats
        // them alike still has to name each one, or take the struct as a template argument.
        struct Antitank {
            // A bare name in lower case with no trailing space, made to stand after "Unlock ",
            // which gives "Unlock anti-tank". The Spanish brings its own article and gives
            // "¿Desbloquear el cañón antitanque", which still needs its closing question mark.
            static constexpr Text UMH_UnlockAntitankScript{"anti-tank", "противотанковое орудие",
                                                           "el cañón antitanque"};
            // The number to join on is the new cost, not the saving: when a cost of 50 falls to
            // 40, it is 40 that follows. The same holds for the other openings that end in "to ",
            // "до " and "a ".
            static constexpr Text UMH_DecreaseCost{"Decrease anti-tank buy cost to ",
                                                   "Снизить стоимость ПТ-орудия до ",
                                                   "¿Reducir el coste del cañón antitanque a "};
            static constexpr Text UMH_IncreaseDamage{"Increase anti-tank bang damage to ",
                                                     "Увеличить урон ПТ-орудия до ",
                                                     "¿Aumentar el daño del cañón antitanque a "};
            // No unit or percent sign is included, so a value that needs one has to bring it
            // along.
            static constexpr Text UMH_IncreaseAccuracy{"Increase anti-tank accuracy to ",
                                                       "Повысить точность ПТ-орудия до ",
                                                       "¿Aumentar la precisión del cañón antitanque a "};
            static constexpr Text UMH_IncreaseStrikesCount{"Increase anti-tank projectiles number to ",
                                                           "Увеличить число снарядов ПТ-орудия до ",
                                                           "¿Aumentar los proyectiles del cañón antitanque a "};
            // This is the gap between one projectile and the next. The wait before the weapon can
            // be called again is a different value, asked about by UMH_DecreaseReloadTime.
            static constexpr Text UMH_DecreaseDeltaTime{
                "Decrease time between anti-tank projectiles shoots to ",
                "Сократить время между выстрелами ПТ-орудия до ",
                "¿Reducir el tiempo entre disparos del cañón antitanque a "};
            static constexpr Text UMH_DecreaseReloadTime{
                "Decrease preparation time for a new anti-tank call to ", "Сократить подготовку ПТ-орудия до ",
                "¿Reducir el tiempo de preparación del cañón antitanque a "};
        };

        struct Artillery {
            // Russian needs the accusative after Открыть, hence артиллерию here but Артиллерия in
            // TextsNames. The two sets of names can't stand in for each other.
            static constexpr Text UMH_UnlockArtilleryScript{"artillery", "артиллерию", "la artillería"};
            // The article and noun sit inside the Spanish opening, so the phrase belongs to this
            // branch and can't be made by putting another weapon's name into a common pattern.
            static constexpr Text UMH_DecreaseCost{"Decrease artillery buy cost to ",
                                                   "Снизить стоимость артиллерии до ",
                                                   "¿Reducir el coste de la artillería a "};
            static constexpr Text UMH_IncreaseDamage{"Increase artillery bang damage to ",
                                                     "Увеличить урон артиллерии до ",
                                                     "¿Aumentar el daño de la artillería a "};
            static constexpr Text UMH_IncreaseAccuracy{"Increase artillery accuracy to ",
                                                       "Повысить точность артиллерии до ",
                                                       "¿Aumentar la precisión de la artillería a "};
            static constexpr Text UMH_IncreaseStrikesCount{"Increase artillery projectiles number to ",
                                                           "Увеличить число снарядов артиллерии до ",
                                                           "¿Aumentar los proyectiles de la artillería a "};
            // A lower value is the improvement here, as it is for cost and preparation time. For
            // damage, accuracy and projectile count the value that follows is expected to be
            // higher than the current one.
            static constexpr Text UMH_DecreaseDeltaTime{
                "Decrease time between artillery projectiles shoots to ",
                "Сократить время между выстрелами артиллерии до ",
                "¿Reducir el tiempo entre disparos de la artillería a "};
            static constexpr Text UMH_DecreaseReloadTime{
                "Decrease preparation time for a new artillery call to ", "Сократить подготовку артиллерии до ",
                "¿Reducir el tiempo de preparación de la artillería a "};
        };

        struct Mortar {
            // Russian миномёт is the same in the nominative and the accusative, which hides the
            // case that this entry needs. For a new branch, артиллерию is the clearer pattern.
            static constexpr Text UMH_UnlockMortarScript{"mortar", "миномёт", "el mortero"};
            static constexpr Text UMH_DecreaseCost{"Decrease mortar buy cost to ",
                                                   "Снизить стоимость миномёта до ",
                                                   "¿Reducir el coste del mortero a "};
            static constexpr Text UMH_IncreaseDamage{"Increase mortar bang damage to ",
                                                     "Увеличить урон миномёта до ",
                                                     "¿Aumentar el daño del mortero a "};
            static constexpr Text UMH_IncreaseAccuracy{"Increase mortar accuracy to ",
                                                       "Повысить точность миномёта до ",
                                                       "¿Aumentar la precisión del mortero a "};
            static constexpr Text UMH_IncreaseStrikesCount{"Increase mortar projectiles number to ",
                                                           "Увеличить число снарядов миномёта до ",
                                                           "¿Aumentar los proyectiles del mortero a "};
            // Inside the opening the Russian name is in the genitive, миномёта, so neither the
            // unlock name nor the one from TextsNames would fit in its place.
            static constexpr Text UMH_DecreaseDeltaTime{"Decrease time between mortar projectiles shoots to ",
                                                        "Сократить время между выстрелами миномёта до ",
                                                        "¿Reducir el tiempo entre disparos del mortero a "};
            static constexpr Text UMH_DecreaseReloadTime{"Decrease preparation time for a new mortar call to ",
                                                         "Сократить подготовку миномёта до ",
                                                         "¿Reducir el tiempo de preparación del mortero a "};
        };

        // The entries stand in another order than in the other support branches. That has no
        // effect, because static members are reached by name, but it matters when the branches are
        // compared or edited side by side.
        struct Gas {
            static constexpr Text UMH_UnlockGasScript{"gas", "газ", "el gas"};
            // Russian speaks of a gas attack, газовой атаки, in all the openings of this branch,
            // while the unlock name is plain газ.
            static constexpr Text UMH_DecreaseCost{"Decrease gas creation cost to ",
                                                   "Снизить стоимость газовой атаки до ",
                                                   "¿Reducir el coste del gas a "};
            static constexpr Text UMH_IncreaseStrikesCount{"Increase gas projectiles number to ",
                                                           "Увеличить число снарядов газовой атаки до ",
                                                           "¿Aumentar los proyectiles de gas a "};
            static constexpr Text UMH_IncreaseAccuracy{"Increase gas accuracy to ",
                                                       "Повысить точность газовой атаки до ",
                                                       "¿Aumentar la precisión del gas a "};
            static constexpr Text UMH_DecreaseDeltaTime{"Decrease time between gas projectiles shoots to ",
                                                        "Сократить время между выстрелами газовой атаки до ",
                                                        "¿Reducir el tiempo entre disparos de gas a "};
            static constexpr Text UMH_IncreaseDamage{
                "Increase gas damage to ", "Увеличить урон газовой атаки до ", "¿Aumentar el daño del gas a "};
            static constexpr Text UMH_DecreaseReloadTime{"Decrease preparation time for a new gas call to ",
                                                         "Сократить подготовку газовой атаки до ",
                                                         "¿Reducir el tiempo de preparación del gas a "};
        };

        // The infantry branches share a different set: speed, accuracy, preparation time, cost and
        // detection distance, besides the unlock name. Projectile counts and gaps between shots
        // don't occur here, so code written for a support branch can't be pointed at one of these
        // unchanged.
        struct Assault {
            // For people, the Russian plural accusative equals the genitive, so штурмовиков serves
            // both after Открыть and inside the openings below. For tanks the forms differ: танки
            // to unlock, танка in the openings.
            static constexpr Text UMH_UnlockAssaultScript{"assault", "штурмовиков", "los asaltantes"};
            static constexpr Text UMH_IncreaseSpeed{"Increase assault movement speed to ",
                                                    "Увеличить скорость штурмовиков до ",
                                                    "¿Aumentar la velocidad de los asaltantes a "};
            static constexpr Text UMH_IncreaseAccuracy{"Increase assault accuracy to ",
                                                       "Повысить точность штурмовиков до ",
                                                       "¿Aumentar la precisión de los asaltantes a "};
            // The name says reload, but the wording in all three languages is about preparing a
            // new squad. Reloading a gun is the subject of the tank's
            // UMH_IncreaseCannonShootSpeed.
            static constexpr Text UMH_DecreaseReloadTime{
                "Decrease preparation time of new assault squad to ",
                "Сократить подготовку нового отряда штурмовиков до ",
                "¿Reducir el tiempo de preparación de los asaltantes a "};
            static constexpr Text UMH_DecreaseCost{"Decrease assault squad cost to ",
                                                   "Снизить стоимость отряда штурмовиков до ",
                                                   "¿Reducir el coste de los asaltantes a "};
            static constexpr Text UMH_IncreaseEnemyDetectionDistance{
                "Increase assault emeny detection distance to ", "Увеличить дальность обзора штурмовиков до ",
                "¿Aumentar el alcance de detección de los asaltantes a "};
        };

        // Has the same six kinds of entry as the assault branch. Apart from the unlock entry their
        // names are identical in both, so only the struct in front tells which squad a question is
        // about, and a wrong one still compiles.
        struct Machinegun {
            static constexpr Text UMH_UnlockMachinegunScript{"machinegunners", "пулемётчиков",
                                                             "los ametralladores"};
            static constexpr Text UMH_IncreaseSpeed{"Increase machiengunner movement speed to ",
                                                    "Увеличить скорость пулемётчиков до ",
                                                    "¿Aumentar la velocidad de los ametralladores a "};
            static constexpr Text UMH_IncreaseAccuracy{"Increase machiengunner accuracy to ",
                                                       "Повысить точность пулемётчиков до ",
                                                       "¿Aumentar la precisión de los ametralladores a "};
            static constexpr Text UMH_DecreaseReloadTime{
                "Decrease preparation time of new machiengunner squad to ",
                "Сократить подготовку нового отряда пулемётчиков до ",
                "¿Reducir el tiempo de preparación de los ametralladores a "};
            static constexpr Text UMH_DecreaseCost{"Decrease machiengunner squad cost to ",
                                                   "Снизить стоимость отряда пулемётчиков до ",
                                                   "¿Reducir el coste de los ametralladores a "};
            // The Russian says range of view and the Spanish detection reach, but it is one
            // distance in each, so the same number fits all three wordings.
            static constexpr Text UMH_IncreaseEnemyDetectionDistance{
                "Increase machiengunner emeny detection distance to ",
                "Увеличить дальность обзора пулемётчиков до ",
                "¿Aumentar el alcance de detección de los ametralladores a "};
        };

        // Repeats the infantry set with its own nouns in place. Each sentence is written out in
        // full, so every language can inflect the name as it needs.
        struct Sniper {
            static constexpr Text UMH_UnlockSniperScript{"snipers", "снайперов", "los francotiradores"};
            static constexpr Text UMH_IncreaseSpeed{"Increase sniper movement speed to ",
                                                    "Увеличить скорость снайперов до ",
                                                    "¿Aumentar la velocidad de los francotiradores a "};
            static constexpr Text UMH_IncreaseAccuracy{"Increase sniper accuracy to ",
                                                       "Повысить точность снайперов до ",
                                                       "¿Aumentar la precisión de los francotiradores a "};
            static constexpr Text UMH_DecreaseReloadTime{
                "Decrease preparation time of new sniper squad to ",
                "Сократить подготовку нового отряда снайперов до ",
                "¿Reducir el tiempo de preparación de los francotiradores a "};
            static constexpr Text UMH_DecreaseCost{"Decrease sniper squad cost to ",
                                                   "Снизить стоимость отряда снайперов до ",
                                                   "¿Reducir el coste de los francotiradores a "};
            static constexpr Text UMH_IncreaseEnemyDetectionDistance{
                "Increase sniper emeny detection distance to ", "Увеличить дальность обзора снайперов до ",
                "¿Aumentar el alcance de detección de los francotiradores a "};
        };

        // Takes the five upgrades of the infantry branches and adds five more, three for the
        // cannon and two for armour. With the unlock name that makes eleven entries.
        struct Tank {
            // Plural, because the type as a whole is unlocked; the Russian and Spanish openings
            // below are singular, as their values describe one tank.
            static constexpr Text UMH_UnlockTankScript{"tanks", "танки", "los tanques"};
            static constexpr Text UMH_IncreaseSpeed{"Increase tank movement speed to ",
                                                    "Увеличить скорость танка до ",
                                                    "¿Aumentar la velocidad del tanque a "};
            // In this branch the general accuracy entry stands for the machine gun alone. The
            // cannon has UMH_IncreaseCannonAccuracy, and exchanging the two would give a question
            // that reads well but shows the wrong weapon's value.
            static constexpr Text UMH_IncreaseAccuracy{
                "Increase tank machinegun accuracy to ", "Повысить точность пулемёта танка до ",
                "¿Aumentar la precisión de la ametralladora del tanque a "};
            static constexpr Text UMH_DecreaseReloadTime{"Decrease preparation time of new tank to ",
                                                         "Сократить подготовку нового танка до ",
                                                         "¿Reducir el tiempo de preparación del tanque a "};
            static constexpr Text UMH_DecreaseCost{"Decrease tank creation cost to ",
                                                   "Снизить стоимость танка до ",
                                                   "¿Reducir el coste del tanque a "};
            static constexpr Text UMH_IncreaseEnemyDetectionDistance{
                "Increase tank emeny detection distance to ", "Увеличить дальность обзора танка до ",
                "¿Aumentar el alcance de detección del tanque a "};
            // The name speaks of a higher shooting speed and the text of a shorter reload, so what
            // follows must be a time. If the reload falls from 5 to 4, the question shows 4; a
            // rate of fire here would turn its meaning round.
            static constexpr Text UMH_IncreaseCannonShootSpeed{"Decrease cannon reload time to ",
                                                               "Сократить перезарядку пушки до ",
                                                               "¿Reducir la recarga del cañón a "};
            static constexpr Text UMH_IncreaseCannonAccuracy{"Increase cannon accuracy to ",
                                                             "Повысить точность пушки до ",
                                                             "¿Aumentar la precisión del cañón a "};
            static constexpr Text UMH_IncreaseCannonDamage{
                "Increase cannon damage to ", "Увеличить урон пушки до ", "¿Aumentar el daño del cañón a "};
            static constexpr Text UMH_IncreaseArmor{"Increase tank armor to ", "Усилить броню танка до ",
                                                    "¿Aumentar el blindaje del tanque a "};
            // The roof has a value of its own, separate from UMH_IncreaseArmor, so each question
            // has to be given the figure that belongs to it.
            static constexpr Text UMH_IncreaseRoofArmor{"Increase tank roof armor to ",
                                                        "Усилить броню крыши танка до ",
                                                        "¿Aumentar el blindaje del techo del tanque a "};
        };

        // Besides the name there are only damage and cost. Code that walks through a branch's
        // upgrades can't expect accuracy or preparation time here.
        struct Mines {
            static constexpr Text UMH_UnlockMinesScript{"mines", "мины", "las minas"};
            static constexpr Text UMH_IncreaseDamage{"Increase mine damage to ", "Увеличить урон мины до ",
                                                     "¿Aumentar el daño de las minas a "};
            static constexpr Text UMH_DecreaseCost{"Decrease mine creation cost to ",
                                                   "Снизить стоимость мины до ",
                                                   "¿Reducir el coste de las minas a "};
        };

        struct Intellegence {
            static constexpr Text UMH_UnlockIntellegenceScript{"intellegence", "разведку", "la inteligencia"};
            // The value is the price of one intelligence point, not the sum for several.
            static constexpr Text UMH_IntellegenceDecreaseCost{
                "Decrease intellegence point cost to ", "Снизить стоимость очка разведки до ",
                "¿Reducir el coste del punto de inteligencia a "};
        };

        struct Regions {
            // Its name lacks the word Unlock, but the text is the same kind of bare lower-case
            // noun, with территорию in the accusative, and so reads correctly after the unlock
            // opening.
            static constexpr Text UMH_RegionFinalUpgrade{"territory", "территорию", "el territorio"};
            // The income is for one territory, not the total: at 20 each, ten territories bring
            // 200, and 20 is the number that belongs here.
            static constexpr Text UMH_IncreaseIncomeMoney{"Increase income money from one territory to ",
                                                          "Увеличить доход с одного региона до ",
                                                          "¿Aumentar los ingresos por territorio a "};
        };
    };
};

}  // namespace parapet

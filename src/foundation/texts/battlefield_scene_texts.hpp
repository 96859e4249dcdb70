/*
 * Supplies fixed on-screen wording as compile-time constants, each Text giving English, Russian
 * and Spanish in that order. The nested structs only group names and hold no state. Some texts are
 * fragments to be joined with a value: a highest speed of 4 between the two parts of
 * TimeSpeedLevelsTitle reads "Game speed button levels (4x max.)", so spaces and brackets at their
 * ends matter. Static constexpr members are implicitly inline, so many sources can include the
 * header without duplicate definitions.
 */
#pragma once

#include "foundation/texts/text.hpp"

namespace parapet {

// The battle's pause menu and quit window, and the attrition battle's screens.
struct BattlefieldSceneTexts {
    static constexpr Text RainSoundText{"Rain volume", "Громкость дождя", "Volumen de lluvia"};
    static constexpr Text EnableRainText{"Enable rain", "Включить дождь", "Habilitar lluvia"};
    static constexpr Text Continue{"Continue", "Продолжить", "Continuar"};
    static constexpr Text Quit{"Quit", "Выйти", "Salida"};
    // The range 3-5 is written out in each language, not filled in, so another range means editing
    // all three strings.
    static constexpr Text WatchAdButton{"Watch ad for 3-5 random human crews",
                                        "Смотреть рекламу(3-5 случайных людских отрядов)",
                                        "Ver anuncio de entre 3 y 5 equipos humanos aleatorios"};
    // What stands before and after the highest allowed speed.
    static constexpr Text TimeSpeedLevelsTitle[2]{
        {"Game speed button levels (", "Уровни кнопки изменения скорости игры (",
         "Niveles de botones de velocidad del juego ("},
        {"x max.)", " максимум)", "x máx.)"},
    };

    struct QuitWindowTexts {
        static constexpr Text TextQuitToMainMenu{"Do you want to go to the main menu?",
                                                 "Хотите выйти в главное меню?",
                                                 "Quieres ir al menú principal?"};
        // This question also names the price of leaving, defeat, which the main menu question does
        // not, so the two cannot be exchanged.
        static constexpr Text TextQuitToCampain{"Do you want to leave the battle? (Be defeated.)",
                                                "Хотите покинуть битву? (Потерпите поражение.)",
                                                "Quieres abandonar la batalla? (Ser derrotado.)"};
        static constexpr Text Yes{"yes", "да", "sí"};
        // English and Spanish share the word, but each language needs its own place, so it stands
        // twice.
        static constexpr Text No{"no", "нет", "no"};
    };

    struct AtrictionModeTexts {
        // Adjacent literals join into one string per language, and only the commas after the
        // closing bullets separate the languages: a lost comma would merge two of them. A sentence
        // broken across literals needs the space at the break, and line ends come only from the
        // written escapes. Each language has the same six bullets in the same order. They state
        // rules, such as the double value paid at the enemy zone, so a change to such a rule has
        // to be made in all three.
        static constexpr Text IntroMessage{
            "• The goal of the game is to prevent the enemy from reaching the edge of the map for as long as "
            "possible.\r\n"
            "• Your money is at the top left in yellow, the enemy's level at the top right in red. The higher "
            "the level, the more the enemy earns each second; how fast it rises depends on the difficulty.\r\n"
            "• When your troops reach the edge of the enemy zone, all units disappear and you receive double "
            "the value of each.\r\n"
            "• Destroying enemy units with supports earns extra coins.\r\n"
            "• The boost menu is in the pause window.\r\n"
            "• Have a nice game!",
            "• Цель игры — как можно дольше не давать врагу дойти до края карты.\r\n"
            "• Ваши деньги показаны жёлтым слева вверху, уровень врага — красным справа вверху. Чем выше "
            "уровень, тем больше враг получает в секунду; скорость роста зависит от сложности.\r\n"
            "• Когда ваши войска доходят до края вражеской зоны, все отряды исчезают, а вы получаете двойную "
            "стоимость каждого.\r\n"
            "• За врагов, уничтоженных поддержкой, начисляются монеты.\r\n"
            "• Меню улучшений находится в окне паузы.\r\n"
            "• Приятной игры!",
            "• El objetivo es impedir el mayor tiempo posible que el enemigo llegue al borde del mapa.\r\n"
            "• Tu dinero aparece arriba a la izquierda, en amarillo, y el nivel enemigo arriba a la derecha, "
            "en rojo. A más nivel, más gana el enemigo por segundo; lo rápido que sube depende de la "
            "dificultad.\r\n"
            "• Cuando tus tropas llegan al borde de la zona enemiga, todas las unidades desaparecen y recibes "
            "el doble del valor de cada una.\r\n"
            "• Destruir unidades enemigas con apoyos da monedas extra.\r\n"
            "• El menú de mejoras está en la ventana de pausa.\r\n"
            "• ¡Que disfrutes!"};
        // Promises coins where the outer WatchAdButton promises crews; the range 100 to 300 is
        // again spelled out in each language.
        static constexpr Text WatchAdButton{"Watch ads and get from 100 to 300 coins",
                                            "Смотреть рекламу и получить от 100 до 300 монет",
                                            "Mira anuncios y consigue de 100 a 300 monedas"};
        static constexpr Text OpenUpgradeMenuButton{"Upgrade menu", "Улучшения", "Mejoras"};

        struct UpgradeMenu {
            // The third text of this name, after the ones for crews and for coins. Inside a nested
            // struct the unqualified name means the innermost one, so qualify it to reach another.
            static constexpr Text WatchAdButton{"Watch ad for free unlock", "Бесплатно за рекламу",
                                                "Gratis con un anuncio"};
            // Ends in a colon and a space in each language, so an amount can follow directly: 50
            // gives "Price: 50".
            static constexpr Text Price{"Price: ", "Цена: ", "Precio: "};
            // A whole question, with both Spanish question marks; the openings below carry only
            // the first mark, since the step comes after them.
            static constexpr Text UpgradeQuestion{"Want to improve?", "Улучшить?", "¿Quieres mejorarlo?"};

            // The openings of the upgrade questions; the step of the upgrade follows each.
            struct Buttons {
                // Not a question like the texts below but a label, to be followed by the present
                // value instead of the step.
                static constexpr Text CurrentValue{"Current value: ", "Текущее значение: ", "Valor actual: "};

                // The names in this group end in To, but the texts say "by": what follows is the
                // difference, not the new value, so going from 10 to 8 needs 2. Reload time, time
                // between projectiles and cost go down, the others up. The verb already gives the
                // direction, so the step takes no minus sign.
                struct Support {
                    struct ReloadTime {
                        static constexpr Text DecreaseReloadTimeTo{"Decrease reload time by ",
                                                                   "Сократить перезарядку на ",
                                                                   "¿Reducir el tiempo de recarga en "};
                        // The only unit among the upgrade texts. It comes after the number, so it
                        // cannot be part of the opening.
                        static constexpr Text Seconds{"seconds.", " с", " s"};
                    };
                    struct DeltaTime {
                        static constexpr Text DecreaseDeltaTimeTo{"Decrease time between projectiles by ",
                                                                  "Сократить время между снарядами на ",
                                                                  "¿Reducir el tiempo entre proyectiles en "};
                    };
                    struct StrikesCount {
                        static constexpr Text IncreaseStrikesCountTo{"Increase the number of projectiles by ",
                                                                     "Увеличить число снарядов на ",
                                                                     "¿Aumentar el número de proyectiles en "};
                    };
                    struct Accuracy {
                        static constexpr Text IncreaseAccuracyTo{
                            "Increase accuracy by ", "Повысить точность на ", "¿Aumentar la precisión en "};
                    };
                    struct Damage {
                        static constexpr Text IncreaseDamageTo{"Increase damage by ", "Увеличить урон на ",
                                                               "¿Aumentar el daño en "};
                    };
                    struct Cost {
                        static constexpr Text DecreaseCostTo{"Decrease cost by ", "Снизить стоимость на ",
                                                             "¿Reducir el coste en "};
                    };
                };

                // The first two texts name no kind of crew; Assault and Officer each add one of
                // their own.
                struct Crew {
                    static constexpr Text IncreaseEnemyDetectionDistance{
                        "Increase enemy detection distance by ", "Увеличить дальность обнаружения врага на ",
                        "¿Aumentar el alcance de detección en "};
                    static constexpr Text IncreaseSpeed{"Increase speed by ", "Увеличить скорость на ",
                                                        "¿Aumentar la velocidad en "};

                    struct Assault {
                        static constexpr Text IncreaseGrenadeDamage{"Increase grenade damage by ",
                                                                    "Увеличить урон гранаты на ",
                                                                    "¿Aumentar el daño de la granada en "};
                    };
                    struct Officer {
                        static constexpr Text IncreaseCommandLevel{
                            "Increase officer's command level by ", "Повысить уровень командования офицера на ",
                            "¿Aumentar el nivel de mando del oficial en "};
                    };
                };

                struct Tank {
                    // The roof has its own text in IncreaseRoofArmor; this one speaks of armor in
                    // general.
                    static constexpr Text IncreaseArmorBy{"Increase armor by ", "Усилить броню на ",
                                                          "¿Aumentar el blindaje en "};
                    static constexpr Text IncreaseCannonAccuracy{"Increase cannon accuracy by ",
                                                                 "Повысить точность пушки на ",
                                                                 "¿Aumentar la precisión del cañón en "};
                    static constexpr Text IncreaseCannonDamage{"Increase cannon damage by ",
                                                               "Увеличить урон пушки на ",
                                                               "¿Aumentar el daño del cañón en "};
                    // The Russian and Spanish speak of the rate of fire, so a larger value means
                    // more shots in the same time, not a faster shell.
                    static constexpr Text IncreaseCannonShootSpeed{"Increase cannon shoot speed by ",
                                                                   "Повысить скорострельность пушки на ",
                                                                   "¿Aumentar la cadencia del cañón en "};
                    static constexpr Text IncreaseRoofArmor{"Increase roof armor by ",
                                                            "Усилить броню крыши на ",
                                                            "¿Aumentar el blindaje del techo en "};
                };

                struct Mines {
                    // Names the mines in the text itself, whereas Support::Damage speaks of damage
                    // alone, so neither can stand in for the other.
                    static constexpr Text IncreaseDamageBy{"Increase mines damage by ",
                                                           "Увеличить урон мин на ",
                                                           "¿Aumentar el daño de las minas en "};
                };
            };
        };
    };
};

}  // namespace parapet

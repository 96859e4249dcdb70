/*
 * Holds the fixed wording of the main menu, the new-game choices and the rules window as
 * compile-time constants, grouped by topic in nested structs. None of the structs needs an
 * instance: a page reads, say, MainMenuTexts::RulesTexts::BattleRules::Title() and gets the
 * wording for the current language index. The rules pages describe limits and effects in prose,
 * with the numbers typed into the strings, so they are not tied to any game constant and must be
 * edited by hand when such a value changes.
 */
#pragma once

#include "foundation/texts/text.hpp"

namespace parapet {

// The main menu's buttons and windows.
struct MainMenuTexts {
    // A complete message that needs nothing joined to it. The notice that the started campaign
    // will be deleted is part of it, so it has to survive any rewording in each language.
    static constexpr Text WindowAskPlayerAboutStartNewCampain{
        "You have a campaign started. Do you want to start a new one? (Started will be deleted).",
        "У вас уже есть начатая кампания. Начать новую? (Прежняя будет удалена.)",
        "Ya tienes una campaña en curso. ¿Quieres empezar otra? (La actual se borrará.)"};
    // Same form as the campaign question, but a separate entry because the noun stands inside the
    // sentence: campaign, кампания and campaña there, battle, битва and batalla here.
    static constexpr Text WindowAskPlayerAboutStartNewAttriction{
        "You have a battle started. Do you want to start a new one? (Started will be deleted).",
        "У вас уже есть начатая битва. Начать новую? (Прежняя будет удалена.)",
        "Ya tienes una batalla en curso. ¿Quieres empezar otra? (La actual se borrará.)"};
    static constexpr Text SingleGameButton{"Single game", "Своя битва", "Partida libre"};
    // BattleRules and CampainRules each have a Rules of their own, which hides this one inside
    // them. From outside, the qualified name decides whether this short caption or a page's body
    // is read.
    static constexpr Text Rules{"Rules", "Правила", "Reglas"};
    static constexpr Text CampainButton{"Campaign", "Кампания", "Campaña"};
    static constexpr Text Attriction{"Endless battle", "Бесконечный бой", "Batalla sin fin"};
    static constexpr Text MultiplayerButton{"Online", "По сети", "En línea"};
    static constexpr Text QuitButton{"Quit", "Выйти", "Salir"};
    // The Russian and Spanish forms are feminine, to agree with кампания and campaña, so they do
    // not fit beside a masculine noun such as бой.
    static constexpr Text NewCampainButton{"New", "Новая", "Nueva"};
    static constexpr Text LoadCampainButton{"Load", "Загрузить", "Cargar"};
    static constexpr Text Unlock{"Unlock", "Открыть", "Desbloquear"};
    static constexpr Text WatchAdButton{"Watch ads (support the developer)", "Смотреть рекламу (помочь автору)",
                                        "Ver anuncio (apoya al creador)"};
    static constexpr Text Saved{"Saved!", "Сохранено!", "¡Guardado!"};

    // The choices of a new campaign or battle.
    struct NewCampainMenuTexts {
        static constexpr Text WestFront{"West front", "Западный фронт", "Frente occidental"};
        static constexpr Text EastFront{"East front", "Восточный фронт", "Frente oriental"};
        static constexpr Text Easy{"Easy", "Легко", "Fácil"};
        static constexpr Text Medium{"Medium", "Средне", "Normal"};
        static constexpr Text Hard{"Hard", "Сложно", "Difícil"};
        static constexpr Text Tutorial{"Tutorial", "Обучение", "Tutorial"};
        // No space follows the colon, so a value joined to this caption needs its own separator.
        static constexpr Text Difficulty{"Difficulty:", "Сложность:", "Dificultad:"};
        static constexpr Text Start{"Start", "Начать", "Empezar"};
    };

    // The pages of the rules window.
    struct RulesTexts {
        struct BattleRules {
            static constexpr Text Title{"Battle rules", "Правила боя", "Reglas de batalla"};
            static constexpr Text Rules{
                "· The timer for technical defeat of the attackers is activated if there is not a single tank "
                "on the battlefield, or if all infantry units are in trenches.",
                "· Таймер технического поражения атакующих включается, когда на поле боя нет ни одного танка, "
                "а вся пехота сидит в окопах.",
                "· La cuenta atrás para la derrota técnica de los atacantes se activa cuando no hay ningún "
                "tanque en el campo de batalla y toda la infantería está en las trincheras."};
        };

        struct CampainRules {
            static constexpr Text Title{"Campaign rules", "Правила кампании", "Reglas de campaña"};
            static constexpr Text TitleBattleMode{"Battle mode", "Режим боя", "Modo de batalla"};
            static constexpr Text TitleCraftMode{"Squads creation mode", "Режим создания отрядов",
                                                 "Modo de reclutamiento"};
            // The maximum is the upper end of a scale with two decimals, not a number of trenches.
            static constexpr Text Trenches{"Trenches points (1.00 max.)", "Очки окопов (до 1.00)",
                                           "Puntos de trinchera (máx. 1.00)"};
            // There are two separate caps, 10 infantry and 1 tank, so a full set is 11 units, not
            // 10.
            static constexpr Text NumberOfCrews{"Number of squads(max summary 10 people and 1 tank).",
                                                "Число отрядов (всего до 10 пехотных и 1 танк).",
                                                "Número de escuadras (máx. 10 de infantería y 1 tanque)."};
            static constexpr Text Mines{"Mines(50 max.).", "Мины (до 50).", "Minas (máx. 50)."};
            // Repeats the caps of NumberOfCrews for squads still in production. A change of those
            // caps touches both entries, six strings in all.
            static constexpr Text NumberOfProducingCrews{
                "Number of producing crews to next round(max summary 10 people and 1 tank).",
                "Отряды, создаваемые к следующему ходу (всего до 10 пехотных и 1 танк).",
                "Escuadras en formación para el próximo turno (máx. 10 de infantería y 1 tanque)."};
            // Each language is one string: the compiler joins neighbouring literals and adds
            // nothing between them, so the \n that ends a piece is what puts the next rule on its
            // own line. The last rule has none, and needs one before another rule can follow it.
            // By this wording 510 regions are not yet enough in the West, since "more than 510"
            // begins at 511; in the East it begins at 1109.
            static constexpr Text Rules{
                "· You lose control of an encircled region unless it holds an officer squad.\n"
                "· Double-click an enemy region to reconnoitre it.\n"
                "· To win, capture more than 510 regions in the West or 1108 in the East.\n"
                "· A player can make at most 2 improvements per turn.",
                "· Окружённый регион без отряда офицеров теряет управление.\n"
                "· Дважды нажмите на вражеский регион, чтобы разведать его.\n"
                "· Для победы займите более 510 регионов на Западе или 1108 на Востоке.\n"
                "· За ход можно сделать не более 2 улучшений.",
                "· Pierdes el mando de una región cercada si no tiene oficiales.\n"
                "· Haz doble clic en una región enemiga para reconocerla.\n"
                "· Para ganar, ocupa más de 510 regiones en el Oeste o de 1108 en el Este.\n"
                "· Puedes hacer como máximo 2 mejoras por turno."};
        };

        // The items that can be held down, and what holding them tells.
        struct LabelsInfos {
            static constexpr Text OnEnableMessage{"Hold on an item of interest to view information.",
                                                  "Удерживайте нужный элемент, чтобы узнать о нём больше.",
                                                  "Mantén pulsado un elemento para ver su información."};
            // The three titles are plain headings. No entry records which heading an item belongs
            // to, so the grouping is left to the code that lays out the list.
            static constexpr Text TroopsTitle{"Troops", "Войска", "Tropas"};
            static constexpr Text SupportTitle{"Support", "Поддержка", "Apoyo"};
            static constexpr Text OtherTitle{"Other", "Прочее", "Otros"};
            // The 13 labels from here to Intellegence each have a description whose name ends in
            // Info. The pairing is by name only, and Riflemen goes with RiflemansInfo, so a
            // description's name can't always be formed by adding a suffix to its label.
            static constexpr Text Riflemen{"Riflemen", "Стрелки", "Fusileros"};
            static constexpr Text Assaults{"Assaults", "Штурмовики", "Asaltantes"};
            static constexpr Text Machinegunners{"Machinegunners", "Пулемётчики", "Ametralladores"};
            static constexpr Text Snipers{"Snipers", "Снайперы", "Francotiradores"};
            static constexpr Text Officers{"Officers", "Офицеры", "Oficiales"};
            static constexpr Text Tanks{"Tanks", "Танки", "Tanques"};
            static constexpr Text Mortar{"Mortar", "Миномёт", "Mortero"};
            static constexpr Text Artillery{"Artillery", "Артиллерия", "Artillería"};
            static constexpr Text Antitank{"Anti-tank", "ПТ-орудие", "Antitanque"};
            static constexpr Text Gas{"Gas", "Газ", "Gas"};
            static constexpr Text Mines{"Mines", "Мины", "Minas"};
            static constexpr Text Trenches{"Trenches", "Окопы", "Trincheras"};
            static constexpr Text Intellegence{"Intelligence", "Разведка", "Inteligencia"};
            // Average is the yardstick for the other infantry texts, which describe a squad by
            // what it does better. If riflemen gain a speciality, those texts may need another
            // look.
            static constexpr Text RiflemansInfo{
                "Riflemen are the most numerous infantry unit. They have average characteristics.",
                "Стрелки — самый многочисленный род пехоты. У них средние характеристики.",
                "Los fusileros son la infantería más numerosa. Sus características son medias."};
            // Gives grenades to the assaults, and TanksInfo holds the other half by calling tanks
            // vulnerable to them. Change one together with the other.
            static constexpr Text AssaultsInfo{
                "Assaults the most effective infantry in assault trenches and tanks. You have one grenade with "
                "you.",
                "Штурмовики лучше всех берут окопы и борются с танками. У каждого есть одна граната.",
                "Los asaltantes son la infantería más eficaz contra trincheras y tanques. Cada uno lleva una "
                "granada."};
            static constexpr Text MachinegunnersInfo{"Machinegunners are most effective in trenches.",
                                                     "Пулемётчики наиболее эффективны в окопах.",
                                                     "Los ametralladores rinden más en las trincheras."};
            static constexpr Text SnipersInfo{
                "Snipers are effective against infantry at long range.",
                "Снайперы эффективны против пехоты на дальней дистанции.",
                "Los francotiradores son eficaces contra la infantería a larga distancia."};
            // The bonus is counted for each officer and covers infantry only, so by this text
            // tanks gain nothing from it.
            static constexpr Text OfficersInfo{
                "Each officer on the battlefield improves the shooting accuracy of all friendly infantry units "
                "on the battlefield.",
                "Каждый офицер на поле боя повышает точность стрельбы всей своей пехоты.",
                "Cada oficial presente en el campo de batalla mejora la puntería de toda la infantería "
                "aliada."};
            // Armour protects from the front and against artillery, but little from below.
            // Grenades and mines are named as the answer to that weak side, which agrees with the
            // "very effective" of MinesInfo.
            static constexpr Text TanksInfo{
                "Tanks have frontal and anti-artillery armor. Tanks are vulnerable to grenades and mines, as "
                "they do not have powerful armor from below.",
                "У танков есть лобовая и противоснарядная броня. Снизу они защищены слабо, поэтому уязвимы для "
                "гранат и мин.",
                "Los tanques tienen blindaje frontal y contra artillería. Son vulnerables a granadas y minas, "
                "pues apenas van protegidos por debajo."};
            static constexpr Text MortarInfo{"Mortar is effective against the accumulation of infantry.",
                                             "Миномёт эффективен против скоплений пехоты.",
                                             "El mortero es eficaz contra las concentraciones de infantería."};
            // The larger area and greater damage are comparisons that name no rival. The mortar,
            // described just above as good against the same target, is the natural one, so the two
            // texts are best kept in step.
            static constexpr Text ArtilleryInfo{
                "Artillery is effective against crowds of infantry, has a larger explosion area and more "
                "damage against tanks.",
                "Артиллерия эффективна против скоплений пехоты; у неё больше радиус взрыва и урон по танкам.",
                "La artillería es eficaz contra grupos de infantería; su explosión abarca más y daña más a los "
                "tanques."};
            static constexpr Text AntitankInfo{"Anti-tank artillery is effective against tanks.",
                                               "Противотанковая артиллерия эффективна против танков.",
                                               "La artillería antitanque es eficaz contra los tanques."};
            static constexpr Text GasInfo{"The gas is effective against infantry. Not effective against tanks.",
                                          "Газ эффективен против пехоты, но бесполезен против танков.",
                                          "El gas es eficaz contra la infantería, pero no contra los tanques."};
            static constexpr Text MinesInfo{
                "Mines are effective against infantry and very effective against tanks.",
                "Мины эффективны против пехоты и особенно против танков.",
                "Las minas son eficaces contra la infantería y muy eficaces contra los tanques."};
            // Covers two effects: protection for infantry in general, and better accuracy for
            // machine gunners alone. MachinegunnersInfo depends on the second when it says they
            // are most effective in trenches.
            static constexpr Text TrenchesInfo{
                "Trenches increase the protection of infantry from bullets and tank shots. Gives a bonus to "
                "the accuracy of fire for machine gunners.",
                "Окопы защищают пехоту от пуль и танковых снарядов, а пулемётчикам повышают точность огня.",
                "Las trincheras protegen a la infantería de las balas y los disparos de tanque, y mejoran la "
                "puntería de los ametralladores."};
            // Repeats the double-click instruction from CampainRules::Rules, so a different
            // gesture has to be changed in both texts.
            static constexpr Text IntellegenceInfo{
                "Intelligence is used in the campaign. To view data on enemy troops, you need to double-click "
                "on the selected region.",
                "Разведка нужна в кампании. Чтобы узнать о войсках противника, дважды нажмите на его регион.",
                "La inteligencia se usa en la campaña. Para ver las tropas enemigas, haz doble clic en su "
                "región."};
        };
    };
};

}  // namespace parapet

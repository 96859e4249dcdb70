/*
 * Supplies the wording of the campaign and battle tutorials as compile-time constants, one nested
 * struct for each. An entry gives the same prompt in English, Russian and Spanish, always in that
 * order, because the strings are told apart by position alone. Literals that sit side by side are
 * joined with nothing between them, so a sentence broken over several lines has to carry its own
 * space at the break. Limits, percentages and screen positions are plain prose here, so a change
 * to a rule or to the layout has to be carried into the three languages by hand.
 */
#pragma once

#include "foundation/texts/text.hpp"

namespace parapet {

// The prompts of the two tutorials, one for each step.
struct TutorialTexts {
    // Covers the map of regions: camera, trench points, moving and attacking, scouting,
    // recruiting, upgrades, purchases and the end of the campaign. Static constexpr members are
    // implicitly inline, so several sources can include the header without clashing definitions.
    struct Campain {
        // Game::MoveCamera holds the same three strings as a separate constant, so a change of
        // wording here has to be repeated there to keep the two tutorials alike.
        static constexpr Text MoveCameraMessage{"Touch and move your finger to move the camera",
                                                "Коснитесь экрана и ведите пальцем, чтобы сдвинуть камеру",
                                                "Toca y desliza el dedo para mover la cámara"};
        // The languages are worded freely, not word for word: the Russian and Spanish also speak
        // of the mouse wheel. Check each string by itself when the zoom controls change.
        static constexpr Text ResizeCameraMessage{
            "Tap and move with two fingers to zoom the camera",
            "Сведите или разведите два пальца (или покрутите колесо мыши), чтобы изменить масштаб",
            "Pellizca con dos dedos (o gira la rueda del ratón) para acercar o alejar la cámara"};
        // Names no side and no purpose, only the highlight, so the prompt makes sense only while a
        // region is actually marked on the map.
        static constexpr Text TapHighlightRegion{"Click on the highlighted region",
                                                 "Нажмите на выделенный регион", "Pulsa la región resaltada"};
        // Explains and instructs in one prompt: first what the left panel shows, then which button
        // to press. The limit of 50 mines is written out once in each language, so a new limit
        // means three edits.
        static constexpr Text AfterTapToRegionInfoAboutRegion{
            "The panel on the left displays the number of mines (maximum 50 in one region) and the defense "
            "points used in trench defense.Click on the '+' button on the left panel to add trench points to "
            "the selected region.",
            "На панели слева показаны мины (до 50 в одном регионе) и очки окопов, нужные для обороны. Нажмите "
            "«+» на этой панели, чтобы добавить выбранному региону очки окопов.",
            "El panel izquierdo muestra las minas (máximo 50 por región) y los puntos de trinchera para la "
            "defensa. Pulsa «+» en ese panel para añadir puntos de trinchera a la región elegida."};
        // Continues from the '+' button of the previous prompt: that button adds trench points,
        // and the slider named here sets them.
        static constexpr Text AddTrenchesPointsText{
            "Move slider for add trenches points to region",
            "Сдвиньте ползунок, чтобы добавить региону очки окопов",
            "Mueve el deslizador para añadir puntos de trinchera a la región"};
        // PressOk and PressApply are kept apart because they name different buttons. Each
        // translation quotes the caption that the player has to find, so it must stay equal to the
        // caption on the button in that language.
        static constexpr Text PressOk{"Press OK", "Нажмите «ОК»", "Pulsa «OK»"};
        static constexpr Text PressApply{"Press Apply", "Нажмите «Принять»", "Pulsa «Aplicar»"};
        // The limits of 10 infantry units and 1 tank are spelled out in each language. The figure
        // of 10 comes back in CraftMoveSliderInfo, so a new infantry limit touches both prompts,
        // six strings in all.
        static constexpr Text InfoCrewsDataRegion{
            "The panel on the right displays the number of troops in the selected region.  A region can have a "
            "maximum of 10 infantry units and 1 tank.",
            "На панели справа показаны войска выбранного региона. В регионе может быть до 10 отрядов пехоты и "
            "1 танк. ",
            "El panel derecho muestra las tropas de la región elegida. Una región admite hasta 10 escuadras de "
            "infantería y 1 tanque. "};
        // Says "any available slider" because the choice of troops is left to the player; the step
        // should not depend on one particular unit type being moved.
        static constexpr Text MoveTransitCrewsSlider{
            "Move any available slider to change the number of units to move",
            "Сдвиньте любой доступный ползунок, чтобы выбрать, сколько отрядов перебросить",
            "Mueve cualquier deslizador disponible para elegir cuántas unidades trasladar"};
        // Differs from MoveTransitCrewsSlider only in what the units are chosen for, an attack
        // instead of a transfer. Keep the two in step when the slider's wording changes.
        static constexpr Text MoveTransitCrewsSliderForAttack{
            "Move any available slider to change the number of attacking units",
            "Сдвиньте любой доступный ползунок, чтобы выбрать, сколько отрядов пойдёт в атаку",
            "Mueve cualquier deslizador disponible para elegir cuántas unidades atacan"};
        // Asks for a double press, whereas TapHighlightRegion asks for a single one. The gesture
        // is the whole point of this prompt, so the translations have to keep the "twice".
        static constexpr Text TapEnemyRegionForIntellegence{
            "Double-click on a highlighted region to get its data (reconnaissance)",
            "Дважды нажмите на выделенный регион, чтобы разведать его",
            "Pulsa dos veces la región resaltada para obtener sus datos (reconocimiento)"};
        // Gives both the highlight and the corner of the screen, so moving the button away from
        // the bottom left makes the text wrong in three languages.
        static constexpr Text TapChangeModeButton{
            "Click on the highlighted button at the bottom left to go to the units crafting mode",
            "Нажмите выделенную кнопку слева внизу, чтобы перейти в режим создания отрядов",
            "Pulsa el botón resaltado, abajo a la izquierda, para pasar al modo de reclutamiento"};
        // This '+' is the green one on the right panel and opens the crafting window. The '+' in
        // AfterTapToRegionInfoAboutRegion is on the left panel and adds trench points, so the side
        // and the colour must stay in the text to tell them apart.
        static constexpr Text PressButtonAddNewCraftsToRegion{
            "Click the green '+' button on the highlighted panel on the right to open the crafting window",
            "Нажмите зелёный «+» на выделенной панели справа, чтобы открыть окно создания отрядов",
            "Pulsa el «+» verde del panel resaltado de la derecha para abrir la ventana de reclutamiento"};
        // Gives the reason before the action: a region needs a production centre before it can
        // make new units. The choice of unit is left open, so any 'Build' button answers the
        // prompt as worded.
        static constexpr Text PressAnyBuildButton{
            "To place a production center for new units in a region, you need to build it by clicking the "
            "'Build' button for the unit of interest",
            "Чтобы создавать в регионе новые отряды, нужен центр подготовки: нажмите «Построить» у нужного "
            "рода войск",
            "Para reclutar unidades en una región hace falta un centro: pulsa «Construir» junto a la unidad "
            "que te interese"};
        // The short form of PressAnyBuildButton, quoting the same caption in each language; rename
        // the button and both prompts have to follow.
        static constexpr Text PressBuild{"Press 'Build'", "Нажмите «Построить»", "Pulsa «Construir»"};
        // Tells the player two things that the slider alone does not show: the units appear only
        // after the turn ends, and a region that reaches 10 infantry units cannot produce more. It
        // counts infantry only, in line with the separate tank limit in InfoCrewsDataRegion.
        static constexpr Text CraftMoveSliderInfo{
            "Drag the slider to change the number of units produced after a turn ends. If on the next turn "
            "there are a total of 10 infantry units in a region, the production of new units in this region "
            "will not be available that turn.",
            "Сдвиньте ползунок, чтобы выбрать, сколько отрядов появится после конца хода. Если к следующему "
            "ходу в регионе наберётся 10 отрядов пехоты, создать в нём новые в этот ход нельзя.",
            "Arrastra el deslizador para elegir cuántas unidades se crearán al acabar el turno. Si la región "
            "va a tener 10 escuadras de infantería en el próximo turno, no podrá crear más en este."};
        // The first of three prompts that belong together by their wording: open the menu, unlock
        // intelligence, close the menu. The middle one makes sense only while the menu is open.
        static constexpr Text OpenUpgradeMenu{"Open the upgrade menu", "Откройте меню улучшений",
                                              "Abre el menú de mejoras"};
        static constexpr Text UnlockIntellegence{
            "Click on the highlighted hexagon to unlock intelligence",
            "Нажмите на выделенный шестиугольник, чтобы открыть разведку",
            "Pulsa el hexágono resaltado para desbloquear la inteligencia"};
        static constexpr Text CloseUpgradeMenu{"Close the upgrade menu", "Закройте меню улучшений",
                                               "Cierra el menú de mejoras"};
        // Purely explanatory, so it ends by asking for a touch; without that last sentence the
        // player would have no sign of how to go on. It also describes how the figures are laid
        // out, stock above in black and increase below, which ties it to the panel's design.
        static constexpr Text TopPanelInfo{
            "The panel at the top contains information about the player’s military resources (their current "
            "quantity is shown in black at the top, the increase after the end of the move is at the bottom). "
            "Touch to continue",
            "На верхней панели показаны ваши военные ресурсы: сверху чёрным — текущий запас, снизу — прибавка "
            "после конца хода. Коснитесь экрана, чтобы продолжить",
            "El panel superior muestra tus recursos militares: arriba, en negro, la cantidad actual; abajo, lo "
            "que llegará al acabar el turno. Toca para continuar"};
        // Points at a button on the left of the top panel, the same panel that TopPanelInfo
        // explains.
        static constexpr Text OpenTopPanel{
            "To open the window for purchasing military resources, click on the highlighted button on the left "
            "on the top panel",
            "Чтобы открыть окно закупки ресурсов, нажмите выделенную кнопку слева на верхней панели",
            "Para abrir la ventana de compra de recursos, pulsa el botón resaltado a la izquierda del panel "
            "superior"};
        // Says that the points are bought for the next round, so the player does not expect the
        // current stock to rise at once.
        static constexpr Text MoveSliderForPurchaseIntellegence{
            "Move the slider to change the number of intelligence points purchased for the next round",
            "Сдвиньте ползунок, чтобы выбрать, сколько очков разведки купить к следующему ходу",
            "Mueve el deslizador para elegir cuántos puntos de inteligencia comprar para el próximo turno"};
        static constexpr Text PressPauseButton{
            "To open the pause menu, click on the pause button at the top left",
            "Чтобы открыть меню паузы, нажмите кнопку паузы слева вверху",
            "Para abrir el menú de pausa, pulsa el botón de pausa, arriba a la izquierda"};
        // States the winning condition of 70% of all regions, which holds for either side, and
        // points at the counter where progress towards it can be read. The percentage stands in
        // each of the three strings.
        static constexpr Text InfoAboutRegionsCounter{
            "The game ends when any opponent takes control of 70% of all regions.Each side's current number of "
            "regions is displayed in the highlighted area",
            "Игра заканчивается, когда одна из сторон займёт 70% всех регионов. Число регионов каждой стороны "
            "показано в выделенной области",
            "La partida termina cuando un bando controla el 70% de las regiones. La zona resaltada muestra "
            "cuántas tiene cada bando"};
        // Announces that the next touch leaves for the main menu, so the step that shows it has to
        // end that way.
        static constexpr Text Over{"Tutorial over, touch to quit to main menu.",
                                   "Обучение окончено. Коснитесь экрана, чтобы выйти в главное меню.",
                                   "Fin del tutorial. Toca para volver al menú principal."};

        // The window that offers either tutorial: YouArePlayingFor, the player's side, then Text.
        struct IntroWindow {
            // The type is written parapet::Text in this struct because this member is itself
            // called Text. From here on the bare name would find the member, not the type, and the
            // declarations below would not compile.
            static constexpr parapet::Text Text{"Begin tutorial?", "Начать обучение?", "¿Empezar el tutorial?"};
            // An unfinished sentence whose trailing space joins it to the side's name. In English
            // the parts give "You are playing for Germany(grey on the right). Begin tutorial?".
            static constexpr parapet::Text YouArePlayingFor{"You are playing for ", "Вы играете за ",
                                                            "Juegas con "};
            // Written to continue YouArePlayingFor, so the Russian name is in the accusative case
            // that the phrase calls for. It also closes the sentence and ends in a space, ready
            // for the question.
            static constexpr parapet::Text Germany{"Germany(grey on the right). ", "Германию (серые, справа). ",
                                                   "Alemania (en gris, a la derecha). "};
            // Starts with a small letter in Russian and Spanish because it falls in the middle of
            // a sentence. It cannot be reused as a heading without rewording.
            static constexpr parapet::Text TheTripleEntente{
                "Anglo-French alliance(Green on the left). ", "англо-французский союз (зелёные, слева). ",
                "la alianza anglo-francesa (en verde, a la izquierda). "};
            // The eastern map has the sides the other way round.
            static constexpr parapet::Text GermanyInTheEast{"Germany (grey on the left). ",
                                                            "Германию (серые, слева). ",
                                                            "Alemania (en gris, a la izquierda). "};
            // Names Russia alone, not an alliance. The colours match the western map, green here
            // and grey for Germany; only left and right are exchanged.
            static constexpr parapet::Text TheTripleEntenteInTheEast{"Russia (green on the right). ",
                                                                     "Россию (зелёные, справа). ",
                                                                     "Rusia (en verde, a la derecha). "};
            static constexpr parapet::Text Begin{"Begin", "Начать", "Empezar"};
            static constexpr parapet::Text Skip{"Skip", "Пропустить", "Omitir"};
        };
    };

    // Covers a single battle: calling units, game speed, trenches, mortar fire and the ways a
    // battle ends. It shares no constants with Campain, even where the wording is the same.
    struct Game {
        static constexpr Text MoveCamera{"Touch and move your finger to move the camera",
                                         "Коснитесь экрана и ведите пальцем, чтобы сдвинуть камеру",
                                         "Toca y desliza el dedo para mover la cámara"};
        // Finds the button by its place, leftmost on the bottom panel, so reordering that panel
        // affects the text.
        static constexpr Text CallCrew{
            "On the bottom control panel, click on the squad call button. (Leftmost)",
            "Нажмите кнопку вызова отряда на нижней панели (крайнюю слева).",
            "En el panel inferior, pulsa el botón para llamar a una escuadra (el primero por la izquierda)."};
        static constexpr Text ChangeGameSpeed{
            "You can change the game speed. Click on the button at the top right to change the game speed.",
            "Скорость игры можно менять. Нажмите для этого кнопку справа вверху.",
            "Puedes cambiar la velocidad del juego. Para ello, pulsa el botón de arriba a la derecha."};
        // Gives no number of presses, because the speed levels can be edited in the pause window.
        // The goal is put as a return to the initial speed, which holds for any set of levels.
        static constexpr Text TapTillReturnToStartValue{
            "The game speed button has several levels. You can edit them in the pause window. Now press the "
            "button until the game returns to its initial speed.",
            "У кнопки скорости несколько уровней. Настроить их можно в окне паузы. Теперь нажимайте кнопку, "
            "пока скорость не станет прежней.",
            "El botón de velocidad tiene varios niveles. Puedes editarlos en la ventana de pausa. Ahora "
            "púlsalo hasta volver a la velocidad inicial."};
        // Asks for nothing; it fills the time while units walk, and the wait ends by their arrival
        // and not by a touch.
        static constexpr Text WaitingCrewGetTrench{"We are waiting for the units to reach the trench...",
                                                   "Ждём, пока отряд доберётся до окопа...",
                                                   "Esperamos a que las unidades lleguen a la trinchera..."};
        static constexpr Text TapTrenchButton{
            "Click the button that appears on the trench to open the trench management menu.",
            "Нажмите кнопку, появившуюся на окопе, чтобы открыть меню окопа.",
            "Pulsa el botón que aparece sobre la trinchera para abrir su menú."};
        // Only explains the two groups of buttons and their sides. The request to press one is
        // worded separately, in TapToSendCrewButton.
        static constexpr Text InfoAboutTrenchesButtons_TapToSendCrewFromTrench{
            "The buttons on the right control sending units out of the trench, the button on the left with the "
            "lock icon closes the trench for new units.",
            "Кнопки справа выводят отряды из окопа, а кнопка с замком слева закрывает окоп для новых отрядов.",
            "Los botones de la derecha sacan a las unidades de la trinchera; el del candado, a la izquierda, "
            "la cierra a nuevas unidades."};
        static constexpr Text TapMortarButton{
            "Click on the mortar call button (bottom right in the green frame).",
            "Нажмите кнопку вызова миномёта (справа внизу, в зелёной рамке).",
            "Pulsa el botón del mortero (abajo a la derecha, con marco verde)."};
        // Combines holding and moving in one gesture, so a single tap on the zone does not do what
        // the text asks.
        static constexpr Text DragSupportArea{
            "Hold and move the firing zone towards enemy units.",
            "Удерживая зону обстрела, наведите её на вражеские отряды.",
            "Mantén pulsada la zona de tiro y llévala hacia las unidades enemigas."};
        // Describes the ending for a stalled battle: nobody moves for 30 seconds and the defenders
        // win. The figure stands twice in the English string and once in each translation, so a
        // new duration needs four edits.
        static constexpr Text InfoAboutDrawTimer{
            "When no moving units are left on the battlefield, a 30-second timer starts. If no unit is moving "
            "by the end of those 30 seconds, the defending side wins and the battle ends. Tap the screen to "
            "continue.",
            "Когда на поле боя не остаётся движущихся отрядов, включается таймер на 30 секунд. Если за это "
            "время никто не двинется, бой закончится победой обороняющихся. Коснитесь экрана, чтобы "
            "продолжить.",
            "Cuando no quedan unidades en movimiento, empieza una cuenta atrás de 30 segundos. Si al terminar "
            "nadie se mueve, la batalla acaba y ganan los defensores. Toca la pantalla para continuar."};
        // The counterpart of TapTrenchButton for a captured trench; the text must keep saying that
        // it is the new one, since more than one trench may show a button by then.
        static constexpr Text PressTrenchButtonForOpenMenuAgain{
            "Click on the new conquered trench button to open the trench menu.",
            "Нажмите кнопку только что захваченного окопа, чтобы открыть его меню.",
            "Pulsa el botón de la trinchera recién tomada para abrir su menú."};
        static constexpr Text TapToSendCrewButton{"Click on the squad button to attack.",
                                                  "Нажмите кнопку отряда, чтобы пойти в атаку.",
                                                  "Pulsa el botón de la escuadra para atacar."};
        // Describes the other ending, a breakthrough: one unit at the far edge is enough. Compare
        // InfoAboutDrawTimer, where the battle ends because nobody moves.
        static constexpr Text WaitForUnitsGetVictoryPoints{
            "When any unit reaches the edge of the enemy side, the battle ends.",
            "Бой закончится, когда любой отряд дойдёт до края вражеской стороны.",
            "La batalla termina cuando una unidad alcanza el extremo del lado enemigo."};
    };
};

}  // namespace parapet

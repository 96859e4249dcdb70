/*
 * Supplies the captions, questions and titles of the campaign windows, each as one compile-time
 * object with its English, Russian and Spanish wordings in that order. A screen calls an entry, as
 * in CampainUITexts::Yes(), and gets a new string in the language selected at that moment, so a
 * string fetched earlier keeps its old language. The entries hold no state of their own; the one
 * shared input is Language::SelectedLanguageIndex.
 */
#pragma once

#include "foundation/texts/text.hpp"

namespace parapet {

// The campaign's windows. Yes, No, Apply and Abort serve the other screens' questions too.
struct CampainUITexts {
    static constexpr Text NeedBuy{"Need to purchase", "Нужно приобрести", "Necesidad de comprar"};
    static constexpr Text BuildButton{"Build", "Построить", "Construir"};
    static constexpr Text OkButton{"OK", "ОК", "OK"};
    static constexpr Text CancelButton{"CANCEL", "ОТМЕНА", "CANCELAR"};
    // The amount is part of all three wordings, so a different reward means editing each of them.
    static constexpr Text WatchAdButton{"Watch add for +1000$", "Смотреть рекламу (+1000$)",
                                        "Ver agregar por +1000$"};
    static constexpr Text NeedUpgrade{"Need upgrade", "Нужно улучшение", "Necesita mejorar"};
    static constexpr Text Yes{"Yes", "Да", "Sí"};
    static constexpr Text No{"No", "Нет", "No"};
    static constexpr Text Apply{"Apply", "Принять", "Aplicar"};
    static constexpr Text Abort{"Abort", "Отменить", "Abortar"};
    static constexpr Text EndTurnQuestion{"End turn?", "Завершить ход?", "¿Terminar el turno?"};
    static constexpr Text WatchAdForFreeUnlock{"Watch ad for free unlock", "Бесплатно за рекламу",
                                               "Gratis con un anuncio"};

    static constexpr Text TransferTitle{"Transfer", "Переброска", "Traslado"};
    static constexpr Text AttackTitle{"Attack", "Атака", "Ataque"};
    static constexpr Text DefencesTitle{"Defences", "Укрепления", "Defensas"};
    static constexpr Text CraftTitle{"New squads", "Новые отряды", "Nuevas escuadras"};
    // Ends in a colon and a space, so a region's name can be joined straight on.
    static constexpr Text InRegion{"in the region: ", "в регионе: ", "en la región: "};
    static constexpr Text PurchaseTitle{"Supplies", "Снабжение", "Suministros"};
    static constexpr Text Marks{"Marks", "Метки", "Marcas"};
    static constexpr Text PlanTurn{"Plan my turn", "Спланировать ход", "Planear mi turno"};

    // MonthsList counts from zero, starting in August: calendar month m, from 1 to 12, sits at (m
    // + 4) % 12, so August is 0, January 5 and July 11.
    struct CampainPauseMenu {
        static constexpr Text Rules{"Rules", "Правила", "Reglas"};
        static constexpr Text Continue{"Continue", "Продолжить", "Continuar"};
        static constexpr Text Quit{"Quit", "Выйти", "Salir"};
        // The war begins in August, and so does this list.
        static constexpr Text MonthsList[12]{
            {"August", "Август", "Agosto"},
            {"September", "Сентябрь", "Septiembre"},
            {"October", "Октябрь", "Octubre"},
            {"November", "Ноябрь", "Noviembre"},
            {"December", "Декабрь", "Diciembre"},
            {"January", "Январь", "Enero"},
            {"February", "Февраль", "Febrero"},
            {"March", "Март", "Marzo"},
            {"April", "Апрель", "Abril"},
            {"May", "Май", "Mayo"},
            {"June", "Июнь", "Junio"},
            {"July", "Июль", "Julio"},
        };
    };
};

}  // namespace parapet

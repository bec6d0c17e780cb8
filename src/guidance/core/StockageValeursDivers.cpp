/*
 * Builds the field description of the stored record on the first call and shares it afterwards.
 */
#include "StockageValeursDivers.h"

const DescriptionType& StockageValeursDivers::DescriptionChamps()
{
    static const DescriptionType d = DescriptionType::De<StockageValeursDivers>("StockageValeursDivers", {
        ChampStocke("decalageLigne", &StockageValeursDivers::decalageLigne),
    });
    return d;
}

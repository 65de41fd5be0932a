#include "grid/varsheet/VarSheetTypes.h"

void SuchDef::Clear()
{
    lCol = 0;
    lKind = 0;
    lOp = 0;
    lValue = 0;
    dValue = 0.0;
    strText.Empty();
    date = 0;
    lMark = 0;
}

void CVSSSuchen::Clear()
{
    such[0].Clear();
    such[1].Clear();
    lLink = 0;
    lDirection = 0;
}

CCritDef::CCritDef()
    : lCol(0), lKind(0), lOp(0), lValue(0), dValue(0.0), lReserved(0), lLink(1)
{
    date = CDate::AktDatum();
}

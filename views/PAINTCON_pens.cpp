/*
 * Creates the four global pens, whose handles are null before CreatePens and again after
 * DestroyPens.
 */
#include "views/PAINTCON_pens.h"

#include <initializer_list>

HPEN SolidPen = nullptr;
HPEN DottedPen = nullptr;
HPEN BluePen = nullptr;
HPEN RedPen = nullptr;

void CreatePens() {
    // Width 0 stays one pixel wide under any mapping mode.
    SolidPen = CreatePen(PS_SOLID, 0, RGB(0, 0, 0));
    DottedPen = CreatePen(PS_DOT, 0, RGB(0, 0, 0));
    BluePen = CreatePen(PS_SOLID, 1, RGB(0, 0, 255));
    RedPen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
}

void DestroyPens() {
    for (HPEN* pen : {&SolidPen, &DottedPen, &BluePen, &RedPen}) {
        DeleteObject(*pen);
        *pen = nullptr;
    }
}

#pragma once
// Where the pages of a report go: a printer's document, or pages recorded elsewhere.
#include <windows.h>

class CZvkDruckSeiten {
public:
    virtual ~CZvkDruckSeiten() {}
    // The device context of a new page; NULL when the page cannot be started.
    virtual HDC BeginneSeite() = 0;
    // Ends the page begun last; false when that failed.
    virtual bool BeendeSeite() = 0;
};

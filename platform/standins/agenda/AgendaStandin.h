#pragma once
// What the tests reach of the agenda stand-in besides the agenda interface: its events'
// dispatch interface and an interface of its own to give an item its flags.
#include <ole2.h>

// {5E0B7A1C-3D2F-4B69-9E47-0C8A1D6F2B35}: the dispatch interface of the two events.
const IID DIID_AgendaStandinEvents = {0x5e0b7a1c, 0x3d2f, 0x4b69, {0x9e, 0x47, 0x0c, 0x8a, 0x1d, 0x6f, 0x2b, 0x35}};
// {8F4C2D61-7A3B-4E1D-B5C9-2E6F0A9D4C17}
const IID IID_IAgendaStandin = {0x8f4c2d61, 0x7a3b, 0x4e1d, {0xb5, 0xc9, 0x2e, 0x6f, 0x0a, 0x9d, 0x4c, 0x17}};

struct IAgendaStandin : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetItemFlags(long index, long flags) = 0;
};

// Height of one item row in the control's window, in pixels (clicks hit row index * height).
#define AGENDA_STANDIN_ROW_HEIGHT 20

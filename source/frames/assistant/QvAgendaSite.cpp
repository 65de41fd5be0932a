// Events of the agenda control to the assistant sheet.
#include "QvAgendaSite.h"
#include "QvAgenda.h"

namespace {

// Arguments arrive in reverse order.
const VARIANT* Argument(DISPPARAMS* params, UINT position)
{
    // A missing parameter block or a position at or past cArgs gives NULL, so no read goes outside
    // rgvarg.
    if (params == NULL || position >= params->cArgs)
        return NULL;
    // Position counts in declared order: with cArgs 2, position 0 maps to rgvarg[1] and position 1
    // to rgvarg[0].
    return &params->rgvarg[params->cArgs - 1 - position];
}

bool LongArgument(DISPPARAMS* params, UINT position, long& value)
{
    const VARIANT* arg = Argument(params, position);
    VARIANT copy;
    ::VariantInit(&copy);
    // VariantChangeType coerces any convertible type to VT_I4, so a short index works too; on
    // failure value is left untouched and false is returned.
    if (arg == NULL || FAILED(::VariantChangeType(&copy, const_cast<VARIANT*>(arg), 0, VT_I4)))
        return false;
    value = copy.lVal;
    return true;
}

} // namespace

HRESULT CQvAgendaSite::OnEvent(DISPID dispid, DISPPARAMS* pParams)
{
    long index = 0;
    // Both handled events carry the item index first; without a sheet set through SetSheet or a
    // convertible index the event is dropped, still answering S_OK.
    if (m_hWndSheet == NULL || !LongArgument(pParams, 0, index))
        return S_OK;
    if (dispid == QVAGENDA_EVENT_ITEMCLICKED) {
        ::SendMessageA(m_hWndSheet, UWM_AGENDA_ITEM_CLICKED, (WPARAM)index, 0);
    } else if (dispid == QVAGENDA_EVENT_CANCHANGE) {
        const VARIANT* allow = Argument(pParams, 1);
        // The veto must be a by-reference short so the sheet writes it straight into the control's
        // variable; SendMessage returns only after the sheet's handler has set it.
        if (allow != NULL && allow->vt == (VT_I2 | VT_BYREF) && allow->piVal != NULL)
            ::SendMessageA(m_hWndSheet, UWM_AGENDA_CAN_CHANGE, (WPARAM)index, (LPARAM)allow->piVal);
    }
    return S_OK;
}

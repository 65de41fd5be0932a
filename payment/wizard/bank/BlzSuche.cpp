#include "BlzSuche.h"
#include "engine/online/OnlineComponents.h"

#include <oleauto.h>

CBlzSuche::CBlzSuche() : m_pSuche(NULL)
{
}

CBlzSuche::~CBlzSuche()
{
    Loese();
}

bool CBlzSuche::Binde(CWnd* dialog, UINT id, UINT blzEdit, UINT bankEdit)
{
    Loese();
    CWnd* platzhalter = dialog != NULL ? dialog->GetDlgItem(id) : NULL;
    if (platzhalter == NULL)
        return false;
    CRect rect;
    platzhalter->GetWindowRect(&rect);
    dialog->ScreenToClient(&rect);
    platzhalter->DestroyWindow();
    if (!m_site.CreateControl(CLSID_QorBlzLookup, "", WS_CHILD | WS_VISIBLE, rect, dialog, id))
        return false;
    IUnknown* control = m_site.GetControlUnknown();
    if (control == NULL || FAILED(control->QueryInterface(DIID_QorBlzLookup, (void**)&m_pSuche))) {
        m_pSuche = NULL;
        m_site.DestroyControl();
        return false;
    }
    SetzeEigenschaft(QORBLZ_DISPID_BLZ_EDIT, (long)blzEdit);
    SetzeEigenschaft(QORBLZ_DISPID_BANK_EDIT, (long)bankEdit);
    return true;
}

void CBlzSuche::Loese()
{
    if (m_pSuche != NULL)
        m_pSuche->Release();
    m_pSuche = NULL;
    m_site.DestroyControl();
}

void CBlzSuche::SetzeEigenschaft(DISPID id, long wert)
{
    VARIANT argument;
    VariantInit(&argument);
    argument.vt = VT_I4;
    argument.lVal = wert;
    DISPID benannt = DISPID_PROPERTYPUT;
    DISPPARAMS parameter = {&argument, &benannt, 1, 1};
    m_pSuche->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT, &parameter, NULL, NULL, NULL);
}

bool CBlzSuche::Rufe(DISPID id, VARIANT& argument, VARIANT& antwort)
{
    if (m_pSuche == NULL)
        return false;
    DISPPARAMS parameter = {&argument, NULL, 1, 0};
    return SUCCEEDED(m_pSuche->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &parameter, &antwort, NULL,
                                      NULL));
}

CString CBlzSuche::BankName(long blz)
{
    VARIANT argument, antwort;
    VariantInit(&argument);
    VariantInit(&antwort);
    argument.vt = VT_I4;
    argument.lVal = blz;
    CString name;
    if (Rufe(QORBLZ_DISPID_BANK_NAME, argument, antwort) && antwort.vt == VT_BSTR && antwort.bstrVal != NULL) {
        int laenge = SysStringLen(antwort.bstrVal);
        int groesse = WideCharToMultiByte(CP_ACP, 0, antwort.bstrVal, laenge, NULL, 0, NULL, NULL);
        if (groesse > 0) {
            char* puffer = name.GetBuffer(groesse);
            WideCharToMultiByte(CP_ACP, 0, antwort.bstrVal, laenge, puffer, groesse, NULL, NULL);
            name.ReleaseBuffer(groesse);
        }
    }
    VariantClear(&antwort);
    return name;
}

long CBlzSuche::Blz(const CString& bankName)
{
    VARIANT argument, antwort;
    VariantInit(&argument);
    VariantInit(&antwort);
    int laenge = MultiByteToWideChar(CP_ACP, 0, bankName, bankName.GetLength(), NULL, 0);
    argument.vt = VT_BSTR;
    argument.bstrVal = SysAllocStringLen(NULL, (UINT)laenge);
    MultiByteToWideChar(CP_ACP, 0, bankName, bankName.GetLength(), argument.bstrVal, laenge);
    long blz = 0;
    if (Rufe(QORBLZ_DISPID_BANK_CODE, argument, antwort) && SUCCEEDED(VariantChangeType(&antwort, &antwort, 0, VT_I4)))
        blz = antwort.lVal;
    VariantClear(&argument);
    VariantClear(&antwort);
    return blz;
}

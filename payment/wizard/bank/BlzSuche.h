#pragma once
// CBlzSuche: the bank-code lookup control of a dialog, created at run time over a placeholder
// control of the template and bound through its dispatch interface. It fills the bank's name
// from a bank code and the code from a name; every failure of the control is swallowed and
// answered like an unknown code or name.
#include "framework.h"
#include "wnd/olecontrolsite.h"

class CBlzSuche {
public:
    CBlzSuche();
    ~CBlzSuche();

    // Replaces the placeholder `id` of the dialog by the control and tells it the ids of the
    // bank-code and bank-name edits; false when the control cannot be created.
    bool Binde(CWnd* dialog, UINT id, UINT blzEdit, UINT bankEdit);
    void Loese();
    bool IstGebunden() const { return m_pSuche != NULL; }

    // The bank's name of a code, empty when unknown; the code of a bank's name, 0 when unknown.
    CString BankName(long blz);
    long Blz(const CString& bankName);

private:
    CBlzSuche(const CBlzSuche&) = delete;
    CBlzSuche& operator=(const CBlzSuche&) = delete;

    void SetzeEigenschaft(DISPID id, long wert);
    bool Rufe(DISPID id, VARIANT& argument, VARIANT& antwort);

    COleControlSite m_site;
    IDispatch* m_pSuche;
};

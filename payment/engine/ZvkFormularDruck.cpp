// The form road's print forms: the form files of the current form directory, filled and
// printed through CZvFeldList.
#include "ZvkFormularDruck.h"
#include "ZahlungsVerkehr.h"
#include "ZvkResource.h"
#include "forms/ZvFeldList.h"
#include "forms/ZvFormularFile.h"
#include "../../resources/Remitto/resource.h"
#include <memory>

namespace {

bool HatBetragsFeld(const CZvFeldList& formular)
{
    for (int i = 0; i < formular.GetCount(); ++i)
        if (formular.GetItem(i)->m_nTyp == ZVF_BETRAG)
            return true;
    return false;
}

class CZvkFeldListDruck : public CZvkFormularDruck {
public:
    CString Waehle(const CZahlungsVerkehr& zv, const CString& name) override;
    int Lade(const CZahlungsVerkehr& zv, const CString& pfad) override;
    bool Beginne(HGLOBAL devNames, HGLOBAL devMode) override;
    int Drucke(CZahlungsSatz& satz) override;
    bool Beende() override;

private:
    std::unique_ptr<CZvFeldList> m_formular;
};

CString CZvkFeldListDruck::Waehle(const CZahlungsVerkehr& zv, const CString& name)
{
    CZvFormularFile dialog(zv.GetZahlungsArt(), zv.GetLand(), CWnd::FromHandle(::GetForegroundWindow()));
    if (name.IsEmpty()) {
        if (dialog.DoModal() == IDOK && !dialog.m_strPfad.IsEmpty())
            return dialog.m_strPfad;
        ZvkMessageBox(ZvkString(IDS_ZVK_KEIN_FORMULAR), ZvkString(IDS_ZVK_CAPTION), MB_OK);
        return CString();
    }
    if (dialog.FindFormular(name) > 0)
        return dialog.m_strPfad;
    ZvkMessageBox(ZvkString(IDS_ZVK_FORMULAR_NICHT_GEF), name, MB_OK);
    return CString();
}

// A form file that cannot be read as a form is damaged; a form without an amount field is
// refused, as it would print an order without what is paid.
int CZvkFeldListDruck::Lade(const CZahlungsVerkehr& zv, const CString& pfad)
{
    m_formular.reset(new CZvFeldList());
    try {
        if (m_formular->Load(pfad) != 0)
            return ZVK_FORMULAR_FEHLT;
    } catch (CException* e) {
        e->Delete();
        m_formular.reset();
        return ZVK_FORMULAR_BESCHAEDIGT;
    }
    if (!HatBetragsFeld(*m_formular)) {
        m_formular.reset();
        return ZVK_FORMULAR_OHNE_BETRAG;
    }
    m_formular->SetAbsender(zv.m_strAbsName, zv.m_strAbsKonto, zv.m_lAbsBLZ, zv.m_strAbsBank, zv.m_strAbsName2,
                            zv.m_strAbsIBAN);
    m_formular->SetAbsenderOrt(zv.m_strAbsOrt);
    m_formular->SetFont(zv.m_strFontNormal, zv.m_nFontNormalStil, zv.m_nFontNormalGroesse, 0);
    m_formular->SetFont(zv.m_strFontOCR, zv.m_nFontOCRStil, zv.m_nFontOCRGroesse, 1);
    return ZVK_FORMULAR_GELADEN;
}

bool CZvkFeldListDruck::Beginne(HGLOBAL devNames, HGLOBAL devMode)
{
    return m_formular && m_formular->BeginneDruck(devNames, devMode) == 1;
}

int CZvkFeldListDruck::Drucke(CZahlungsSatz& satz)
{
    if (!m_formular)
        return ZVF_SEITE_KEIN_DRUCK;
    m_formular->SetZahlungsSatz(&satz);
    return m_formular->DruckeSeite();
}

bool CZvkFeldListDruck::Beende()
{
    return m_formular && m_formular->BeendeDruck() == 1;
}

}

std::unique_ptr<CZvkFormularDruck> ZvkNeuerStandardFormularDruck()
{
    return std::unique_ptr<CZvkFormularDruck>(new CZvkFeldListDruck());
}

#pragma once
// CZvkFormularPageEU: the form page for EU standard transfers. While it is the active page the
// sheet's payment kind (and its executor's) is the EU transfer; leaving it in any direction
// restores the kind it had before.
#include "ZvkFormularPage.h"

class REMITTO_API CZvkFormularPageEU : public CZvkFormularPage {
    DECLARE_DYNAMIC(CZvkFormularPageEU)
public:
    explicit CZvkFormularPageEU(CWnd* parent = NULL);
    virtual ~CZvkFormularPageEU();

    virtual int OnSetActive(int show);
    virtual int OnKillActive(int nextPage);

protected:
    virtual void OnCancel();
    DECLARE_MESSAGE_MAP()

private:
    void SetzeArt(char art, char laufArt);
    void StelleArtWiederHer();

    char m_cGespeicherteArt;       // the sheet's kind before the page became active
    char m_cGespeicherteLaufArt;   // the executor's
    bool m_bArtGemerkt;
};

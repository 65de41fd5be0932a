#pragma once
// A host's page before or after the payment kind page; it counts how it was left.
#include "frames/assistant/QvBarAssiPage20.h"
#include "sheet_test_ids.h"

class CNachbarSeite : public CQvBarAssiPage20 {
public:
    CNachbarSeite() : CQvBarAssiPage20(IDD_TEST_NACHBARSEITE) {}
    void OnCancel() override
    {
        ++m_nAbbrueche;
        CQvBarAssiPage20::OnCancel();
    }
    int m_nAbbrueche = 0;
};

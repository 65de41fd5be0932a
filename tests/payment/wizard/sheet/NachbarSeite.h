#pragma once
// A host's page before or after the payment kind page; it counts how it was left.
#include "frames/assistant/QvBarAssiPage20.h"
#include "sheet_test_ids.h"

#include <functional>

class CNachbarSeite : public CQvBarAssiPage20 {
public:
    CNachbarSeite() : CQvBarAssiPage20(IDD_TEST_NACHBARSEITE) {}
    void OnCancel() override
    {
        ++m_nAbbrueche;
        CQvBarAssiPage20::OnCancel();
    }
    // The page's check before Forward (it may ask the user, handling waiting messages); complete.
    WORD CheckPage() override
    {
        if (m_pruefung)
            m_pruefung();
        return 0;
    }
    int m_nAbbrueche = 0;
    std::function<void()> m_pruefung;
};

#pragma once
// CZvkKontoAuszugPage: the wizard page that chooses the period of an account statement download and starts it.
#include "frames/assistant/QvBarAssiPage20.h"
#include "remitto_export.h"

class REMITTO_API CZvkKontoAuszugPage : public CQvBarAssiPage20 {
    DECLARE_DYNAMIC(CZvkKontoAuszugPage)
public:
    explicit CZvkKontoAuszugPage(CWnd* parent = NULL);
    virtual ~CZvkKontoAuszugPage();

protected:
    DECLARE_MESSAGE_MAP()
};

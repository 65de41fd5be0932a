#pragma once
// CZvkListePage: the wizard's overview of the orders to pay, on which the run starts.
#include "frames/assistant/QvBarAssiPage20.h"
#include "remitto_export.h"

class REMITTO_API CZvkListePage : public CQvBarAssiPage20 {
    DECLARE_DYNAMIC(CZvkListePage)
public:
    explicit CZvkListePage(CWnd* parent = NULL);
    virtual ~CZvkListePage();

protected:
    DECLARE_MESSAGE_MAP()
};

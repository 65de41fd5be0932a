#pragma once
// CZvkAbfragePage: the wizard page that chooses how payments already executed are treated.
#include "frames/assistant/QvBarAssiPage20.h"
#include "remitto_export.h"

class REMITTO_API CZvkAbfragePage : public CQvBarAssiPage20 {
    DECLARE_DYNAMIC(CZvkAbfragePage)
public:
    explicit CZvkAbfragePage(CWnd* parent = NULL);
    virtual ~CZvkAbfragePage();

protected:
    DECLARE_MESSAGE_MAP()
};

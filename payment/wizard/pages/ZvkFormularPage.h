#pragma once
// CZvkFormularPage: the wizard page that chooses the form directory, print form, printer and first cheque number.
#include "frames/assistant/QvBarAssiPage20.h"
#include "remitto_export.h"

class REMITTO_API CZvkFormularPage : public CQvBarAssiPage20 {
    DECLARE_DYNAMIC(CZvkFormularPage)
public:
    explicit CZvkFormularPage(CWnd* parent = NULL);
    virtual ~CZvkFormularPage();

    // The first cheque number of the next run; the sheet reads, writes and hands it on.
    CString m_strSchecknummer;

protected:
    DECLARE_MESSAGE_MAP()
};

#pragma once
// CZvkFormularPage: the wizard page that chooses the form directory, the print form of the
// sheet's payment kind, the printer and, for cheques, the first cheque number. The directory
// history is kept in the host's profile ("VERZEICHNISSE" / "ZVKFORMULAR"); moving forward needs
// a chosen form.
#include "frames/assistant/QvBarAssiPage20.h"
#include "remitto_export.h"

class CZvkSheet;

class REMITTO_API CZvkFormularPage : public CQvBarAssiPage20 {
    DECLARE_DYNAMIC(CZvkFormularPage)
public:
    explicit CZvkFormularPage(CWnd* parent = NULL);
    virtual ~CZvkFormularPage();

    virtual int OnKillActive(int nextPage);
    virtual void InitPage(int reason);
    virtual WORD CheckPage() { return 0; }
    // Closing on this page only stores its data; it neither pays nor ends the sheet.
    virtual void OnProcessClose();
    virtual int OnReturn();

    // The first cheque number of the next run; the sheet reads, writes and hands it on.
    CString m_strSchecknummer;
    CString m_strSubTitel;

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual BOOL OnInitDialog();
    void OnChange();
    void OnFormular();
    void OnFormularDir();
    void OnFormularDrucker();
    void OnComboDriveChanged();
    void OnKillFocusComboDrive();
    DECLARE_MESSAGE_MAP()

    CZvkSheet* Sheet() const;
    void DisplayInfo();
    void FillFormularCombo();
    void SelectDruckFormular();

private:
    CString GewaehltesFormular() const;
    void ZeigeDrucker(const CString& name);
    void SchreibeVerzeichnisse();
};

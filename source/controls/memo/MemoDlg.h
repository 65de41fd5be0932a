#pragma once
// CMemoDlg: the modal memo editor on the host's template 10008: the memo edit (102), a
// status line (101) and the command buttons save (100), undo (103), cut (104), copy (105),
// paste (106), delete (107) and close (2), owner-drawn buttons whose text is written as for
// the bitmap text button. The note is read once when the dialog opens and written by the save
// command or by Yes to the question on closing. A note that could not be read is shown
// read-only and never written back.
#include "controls/memo/Memo.h"
#include "controls/memo/MemoControls.h"

class QVTOOL_API CMemoDlg : public CDialog {
    DECLARE_DYNAMIC(CMemoDlg)
public:
    CMemoDlg();
    explicit CMemoDlg(CWnd* pParent);
    virtual ~CMemoDlg();

    // The memo edit's selection becomes the one restored when it gets the focus again.
    void RememberSelection();

    const CString& GetFilePath() const { return m_strFile; }
    BOOL IsModified() const { return m_bModified; }
    BOOL WasSaved() const { return m_bSaved; }
    BOOL IsUnread() const { return m_bUnread; }

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    void ReadMemoFile();
    // false when the file could not be written (message 11194) or the memo was never read.
    bool WriteMemoFile();
    void Size(int cx, int cy);

    void OnSave();
    void OnEditSetFocus();
    void OnCopy();
    void OnCut();
    void OnDelete();
    void OnPaste();
    void OnUndo();
    void OnEditChange();
    void OnEditKillFocus();
    virtual void OnSize(UINT nType, int cx, int cy);
    virtual void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);
    virtual void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    friend struct MemoDlgStart;   // EditMemo sets the title and the file
    enum { eButtonCount = 7 };

    void SendToMemo(UINT message);
    void ShowStatus(UINT nStringId);
    void SetUpButtons();
    void RefuseEditing();
    bool MemoFileExists() const;

    CMemoEdit m_edit;
    CString m_strFile;
    CString m_strTitle;
    BOOL m_bModified;
    int m_nSelStart;
    int m_nSelEnd;
    BOOL m_bInitialised;
    BOOL m_bSaved;
    CMemoStatus m_status;
    CMemoButton m_buttons[eButtonCount];
    CString m_strDefaultStatus;
    BOOL m_bUnread;     // the file is there but was not read: it must not be overwritten
};

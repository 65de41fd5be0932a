#pragma once
// CQorEdit: the masked edit field. A self-drawn window that keeps a parsed mask, a data
// string of the same length and the display text (the data up to its first unfilled
// position), and answers the system edit control's messages itself.
#include "framework.h"
#include "qvtool_export.h"

class QVTOOL_API CQorEdit : public CWnd {
    DECLARE_DYNAMIC(CQorEdit)
public:
    // Edit kinds: which default mask and behaviour the field has.
    enum { eKindPlain = 0, eKindFloat = 1, eKindInt = 2, eKindDate = 4, eKindTime = 8, eKindPic = 16,
           eKindGebDate = 32 };

    CQorEdit();
    virtual ~CQorEdit();

    // ---- creation -------------------------------------------------------------------------
    int Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    virtual int SubclassEdit(UINT nID, CWnd* pParent);

    // ---- window classes of dialog templates ---------------------------------------------------
    // Reads the separators from the system settings, then registers the amount, integer,
    // date, time and pattern classes; 1 when every registration function returned non-zero.
    static int RegisterControlClasses(HINSTANCE hInstance);
    static int RegisterFloatClass(HINSTANCE hInstance);
    static int RegisterIntClass(HINSTANCE hInstance);
    static int RegisterDatumClass(HINSTANCE hInstance);
    static int RegisterTimeClass(HINSTANCE hInstance);
    static int RegisterPicClass(HINSTANCE hInstance);
    // The separators of section "Intl" of WIN.INI; a missing key keeps the separator.
    static void ReadSeparators();
    // The same from another section of WIN.INI.
    static void ReadSeparatorsFrom(const char* pszSection);
    // Registers name and name + "32" for the class procedure; the plain name with
    // nPlainStyle, the "32" name with the double-click styles. A failure is reported in
    // a message box and registration goes on.
    static void RegisterEditClassPair(HINSTANCE hInstance, const char* pszName, UINT nPlainStyle, WNDPROC pfnProc);
    // While set, gaining the focus sends no EN_SETFOCUS (cleared at every focus gain).
    void SuppressFocusNotify(int bSuppress) { m_bNoFocusNotify = bSuppress; }

    // ---- mask and data ----------------------------------------------------------------------
    int SetMask(const char* pszMask, int bAsGiven);
    void GetMask(CString& strMask) const { strMask = m_strMask; }
    int SetData(const char* pszText, int nStart, int bInsert, int bSkipInvalid);
    int SetData(CString& strText, int nStart, int bInsert, int bSkipInvalid);
    void GetData(CString& strOut, int bTrim) const;
    void GetData(char* pszBuffer, int nSize, int bTrim) const;
    void ClearData();
    void GetString(CString& strOut) const { strOut = m_strData; }
    int GetText(CString& strOut) const;
    int GetText(char* pszBuffer, int nCount) const;
    void SetPromptChar(char ch);
    char GetPromptChar() const { return m_chPrompt; }

    // ---- selection and flags -------------------------------------------------------------------
    void GetSel(int& nStart, int& nEnd) const;
    void SetSel(int nStart, int nEnd);
    void SetReadOnly(int bReadOnly);
    int GetReadOnly() const { return m_bReadOnly; }
    void SetAutoSelect(int bAutoSelect) { m_bAutoSelect = bAutoSelect; }
    void SetInsertModeCapable(int bCapable) { m_bInsertCapable = bCapable; }
    void SetModify(int bModify) { m_bModify = bModify; }
    int GetModify() const { return m_bModify; }
    void SetNoWarning(int bNoWarning) { m_bNoWarning = bNoWarning; }
    int GetNoWarning() const { return m_bNoWarning; }
    void Set3D(int b3D) { m_b3D = b3D; }
    int Get3D() const { return m_b3D; }
    void SetSeparator(int bSeparator) { m_bSeparator = bSeparator; }
    int GetSeparator() const { return m_bSeparator; }
    void SetColor(COLORREF crText, COLORREF crBack, COLORREF crSelText, COLORREF crSelBack);
    void GetColor(COLORREF& crText, COLORREF& crBack, COLORREF& crSelText, COLORREF& crSelBack) const;
    CFont* GetFont() const;
    UINT GetLastKey() const { return m_nLastKey; }
    void SetBehaviorMode(DWORD dwMode);
    void ModifyBehaviorMode(DWORD dwAdd, DWORD dwRemove);
    DWORD GetBehaviorMode() const { return m_dwBehaviorMode; }
    int GetEditKind() const { return m_nEditKind; }
    // Shows again what the edit held when the focus last left it, before its own check put a
    // corrected value in its place.
    void ShowAsLeft();
    // A value code gave the field that it cannot show (more digits than it takes): the field is
    // emptied, not left showing what it showed before, and while it shows nothing, until code
    // sets its data, it stands for that value, which whoever gave it keeps (HoldsUnshownValue).
    void ShowNoValue();
    int HoldsUnshownValue() const { return m_bUnshownValue && m_strDisplay.IsEmpty(); }

    // ---- operations the derived edits replace ----------------------------------------------------
    virtual void DynMaske();
    virtual void SetInsertMode(int bInsert);
    virtual int GetInsertMode();

    // ---- EDIT-message emulation ------------------------------------------------------------------
    virtual LRESULT OnEditCopy(WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnEditPaste(WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnEditCut(WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnEditUndo(WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnEditCanUndo(WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnEditEmptyUndoBuffer(WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnEditReplaceSel(WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnClear(WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnSetSel(WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnGetSel(WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnGetText(WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnGetTextLength(WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnSetModify(WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnGetModify(WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnSetReadOnly(WPARAM wParam, LPARAM lParam);

    // ---- mask language, positions and character shifting -------------------------------------------
    virtual int IsCharValid(UINT nPos, char& ch, const CString& strMask);
    virtual void BuildDisplayStr(CString& strMask, CString& strData);
    virtual void ParseMaskString(CString& strMask);
    virtual int IsMaskLiteral(char ch);
    virtual void RefreshDisplay(int nUnused);
    virtual int MoveCursor(int nHow, int bExtend, int nPosition);
    virtual int GetCursorPosFromPixel(CPoint point);
    virtual int GetNextDataPos(int nPos);
    virtual int GetPrevDataPos(int nPos);
    virtual int FindLastFilledDataPos(int nPos);
    virtual int ClearDataRange(int nStart, int nEnd);
    virtual int PushChar(int nPos, char ch, int bRedraw);
    virtual int PullChar(int nFrom, int nTo, int bSnapshot);
    virtual void Inc(int nStep);
    virtual int IsDataValid(char* pszText);
    virtual void ParseAddInfo(CString& strOptions);
    virtual int SkipDataPos(int nPos);
    // Whether ch separates two parts of the data (the derived edits with parts say so).
    virtual int IsPartSeparator(char ch);
    // Whether the field holds the character ch at all: the number, date and time edits hold
    // digits, a sign and their separators only, whatever their free places would take.
    virtual int TakesChar(char ch);
    // Whether the part of the data that ends at the separator at nSepPos takes the digit ch as
    // another digit (the derived edits with parts say so).
    virtual int PartTakesMore(int nSepPos, char ch);

    // Class-wide values.
    static CString m_strMaskChars;
    static char m_cDez;
    static char m_cSeparator;
    static char m_cDateSep;
    static char m_cTimeSep;

protected:
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

    // ---- message handlers ---------------------------------------------------------------------------
    virtual BOOL OnNcCreate(LPCREATESTRUCT lpCreateStruct);
    virtual int OnCreate(LPCREATESTRUCT lpCreateStruct);
    virtual void OnSetFocus(CWnd* pOldWnd);
    virtual void OnKillFocus(CWnd* pNewWnd);
    virtual void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    LRESULT OnDeadChar(WPARAM wParam, LPARAM lParam);
    virtual int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    virtual void OnMouseMove(UINT nFlags, CPoint point);
    virtual void OnLButtonDown(UINT nFlags, CPoint point);
    virtual void OnLButtonUp(UINT nFlags, CPoint point);
    virtual void OnLButtonDblClk(UINT nFlags, CPoint point);
    virtual void OnRButtonUp(UINT nFlags, CPoint point);
    virtual void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    virtual UINT OnGetDlgCode();
    virtual void OnEnable(BOOL bEnable);
    virtual void OnPaint();
    LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);

    // ---- context-menu commands -----------------------------------------------------------------
    void OnUndo();
    void OnCopy();
    void OnCut();
    void OnPaste();
    void OnClearCmd();
    void OnSelectAll();
    void OnDeleteAll();
    void OnRechner();
    void OnInsertModeCmd();
    void OnUpdateUndo(CCmdUI* pCmdUI);
    void OnUpdateCopy(CCmdUI* pCmdUI);
    void OnUpdateCut(CCmdUI* pCmdUI);
    void OnUpdatePaste(CCmdUI* pCmdUI);
    void OnUpdateClear(CCmdUI* pCmdUI);
    void OnUpdateSelectAll(CCmdUI* pCmdUI);
    void OnUpdateDeleteAll(CCmdUI* pCmdUI);
    void OnUpdateRechner(CCmdUI* pCmdUI);
    void OnUpdateInsertMode(CCmdUI* pCmdUI);

    // ---- for the derived edits ----------------------------------------------------------------------
    // Shows warning string nStringId when warnings are on and the focus went to a window of
    // the same thread with the same parent.
    void WarnOnLeave(CWnd* pNewWnd, UINT nStringId);
    // EN_KILLFOCUS to the parent unless focus notifications are suppressed.
    void NotifyKillFocus();
    void DialogKey(UINT nChar);
    // A character of a key down: held back where a key filter consumed the key, else typed (the
    // character the filter chose in its place, if any).
    void TakeChar(UINT nChar, bool bAccent);
    // A character that came without its key (WM_CHAR alone, or after a key that types none) is
    // typed as its key types it: through the key filters, with that key's Shift, Ctrl and Alt.
    void TypeAsItsKey(char ch);
    // The minus key of the number edits: puts a sign in front, or back after a selection
    // at the start; never produces a character itself.
    void SignKey();
    void PutSignInFront();
    void RetypeMarkedSign();
    // A character typed with the caret before a number's sign, nothing selected: refused with
    // the warning beep in insert mode (0); in overwrite mode the caret first steps past the sign,
    // so that the character takes the place of the first digit. Whether it may be typed.
    int PassesSign();
    // Clipboard text of the number edits: digits, a sign first, separators and blanks, the
    // thousands separators between groups of three digits of the integer part. Accepted text
    // loses its thousands separators and blanks, and with bCutDecimals its decimal separator and
    // the zeros after it (other decimals refuse it); what is left must fit the field's shape.
    int CheckNumberText(char* pszText, int bCutDecimals, int nIntDigits);
    // Whether the thousands separators of a number text stand between groups of three digits.
    int GroupedRight(const char* pszText) const;
    // Whether a number text has at most one decimal separator, at most nIntDigits digits
    // before it and at most the field's decimals after it.
    int FitsNumberShape(const char* pszText, int nIntDigits) const;
    // Writes a number text that fits the shape over the whole field, widening a mask too
    // short for it, and regroups.
    void SetNumberText(const CString& strText);
    // After a value was corrected on leaving: EN_CHANGE and the warning nWarning (0: none).
    void ReportCorrection(CWnd* pNewWnd, UINT nWarning);
    // EN_CHANGE, then the warning string nStringId when bShow is set.
    void ReportWarning(int bShow, UINT nStringId);
    // The warning string nStringId in the framework's warning message box.
    void ShowWarning(UINT nStringId);
    int HasDialogLikeParent() const;
    void EndCapture();

    int IsDataPos(int nPos) const;
    int IsDataIn(const CString& strMask, int nPos);
    int MovesTo(int nPos, char& ch);
    void ApplyMask(const char* pszMask, int bAsGiven);
    // The undo snapshot: the current mask with strData.
    void TakeSnapshot(const CString& strData);
    int MaskLength() const { return m_strMask.GetLength(); }
    void NotifyParent(UINT nCode);
    // The deletion keys; 0 when the deletion was refused and the field left as it was.
    int DeleteKey(int bShift, int bCtrl);
    int BackspaceKey();
    // PullChar for the user's deletions: a refused one gets the warning beep.
    int RemoveChars(int nFrom, int nTo, int bSnapshot);
    // A deletion key's removal: a retyping goes on, the deletion of a selection starts one,
    // the caret stands at nTo and the parent is told; 0 when it was refused.
    int RemoveForKey(int nFrom, int nTo, int bSnapshot);
    int CutSelection();
    void ClipboardKey(UINT nChar);
    void StepKey(int nStep);
    // A character the key filters let through, typed at the selection.
    void TypeChar(char ch);
    // The data (literals left out, up to its first unfilled place) as it would stand once ch is
    // typed: in place of the selection, in front of the character at the caret while typing
    // inserts, else over it. The key filters check it before they let a key through.
    CString DataWithTyped(char ch);
    // A key refused with the warning beep; 0.
    int RefuseKey();
    // A key the key filters hold back: it types nothing, and where it would type a character and
    // left the field as it was (no caret moved, no data changed), it sounds the warning beep,
    // once (a filter that refused it with the beep already sounds none).
    void HoldBackKey();
    // Whether a typed character goes in front of the character at the caret: in insert mode,
    // and in overwrite mode while the places of a selection typed over are typed again.
    int TypingInserts();
    // Whether marked places typed over in overwrite mode are being typed again.
    int IsRetyping();
    // Whether such a typing goes on, though its last place may be typed already.
    int RetypingGoesOn();
    // Whether a separator the mark held is still to be typed again.
    int MarkedSeparatorLeft();
    // Where the first separator stands among strPlaces; -1 when there is none.
    int FirstSeparatorIn(const CString& strPlaces);
    // After typing over a selection: the marked characters strPlaces are still to be typed
    // again, and the data stands as that typing left it (overwrite mode only; insert mode
    // inserts anyway).
    void SetRetyping(const CString& strPlaces);
    // A character deleted meanwhile (Backspace, Delete) gives its place to the typing as well;
    // a character typed after its last place, a separator key that leads on to the next part
    // and anything else (moving the caret, selecting, the focus, switching the mode) ends it.
    void EndRetyping()
    {
        m_strRetype.Empty();
        m_bRetyping = 0;
    }
    // SetRetyping (strPlaces) when bGoesOn, else EndRetyping.
    void KeepRetyping(int bGoesOn, const CString& strPlaces);
    // The places of strPlaces left once ch typed took one: a separator takes the place of the
    // first separator among them, and the places before it are given up; any other character
    // takes the first place.
    CString PlacesLeftWith(const CString& strPlaces, char ch);
    // Whether the selection holds position nPos.
    int SelectionHolds(int nPos) const { return nPos >= 0 && m_nSelStart <= nPos && nPos < m_nSelEnd; }
    // Whether the caret stands at nPos with nothing selected.
    int CaretOn(int nPos) const { return nPos >= 0 && m_nSelStart == m_nSelEnd && m_nCaret == nPos; }
    // The caret on the separator at nSepPos, nothing selected: the caret steps past it into the
    // next part, and a typing over a selection ends there. Whether it stepped.
    int StepPastSeparator(int nSepPos);
    // A separator key typed on the separator at nSepPos leads on past it (StepPastSeparator);
    // in overwrite mode a mark that ends right there and holds no separator first gives up its
    // places. Whether it led on.
    int LeadOnPast(int nSepPos);
    // Removes the selection, its places not kept for the typing; where the caret then stands,
    // -1 when the removal was refused.
    int GiveUpMark();
    // The caret on the separator at nSepPos, nothing selected, the part that ends there taking
    // the digit ch (PartTakesMore): the digit typed there goes into that part, in overwrite mode
    // too, and a typing over a selection goes on. Whether it does.
    int ExtendsPart(int nSepPos, char ch);
    // The character typed next goes in front of the one at the caret, in overwrite mode too.
    void InsertNextChar() { SetRetyping(CString('0', 1)); }
    // The character typed next goes in front of the one at the caret and takes none of the places
    // of the typing over a selection.
    void InsertNextCharKeepingPlaces() { SetRetyping(CString('0', 1) + m_strRetype); }
    // The places of a typing over a selection once the data positions in [nTo, nFrom) are
    // removed: those of such a typing that goes on, and the removed characters, in front of
    // them when they stood before the caret.
    CString RetypePlacesWith(int nFrom, int nTo);
    // The characters at the data positions in [nFrom, nTo).
    CString DataIn(int nFrom, int nTo) const;
    // The position of the data position that nIndex data positions precede.
    int DataPosAt(int nIndex);
    void ReplaceSelection(int nPos, char ch);
    int PosAfterTyped(int nPos);
    void Repaint();
    void PlaceCaret(int nPos);
    int TextWidth(HDC hDC, int nCount) const;
    // Where a right-aligned text starts in the client rectangle.
    static int RightTextLeft(HDC hDC, const RECT& rcClient, const CString& text);
    // The client area: background, the inner lines of the sunken look, text and selection.
    void Paint(HDC hDC);
    void PaintBackground(HDC hDC, const RECT& rc);
    void PaintBorder(HDC hDC, const RECT& rc);
    void InvalidateInner();
    void DataSetByCode();
    int IsDialogParent() const;

    CString m_strMask;
    CString m_strKinds; // one byte per mask position: 'D' data position, 'L' literal
    CString m_strData;
    CString m_strDisplay;
    char m_chPrompt;
    int m_nEditKind;
    int m_nVK;          // integer digits of the number edits
    int m_nNK;          // decimal places of the amount edit
    int m_bSeparator;
    int m_nSelStart;
    int m_nSelEnd;
    int m_nCaret;
    int m_bInsertCapable;
    int m_bAutoSelect;
    int m_bReadOnly;
    CString m_strUndoMask;
    CString m_strUndoData;
    CString m_strUndoKinds;
    // What the edit held when the focus last left it.
    struct Held {
        CString strMask, strKinds, strData;
        int nVK = 0, nNK = 0;
    } m_left;
    CString m_strNotified; // the data the parent last heard of through a reflected EN_CHANGE
    int m_bNotifiedKnown;  // m_strNotified holds it: no code has set the data since
    UINT m_nLastKey;
    UINT m_nKeyDown;    // the key of the last WM_KEYDOWN
    char m_chKeyOwn;    // the character that key types itself (0: not known)
    char m_chKeyTyped;  // the character a key filter let that key type instead (0: its own)
    char m_chAccent;    // a dead key's accent, which comes first among the next key's characters
    int m_bCharDue;     // the key is down and its character has not come yet
    int m_bTypingAlone; // a character that came alone is being typed as its key
    int m_bKeyConsumed;
    CString m_strKeyData;  // the data, caret and selection when that key came down
    int m_nKeyCaret, m_nKeySelStart, m_nKeySelEnd;
    int m_bKeyBeeped;      // that key was refused with the warning beep
    int m_bModify;
    int m_bNoWarning;
    DWORD m_dwBehaviorMode;
    COLORREF m_crText;
    COLORREF m_crBack;
    COLORREF m_crSelText;
    COLORREF m_crSelBack;
    int m_b3D;
    HFONT m_hFont;
    int m_bCreatedByCode;
    int m_bSubclassed;
    int m_bMouseCapture;
    int m_bNoFocusNotify;
    int m_bReturnSeen;
    int m_nLastCapturePos;
    DWORD m_dwStyle;
    CString m_strRetype;   // marked characters typed over in overwrite mode still to be typed again
    int m_bRetyping;       // that typing goes on: a deletion gives its place back
    int m_bUnshownValue;   // ShowNoValue emptied the field, and code has not set its data since
    CString m_strRetyped;  // the data (GetData, trimmed) as the typing left it

    DECLARE_MESSAGE_MAP()
};

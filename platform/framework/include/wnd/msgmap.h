#pragma once
// Message maps: the static tables that route window messages, commands and
// notifications to member functions.
//
// Each entry stores a signature code and the handler as a member-function pointer
// of CCmdTarget with the uniform type AFX_PMSG. The ON_* macros convert the handler
// with a static_cast to the exact documented type first, so a handler with a wrong
// signature fails to compile; the dispatcher converts back by the signature code.
#include "../core/core.h"

class CCmdTarget;
class CWnd;
class CCmdUI;

typedef void (CCmdTarget::*AFX_PMSG)();
typedef void (CWnd::*AFX_PMSGW)();

// Signature codes. The names read result_arguments: v void, b BOOL, i int, u UINT,
// l LRESULT, h HBRUSH, w WPARAM, W CWnd*, D CDC*, M CMenu*, p CPoint, s a pointer to
// a message structure, sz a string.
// The codes are compiled into the message maps of every module that uses the
// framework, so a code keeps its number for good: retired codes keep their slot and
// new codes go at the end.
enum AfxSig {
    AfxSig_end = 0,
    // commands and notifications
    AfxSigCmd_v,          // void ()
    AfxSigCmd_b,          // BOOL ()            (reflected control notifications, _EX)
    AfxSigCmd_RANGE,      // void (UINT id)
    AfxSigCmd_EX,         // BOOL (UINT id)
    AfxSigCmdUI,          // void (CCmdUI*)
    AfxSigCmdUI_RANGE,    // void (CCmdUI*, UINT id)
    AfxSigNotify_v,       // void (NMHDR*, LRESULT*)
    AfxSigNotify_b,       // BOOL (NMHDR*, LRESULT*)
    AfxSigNotify_EX,      // BOOL (UINT id, NMHDR*, LRESULT*)
    AfxSigNotify_RANGE,   // void (UINT id, NMHDR*, LRESULT*)
    // window messages
    AfxSig_l_w_l,         // LRESULT (WPARAM, LPARAM)
    AfxSig_i_s,           // int (LPCREATESTRUCT)
    AfxSig_v_v,           // void ()
    AfxSig_retired_14,    // no longer dispatched
    AfxSig_u_v,           // UINT ()
    AfxSig_l_v,           // LRESULT ()
    AfxSig_b_b,           // BOOL (BOOL)
    AfxSig_b_D,           // BOOL (CDC*)
    AfxSig_v_b_NCCALC,    // void (BOOL, NCCALCSIZE_PARAMS*)
    AfxSig_l_p,           // LRESULT (CPoint)
    AfxSig_v_u_p,         // void (UINT, CPoint)
    AfxSig_v_u_ii,        // void (UINT, int, int)
    AfxSig_v_u_pr,        // void (UINT, LPRECT)
    AfxSig_v_ii,          // void (int, int)
    AfxSig_v_up,          // void (UINT_PTR)
    AfxSig_v_W,           // void (CWnd*)  window handle in wParam
    AfxSig_v_W2,          // void (CWnd*)  window handle in lParam
    AfxSig_v_uuu,         // void (UINT, UINT, UINT)  key messages
    AfxSig_b_u_s_p,       // BOOL (UINT, short, CPoint)
    AfxSig_i_W_uu,        // int (CWnd*, UINT, UINT)
    AfxSig_b_W_uu,        // BOOL (CWnd*, UINT, UINT)
    AfxSig_h_D_W_u,       // HBRUSH (CDC*, CWnd*, UINT)
    AfxSig_v_i_DRAW,      // void (int, LPDRAWITEMSTRUCT)
    AfxSig_v_i_MEASURE,   // void (int, LPMEASUREITEMSTRUCT)
    AfxSig_v_i_STYLE,     // void (int, LPSTYLESTRUCT)
    AfxSig_v_b_u,         // void (BOOL, UINT)
    AfxSig_v_b,           // void (BOOL)
    AfxSig_v_u_W_b,       // void (UINT, CWnd*, BOOL)
    AfxSig_v_POS,         // void (WINDOWPOS*)
    AfxSig_v_uu_W,        // void (UINT, UINT, CScrollBar*)
    AfxSig_v_W_p,         // void (CWnd*, CPoint)
    AfxSig_v_u_u_M,       // void (UINT, UINT, HMENU)
    AfxSig_l_u_u_M,       // LRESULT (UINT, UINT, CMenu*)
    AfxSig_v_M,           // void (CMenu*)
    AfxSig_v_M_u_b,       // void (CMenu*, UINT, BOOL)
    AfxSig_v_u_l,         // void (UINT, LPARAM)
    AfxSig_v_u_sz,        // void (UINT, LPCTSTR)
    // reflected messages (handled by the child control itself)
    AfxSig_h_D_u,         // HBRUSH (CDC*, UINT)
    AfxSig_v_DRAW,        // void (LPDRAWITEMSTRUCT)
    AfxSig_v_MEASURE,     // void (LPMEASUREITEMSTRUCT)
    // owner-drawn list and combo boxes
    AfxSig_i_i_COMPARE,   // int (int, LPCOMPAREITEMSTRUCT)
    AfxSig_v_i_DELETE     // void (int, LPDELETEITEMSTRUCT)
};

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;        // window message, or WM_COMMAND / WM_NOTIFY (+ reflection base)
    UINT nCode;           // control or notification code
    UINT nID;             // first control id
    UINT nLastID;         // last control id (equal to nID for a single one)
    UINT_PTR nSig;        // AfxSig code
    AFX_PMSG pfn;         // handler
    const UINT* pnRegisteredMessage; // ON_REGISTERED_MESSAGE: the registered id
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (PASCAL* pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// Answer of OnCmdMsg's handler query: the object and member that would handle it.
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget;
    AFX_PMSG pmf;
};

// Carried in OnCmdMsg's extra argument for WM_NOTIFY routing.
struct AFX_NOTIFY {
    LRESULT* pResult;
    NMHDR* pNMHDR;
};

// Carried in lParam of a reflected WM_CTLCOLOR.
struct AFX_CTLCOLOR {
    HWND hWnd;
    HDC hDC;
    UINT nCtlType;
};

// Command codes of OnCmdMsg.
#define CN_COMMAND 0
#define CN_UPDATE_COMMAND_UI ((UINT)(-1))

// Reflected messages are looked up as WM_REFLECT_BASE + the original message.
#define WM_REFLECT_BASE 0xBC00
// The pseudo message under which every WM_CTLCOLORxxx is mapped.
#ifndef WM_CTLCOLOR
#define WM_CTLCOLOR 0x0019
#endif
// Sent by the modal loops to the dialog when the queue becomes empty.
#define WM_KICKIDLE 0x036A

// Converts a handler of a CWnd-derived class to the entry's uniform type.
#define AFX_PMSG_CAST(pmf) static_cast<AFX_PMSG>(reinterpret_cast<AFX_PMSGW>(pmf))
// Converts a handler of any CCmdTarget-derived class to the entry's uniform type.
#define AFX_PMSG_CMD(pmf) static_cast<AFX_PMSG>(reinterpret_cast<void (ThisClass::*)()>(pmf))

#define DECLARE_MESSAGE_MAP()                                   \
protected:                                                      \
    static const AFX_MSGMAP* PASCAL GetThisMessageMap();        \
    virtual const AFX_MSGMAP* GetMessageMap() const;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                      \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* PASCAL theClass::GetThisMessageMap()                            \
    {                                                                                 \
        typedef theClass ThisClass;                                                   \
        typedef baseClass TheBaseClass;                                               \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP()                                                             \
            { 0, 0, 0, 0, AfxSig_end, (AFX_PMSG)0, NULL }                             \
        };                                                                            \
        static const AFX_MSGMAP messageMap = { &TheBaseClass::GetThisMessageMap,     \
                                               &_messageEntries[0] };                 \
        return &messageMap;                                                           \
    }

#define AFX_WND_ENTRY(msg, sig, type, memberFxn) \
    { msg, 0, 0, 0, sig, AFX_PMSG_CAST(static_cast<type>(&ThisClass::memberFxn)), NULL },

// ---- commands ------------------------------------------------------------------
#define ON_COMMAND(id, memberFxn) \
    { WM_COMMAND, CN_COMMAND, (WORD)(id), (WORD)(id), AfxSigCmd_v, \
      AFX_PMSG_CMD(static_cast<void (ThisClass::*)()>(&ThisClass::memberFxn)), NULL },
#define ON_COMMAND_EX(id, memberFxn) \
    { WM_COMMAND, CN_COMMAND, (WORD)(id), (WORD)(id), AfxSigCmd_EX, \
      AFX_PMSG_CMD(static_cast<BOOL (ThisClass::*)(UINT)>(&ThisClass::memberFxn)), NULL },
#define ON_COMMAND_RANGE(id, idLast, memberFxn) \
    { WM_COMMAND, CN_COMMAND, (WORD)(id), (WORD)(idLast), AfxSigCmd_RANGE, \
      AFX_PMSG_CMD(static_cast<void (ThisClass::*)(UINT)>(&ThisClass::memberFxn)), NULL },
#define ON_UPDATE_COMMAND_UI(id, memberFxn) \
    { WM_COMMAND, CN_UPDATE_COMMAND_UI, (WORD)(id), (WORD)(id), AfxSigCmdUI, \
      AFX_PMSG_CMD(static_cast<void (ThisClass::*)(CCmdUI*)>(&ThisClass::memberFxn)), NULL },
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn) \
    { WM_COMMAND, CN_UPDATE_COMMAND_UI, (WORD)(id), (WORD)(idLast), AfxSigCmdUI_RANGE, \
      AFX_PMSG_CMD(static_cast<void (ThisClass::*)(CCmdUI*, UINT)>(&ThisClass::memberFxn)), NULL },

// ---- control notifications (WM_COMMAND from a child) ----------------------------
#define ON_CONTROL(code, id, memberFxn) \
    { WM_COMMAND, (WORD)(code), (WORD)(id), (WORD)(id), AfxSigCmd_v, \
      AFX_PMSG_CMD(static_cast<void (ThisClass::*)()>(&ThisClass::memberFxn)), NULL },
#define ON_CONTROL_RANGE(code, id, idLast, memberFxn) \
    { WM_COMMAND, (WORD)(code), (WORD)(id), (WORD)(idLast), AfxSigCmd_RANGE, \
      AFX_PMSG_CMD(static_cast<void (ThisClass::*)(UINT)>(&ThisClass::memberFxn)), NULL },

#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_BN_SETFOCUS(id, memberFxn) ON_CONTROL(BN_SETFOCUS, id, memberFxn)
#define ON_BN_KILLFOCUS(id, memberFxn) ON_CONTROL(BN_KILLFOCUS, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_MAXTEXT(id, memberFxn) ON_CONTROL(EN_MAXTEXT, id, memberFxn)
#define ON_EN_ERRSPACE(id, memberFxn) ON_CONTROL(EN_ERRSPACE, id, memberFxn)
#define ON_EN_HSCROLL(id, memberFxn) ON_CONTROL(EN_HSCROLL, id, memberFxn)
#define ON_EN_VSCROLL(id, memberFxn) ON_CONTROL(EN_VSCROLL, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_DBLCLK(id, memberFxn) ON_CONTROL(CBN_DBLCLK, id, memberFxn)
#define ON_CBN_SETFOCUS(id, memberFxn) ON_CONTROL(CBN_SETFOCUS, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_EDITUPDATE(id, memberFxn) ON_CONTROL(CBN_EDITUPDATE, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_SELENDCANCEL(id, memberFxn) ON_CONTROL(CBN_SELENDCANCEL, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_LBN_SETFOCUS(id, memberFxn) ON_CONTROL(LBN_SETFOCUS, id, memberFxn)
#define ON_LBN_KILLFOCUS(id, memberFxn) ON_CONTROL(LBN_KILLFOCUS, id, memberFxn)
#define ON_LBN_SELCANCEL(id, memberFxn) ON_CONTROL(LBN_SELCANCEL, id, memberFxn)

// ---- WM_NOTIFY ----------------------------------------------------------------
#define ON_NOTIFY(code, id, memberFxn) \
    { WM_NOTIFY, (WORD)(int)(code), (WORD)(id), (WORD)(id), AfxSigNotify_v, \
      AFX_PMSG_CMD(static_cast<void (ThisClass::*)(NMHDR*, LRESULT*)>(&ThisClass::memberFxn)), NULL },
#define ON_NOTIFY_EX(code, id, memberFxn) \
    { WM_NOTIFY, (WORD)(int)(code), (WORD)(id), (WORD)(id), AfxSigNotify_EX, \
      AFX_PMSG_CMD(static_cast<BOOL (ThisClass::*)(UINT, NMHDR*, LRESULT*)>(&ThisClass::memberFxn)), NULL },
#define ON_NOTIFY_RANGE(code, id, idLast, memberFxn) \
    { WM_NOTIFY, (WORD)(int)(code), (WORD)(id), (WORD)(idLast), AfxSigNotify_RANGE, \
      AFX_PMSG_CMD(static_cast<void (ThisClass::*)(UINT, NMHDR*, LRESULT*)>(&ThisClass::memberFxn)), NULL },

// ---- reflected notifications (entries of the child control's own map) ------------
#define ON_CONTROL_REFLECT(code, memberFxn) \
    { WM_REFLECT_BASE + WM_COMMAND, (WORD)(code), 0, 0, AfxSigCmd_v, \
      AFX_PMSG_CMD(static_cast<void (ThisClass::*)()>(&ThisClass::memberFxn)), NULL },
#define ON_CONTROL_REFLECT_EX(code, memberFxn) \
    { WM_REFLECT_BASE + WM_COMMAND, (WORD)(code), 0, 0, AfxSigCmd_b, \
      AFX_PMSG_CMD(static_cast<BOOL (ThisClass::*)()>(&ThisClass::memberFxn)), NULL },
#define ON_NOTIFY_REFLECT(code, memberFxn) \
    { WM_REFLECT_BASE + WM_NOTIFY, (WORD)(int)(code), 0, 0, AfxSigNotify_v, \
      AFX_PMSG_CMD(static_cast<void (ThisClass::*)(NMHDR*, LRESULT*)>(&ThisClass::memberFxn)), NULL },
#define ON_NOTIFY_REFLECT_EX(code, memberFxn) \
    { WM_REFLECT_BASE + WM_NOTIFY, (WORD)(int)(code), 0, 0, AfxSigNotify_b, \
      AFX_PMSG_CMD(static_cast<BOOL (ThisClass::*)(NMHDR*, LRESULT*)>(&ThisClass::memberFxn)), NULL },
#define ON_WM_CTLCOLOR_REFLECT() \
    AFX_WND_ENTRY(WM_REFLECT_BASE + WM_CTLCOLOR, AfxSig_h_D_u, HBRUSH (CWnd::*)(CDC*, UINT), CtlColor)
#define ON_WM_DRAWITEM_REFLECT() \
    AFX_WND_ENTRY(WM_REFLECT_BASE + WM_DRAWITEM, AfxSig_v_DRAW, void (CWnd::*)(LPDRAWITEMSTRUCT), DrawItem)
#define ON_WM_MEASUREITEM_REFLECT() \
    AFX_WND_ENTRY(WM_REFLECT_BASE + WM_MEASUREITEM, AfxSig_v_MEASURE, void (CWnd::*)(LPMEASUREITEMSTRUCT), MeasureItem)

// ---- user and registered messages ------------------------------------------------
#define ON_MESSAGE(message, memberFxn) \
    { message, 0, 0, 0, AfxSig_l_w_l, \
      AFX_PMSG_CAST(static_cast<LRESULT (CWnd::*)(WPARAM, LPARAM)>(&ThisClass::memberFxn)), NULL },
#define ON_REGISTERED_MESSAGE(nMessageVariable, memberFxn) \
    { 0xC002, 0, 0, 0, AfxSig_l_w_l, \
      AFX_PMSG_CAST(static_cast<LRESULT (CWnd::*)(WPARAM, LPARAM)>(&ThisClass::memberFxn)), \
      &(nMessageVariable) },

// ---- window messages ---------------------------------------------------------------
#define ON_WM_CREATE() AFX_WND_ENTRY(WM_CREATE, AfxSig_i_s, int (CWnd::*)(LPCREATESTRUCT), OnCreate)
#define ON_WM_NCCREATE() AFX_WND_ENTRY(WM_NCCREATE, AfxSig_i_s, BOOL (CWnd::*)(LPCREATESTRUCT), OnNcCreate)
#define ON_WM_DESTROY() AFX_WND_ENTRY(WM_DESTROY, AfxSig_v_v, void (CWnd::*)(), OnDestroy)
#define ON_WM_NCDESTROY() AFX_WND_ENTRY(WM_NCDESTROY, AfxSig_v_v, void (CWnd::*)(), OnNcDestroy)
#define ON_WM_CLOSE() AFX_WND_ENTRY(WM_CLOSE, AfxSig_v_v, void (CWnd::*)(), OnClose)
#define ON_WM_PAINT() AFX_WND_ENTRY(WM_PAINT, AfxSig_v_v, void (CWnd::*)(), OnPaint)
#define ON_WM_NCPAINT() AFX_WND_ENTRY(WM_NCPAINT, AfxSig_v_v, void (CWnd::*)(), OnNcPaint)
#define ON_WM_FONTCHANGE() AFX_WND_ENTRY(WM_FONTCHANGE, AfxSig_v_v, void (CWnd::*)(), OnFontChange)
#define ON_WM_MOUSELEAVE() AFX_WND_ENTRY(WM_MOUSELEAVE, AfxSig_v_v, void (CWnd::*)(), OnMouseLeave)
#define ON_WM_NCMOUSELEAVE() AFX_WND_ENTRY(WM_NCMOUSELEAVE, AfxSig_v_v, void (CWnd::*)(), OnNcMouseLeave)
#define ON_WM_NCACTIVATE() AFX_WND_ENTRY(WM_NCACTIVATE, AfxSig_b_b, BOOL (CWnd::*)(BOOL), OnNcActivate)
#define ON_WM_THEMECHANGED() AFX_WND_ENTRY(WM_THEMECHANGED, AfxSig_l_v, LRESULT (CWnd::*)(), OnThemeChanged)
#define ON_WM_NCCALCSIZE() \
    AFX_WND_ENTRY(WM_NCCALCSIZE, AfxSig_v_b_NCCALC, void (CWnd::*)(BOOL, NCCALCSIZE_PARAMS*), OnNcCalcSize)
#define ON_WM_NCHITTEST() AFX_WND_ENTRY(WM_NCHITTEST, AfxSig_l_p, LRESULT (CWnd::*)(CPoint), OnNcHitTest)
#define ON_WM_NCLBUTTONDOWN() \
    AFX_WND_ENTRY(WM_NCLBUTTONDOWN, AfxSig_v_u_p, void (CWnd::*)(UINT, CPoint), OnNcLButtonDown)
#define ON_WM_NCMOUSEMOVE() AFX_WND_ENTRY(WM_NCMOUSEMOVE, AfxSig_v_u_p, void (CWnd::*)(UINT, CPoint), OnNcMouseMove)
#define ON_WM_ERASEBKGND() AFX_WND_ENTRY(WM_ERASEBKGND, AfxSig_b_D, BOOL (CWnd::*)(CDC*), OnEraseBkgnd)
#define ON_WM_SIZE() AFX_WND_ENTRY(WM_SIZE, AfxSig_v_u_ii, void (CWnd::*)(UINT, int, int), OnSize)
#define ON_WM_SIZING() AFX_WND_ENTRY(WM_SIZING, AfxSig_v_u_pr, void (CWnd::*)(UINT, LPRECT), OnSizing)
#define ON_WM_MOVE() AFX_WND_ENTRY(WM_MOVE, AfxSig_v_ii, void (CWnd::*)(int, int), OnMove)
#define ON_WM_TIMER() AFX_WND_ENTRY(WM_TIMER, AfxSig_v_up, void (CWnd::*)(UINT_PTR), OnTimer)
#define ON_WM_SETFOCUS() AFX_WND_ENTRY(WM_SETFOCUS, AfxSig_v_W, void (CWnd::*)(CWnd*), OnSetFocus)
#define ON_WM_KILLFOCUS() AFX_WND_ENTRY(WM_KILLFOCUS, AfxSig_v_W, void (CWnd::*)(CWnd*), OnKillFocus)
#define ON_WM_KEYDOWN() AFX_WND_ENTRY(WM_KEYDOWN, AfxSig_v_uuu, void (CWnd::*)(UINT, UINT, UINT), OnKeyDown)
#define ON_WM_KEYUP() AFX_WND_ENTRY(WM_KEYUP, AfxSig_v_uuu, void (CWnd::*)(UINT, UINT, UINT), OnKeyUp)
#define ON_WM_SYSKEYDOWN() AFX_WND_ENTRY(WM_SYSKEYDOWN, AfxSig_v_uuu, void (CWnd::*)(UINT, UINT, UINT), OnSysKeyDown)
#define ON_WM_SYSKEYUP() AFX_WND_ENTRY(WM_SYSKEYUP, AfxSig_v_uuu, void (CWnd::*)(UINT, UINT, UINT), OnSysKeyUp)
#define ON_WM_CHAR() AFX_WND_ENTRY(WM_CHAR, AfxSig_v_uuu, void (CWnd::*)(UINT, UINT, UINT), OnChar)
#define ON_WM_SYSCHAR() AFX_WND_ENTRY(WM_SYSCHAR, AfxSig_v_uuu, void (CWnd::*)(UINT, UINT, UINT), OnSysChar)
#define ON_WM_LBUTTONDOWN() AFX_WND_ENTRY(WM_LBUTTONDOWN, AfxSig_v_u_p, void (CWnd::*)(UINT, CPoint), OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_WND_ENTRY(WM_LBUTTONUP, AfxSig_v_u_p, void (CWnd::*)(UINT, CPoint), OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() \
    AFX_WND_ENTRY(WM_LBUTTONDBLCLK, AfxSig_v_u_p, void (CWnd::*)(UINT, CPoint), OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() AFX_WND_ENTRY(WM_RBUTTONDOWN, AfxSig_v_u_p, void (CWnd::*)(UINT, CPoint), OnRButtonDown)
#define ON_WM_RBUTTONUP() AFX_WND_ENTRY(WM_RBUTTONUP, AfxSig_v_u_p, void (CWnd::*)(UINT, CPoint), OnRButtonUp)
#define ON_WM_RBUTTONDBLCLK() \
    AFX_WND_ENTRY(WM_RBUTTONDBLCLK, AfxSig_v_u_p, void (CWnd::*)(UINT, CPoint), OnRButtonDblClk)
#define ON_WM_MBUTTONDOWN() AFX_WND_ENTRY(WM_MBUTTONDOWN, AfxSig_v_u_p, void (CWnd::*)(UINT, CPoint), OnMButtonDown)
#define ON_WM_MBUTTONUP() AFX_WND_ENTRY(WM_MBUTTONUP, AfxSig_v_u_p, void (CWnd::*)(UINT, CPoint), OnMButtonUp)
#define ON_WM_MBUTTONDBLCLK() \
    AFX_WND_ENTRY(WM_MBUTTONDBLCLK, AfxSig_v_u_p, void (CWnd::*)(UINT, CPoint), OnMButtonDblClk)
#define ON_WM_MOUSEMOVE() AFX_WND_ENTRY(WM_MOUSEMOVE, AfxSig_v_u_p, void (CWnd::*)(UINT, CPoint), OnMouseMove)
#define ON_WM_MOUSEWHEEL() \
    AFX_WND_ENTRY(WM_MOUSEWHEEL, AfxSig_b_u_s_p, BOOL (CWnd::*)(UINT, short, CPoint), OnMouseWheel)
#define ON_WM_MOUSEACTIVATE() \
    AFX_WND_ENTRY(WM_MOUSEACTIVATE, AfxSig_i_W_uu, int (CWnd::*)(CWnd*, UINT, UINT), OnMouseActivate)
#define ON_WM_SETCURSOR() AFX_WND_ENTRY(WM_SETCURSOR, AfxSig_b_W_uu, BOOL (CWnd::*)(CWnd*, UINT, UINT), OnSetCursor)
#define ON_WM_CTLCOLOR() AFX_WND_ENTRY(WM_CTLCOLOR, AfxSig_h_D_W_u, HBRUSH (CWnd::*)(CDC*, CWnd*, UINT), OnCtlColor)
#define ON_WM_DRAWITEM() \
    AFX_WND_ENTRY(WM_DRAWITEM, AfxSig_v_i_DRAW, void (CWnd::*)(int, LPDRAWITEMSTRUCT), OnDrawItem)
#define ON_WM_MEASUREITEM() \
    AFX_WND_ENTRY(WM_MEASUREITEM, AfxSig_v_i_MEASURE, void (CWnd::*)(int, LPMEASUREITEMSTRUCT), OnMeasureItem)
#define ON_WM_COMPAREITEM() \
    AFX_WND_ENTRY(WM_COMPAREITEM, AfxSig_i_i_COMPARE, int (CWnd::*)(int, LPCOMPAREITEMSTRUCT), OnCompareItem)
#define ON_WM_DELETEITEM() \
    AFX_WND_ENTRY(WM_DELETEITEM, AfxSig_v_i_DELETE, void (CWnd::*)(int, LPDELETEITEMSTRUCT), OnDeleteItem)
#define ON_WM_GETDLGCODE() AFX_WND_ENTRY(WM_GETDLGCODE, AfxSig_u_v, UINT (CWnd::*)(), OnGetDlgCode)
#define ON_WM_SHOWWINDOW() AFX_WND_ENTRY(WM_SHOWWINDOW, AfxSig_v_b_u, void (CWnd::*)(BOOL, UINT), OnShowWindow)
#define ON_WM_ENABLE() AFX_WND_ENTRY(WM_ENABLE, AfxSig_v_b, void (CWnd::*)(BOOL), OnEnable)
#define ON_WM_ACTIVATE() AFX_WND_ENTRY(WM_ACTIVATE, AfxSig_v_u_W_b, void (CWnd::*)(UINT, CWnd*, BOOL), OnActivate)
#define ON_WM_CAPTURECHANGED() AFX_WND_ENTRY(WM_CAPTURECHANGED, AfxSig_v_W2, void (CWnd::*)(CWnd*), OnCaptureChanged)
#define ON_WM_WINDOWPOSCHANGING() \
    AFX_WND_ENTRY(WM_WINDOWPOSCHANGING, AfxSig_v_POS, void (CWnd::*)(WINDOWPOS*), OnWindowPosChanging)
#define ON_WM_WINDOWPOSCHANGED() \
    AFX_WND_ENTRY(WM_WINDOWPOSCHANGED, AfxSig_v_POS, void (CWnd::*)(WINDOWPOS*), OnWindowPosChanged)
#define ON_WM_STYLECHANGED() \
    AFX_WND_ENTRY(WM_STYLECHANGED, AfxSig_v_i_STYLE, void (CWnd::*)(int, LPSTYLESTRUCT), OnStyleChanged)
#define ON_WM_HSCROLL() AFX_WND_ENTRY(WM_HSCROLL, AfxSig_v_uu_W, void (CWnd::*)(UINT, UINT, CScrollBar*), OnHScroll)
#define ON_WM_VSCROLL() AFX_WND_ENTRY(WM_VSCROLL, AfxSig_v_uu_W, void (CWnd::*)(UINT, UINT, CScrollBar*), OnVScroll)
#define ON_WM_CONTEXTMENU() AFX_WND_ENTRY(WM_CONTEXTMENU, AfxSig_v_W_p, void (CWnd::*)(CWnd*, CPoint), OnContextMenu)
#define ON_WM_MENUSELECT() AFX_WND_ENTRY(WM_MENUSELECT, AfxSig_v_u_u_M, void (CWnd::*)(UINT, UINT, HMENU), OnMenuSelect)
#define ON_WM_MENUCHAR() AFX_WND_ENTRY(WM_MENUCHAR, AfxSig_l_u_u_M, LRESULT (CWnd::*)(UINT, UINT, CMenu*), OnMenuChar)
#define ON_WM_INITMENU() AFX_WND_ENTRY(WM_INITMENU, AfxSig_v_M, void (CWnd::*)(CMenu*), OnInitMenu)
#define ON_WM_INITMENUPOPUP() \
    AFX_WND_ENTRY(WM_INITMENUPOPUP, AfxSig_v_M_u_b, void (CWnd::*)(CMenu*, UINT, BOOL), OnInitMenuPopup)
#define ON_WM_SYSCOMMAND() AFX_WND_ENTRY(WM_SYSCOMMAND, AfxSig_v_u_l, void (CWnd::*)(UINT, LPARAM), OnSysCommand)
#define ON_WM_SETTINGCHANGE() \
    AFX_WND_ENTRY(WM_SETTINGCHANGE, AfxSig_v_u_sz, void (CWnd::*)(UINT, LPCTSTR), OnSettingChange)

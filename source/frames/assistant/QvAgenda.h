#pragma once
// The agenda control that the assistant sheet hosts on its left: an outside ActiveX control
// created by class id, driven through the vtable interface IQvAgenda (every operation returns
// an HRESULT) and reporting through two dispatch events.
#include <ole2.h>

// {1B281E3C-0496-4D0E-84D3-BB8D2EEBB703}
const CLSID CLSID_QvAgenda = {0x1b281e3c, 0x0496, 0x4d0e, {0x84, 0xd3, 0xbb, 0x8d, 0x2e, 0xeb, 0xb7, 0x03}};
// {D3B3DCBB-B155-49D1-A6C4-9D114F58A45C}
const IID IID_IQvAgenda = {0xd3b3dcbb, 0xb155, 0x49d1, {0xa6, 0xc4, 0x9d, 0x11, 0x4f, 0x58, 0xa4, 0x5c}};

// Dispatch ids of the control's events.
#define QVAGENDA_EVENT_ITEMCLICKED 1 // ItemClicked(long index), after CanChange allowed the click
#define QVAGENDA_EVENT_CANCHANGE 2   // CanChange(long index, short* allow), before
// Bit of GetItemFlags: the item may be jumped to without checks.
#define QVAGENDA_ITEM_FREEJUMP 2

// The slots the sheet does not call are kept so that every operation sits at its place in the
// table (IUnknown's three operations are 0 to 2).
struct IQvAgenda : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Unused3() = 0;
    virtual HRESULT STDMETHODCALLTYPE LoadBaseDir(BSTR directory) = 0;                        // 4
    virtual HRESULT STDMETHODCALLTYPE AddItem(BSTR text, long* index) = 0;                    // 5
    virtual HRESULT STDMETHODCALLTYPE InsertItem(long index, BSTR text) = 0;                  // 6
    virtual HRESULT STDMETHODCALLTYPE RemoveItem(long index) = 0;                             // 7
    virtual HRESULT STDMETHODCALLTYPE Unused8() = 0;
    virtual HRESULT STDMETHODCALLTYPE SelectItem(long index) = 0;                             // 9
    virtual HRESULT STDMETHODCALLTYPE GetCurrentItem(long* index) = 0;                        // 10
    virtual HRESULT STDMETHODCALLTYPE SetItemText(long index, BSTR text) = 0;                 // 11
    virtual HRESULT STDMETHODCALLTYPE GetItemFlags(long index, long* flags) = 0;              // 12
    virtual HRESULT STDMETHODCALLTYPE Unused13() = 0;
    virtual HRESULT STDMETHODCALLTYPE Unused14() = 0;
    virtual HRESULT STDMETHODCALLTYPE AddItemWithImage(BSTR text, BSTR image, long* index) = 0; // 15
    virtual HRESULT STDMETHODCALLTYPE InsertItemWithImage(long index, BSTR text, BSTR image) = 0; // 16
    virtual HRESULT STDMETHODCALLTYPE EnableItem(long index, long enable) = 0;                // 17
    virtual HRESULT STDMETHODCALLTYPE LoadDefaultView() = 0;                                  // 18
    virtual HRESULT STDMETHODCALLTYPE Unused19() = 0;
    virtual HRESULT STDMETHODCALLTYPE Unused20() = 0;
    virtual HRESULT STDMETHODCALLTYPE Unused21() = 0;
    virtual HRESULT STDMETHODCALLTYPE Unused22() = 0;
    virtual HRESULT STDMETHODCALLTYPE Unused23() = 0;
    virtual HRESULT STDMETHODCALLTYPE Unused24() = 0;
    virtual HRESULT STDMETHODCALLTYPE Unused25() = 0;
    virtual HRESULT STDMETHODCALLTYPE Unused26() = 0;
    virtual HRESULT STDMETHODCALLTYPE SetImageSize(long width, long height) = 0;              // 27
    virtual HRESULT STDMETHODCALLTYPE ShowImages(VARIANT_BOOL show) = 0;                      // 28
};

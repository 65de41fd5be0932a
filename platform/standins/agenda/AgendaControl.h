#pragma once
// The agenda stand-in: a list of items in a child window, clickable, with the agenda
// interface, in-place activation, the two events through a connection point, and a record of
// every call in the file named by AGENDA_STANDIN_LOG.
#include "../../../source/frames/assistant/QvAgenda.h"
#include "AgendaStandin.h"
#include "StandinControl.h"

#include <ocidl.h>
#include <olectl.h>
#include <string>
#include <vector>

class AgendaControl : public IQvAgenda,
                      public IAgendaStandin,
                      public StandinControl,
                      public IConnectionPointContainer,
                      public IConnectionPoint,
                      public IProvideClassInfo2 {
public:
    AgendaControl();
    static LONG Alive();

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;

    // IQvAgenda
    STDMETHODIMP Unused3() override { return E_NOTIMPL; }
    STDMETHODIMP LoadBaseDir(BSTR directory) override;
    STDMETHODIMP AddItem(BSTR text, long* index) override;
    STDMETHODIMP InsertItem(long index, BSTR text) override;
    STDMETHODIMP RemoveItem(long index) override;
    STDMETHODIMP Unused8() override { return E_NOTIMPL; }
    STDMETHODIMP SelectItem(long index) override;
    STDMETHODIMP GetCurrentItem(long* index) override;
    STDMETHODIMP SetItemText(long index, BSTR text) override;
    STDMETHODIMP GetItemFlags(long index, long* flags) override;
    STDMETHODIMP Unused13() override { return E_NOTIMPL; }
    STDMETHODIMP Unused14() override { return E_NOTIMPL; }
    STDMETHODIMP AddItemWithImage(BSTR text, BSTR image, long* index) override;
    STDMETHODIMP InsertItemWithImage(long index, BSTR text, BSTR image) override;
    STDMETHODIMP EnableItem(long index, long enable) override;
    STDMETHODIMP LoadDefaultView() override;
    STDMETHODIMP Unused19() override { return E_NOTIMPL; }
    STDMETHODIMP Unused20() override { return E_NOTIMPL; }
    STDMETHODIMP Unused21() override { return E_NOTIMPL; }
    STDMETHODIMP Unused22() override { return E_NOTIMPL; }
    STDMETHODIMP Unused23() override { return E_NOTIMPL; }
    STDMETHODIMP Unused24() override { return E_NOTIMPL; }
    STDMETHODIMP Unused25() override { return E_NOTIMPL; }
    STDMETHODIMP Unused26() override { return E_NOTIMPL; }
    STDMETHODIMP SetImageSize(long width, long height) override;
    STDMETHODIMP ShowImages(VARIANT_BOOL show) override;

    // IAgendaStandin
    STDMETHODIMP SetItemFlags(long index, long flags) override;

    // IConnectionPointContainer
    STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints**) override { return E_NOTIMPL; }
    STDMETHODIMP FindConnectionPoint(REFIID riid, IConnectionPoint** point) override;

    // IConnectionPoint (one sink at a time); Unadvise also stands for IOleObject's
    STDMETHODIMP GetConnectionInterface(IID* iid) override;
    STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer** container) override;
    STDMETHODIMP Advise(IUnknown* sink, DWORD* cookie) override;
    STDMETHODIMP Unadvise(DWORD cookie) override;
    STDMETHODIMP EnumConnections(IEnumConnections**) override { return E_NOTIMPL; }

    // IProvideClassInfo2
    STDMETHODIMP GetClassInfo(ITypeInfo** info) override
    {
        *info = NULL;
        return E_NOTIMPL;
    }
    STDMETHODIMP GetGUID(DWORD kind, GUID* guid) override;

    // The window's side: a click on row index, a key.
    void Click(long index);
    void Paint(HDC dc) override;
    bool ViewMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    void Key(UINT vk);

private:
    ~AgendaControl() override;
    void Record(const std::wstring& line) override;
    void OnActivate(IOleClientSite* site) override;
    void OnClose() override;
    struct Item {
        std::wstring text;
        std::wstring image;
        bool enabled = true;
        long flags = 0;
    };
    bool Valid(long index) const { return index >= 0 && index < (long)m_items.size(); }
    void Insert(long index, BSTR text, BSTR image);
    // Fires an event to the advised sink; false when there is none or it failed.
    bool Fire(DISPID dispid, DISPPARAMS& params);

    LONG m_refs;
    std::vector<Item> m_items;
    long m_current;
    bool m_viewLoaded;
    IDispatch* m_sink;
};

// Appends one line to the call record (ANSI), when AGENDA_STANDIN_LOG names a file.
void RecordAgendaCall(const std::wstring& line);

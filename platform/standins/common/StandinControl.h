#pragma once
// The OLE side of a stand-in ActiveX control: the client site, in-place activation in a child
// window of the control's own window class, moving it and closing it. The control supplies
// IUnknown, its class id, what it records, how it paints and the messages its window takes.
#include <windows.h>
#include <ole2.h>
#include <olectl.h>
#include <string>

class StandinControl : public IOleObject, public IOleInPlaceObject {
public:
    // IOleObject
    STDMETHODIMP SetClientSite(IOleClientSite* site) override;
    STDMETHODIMP GetClientSite(IOleClientSite** site) override;
    STDMETHODIMP SetHostNames(LPCOLESTR, LPCOLESTR) override { return S_OK; }
    STDMETHODIMP Close(DWORD saveOption) override;
    STDMETHODIMP SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
    STDMETHODIMP InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP GetClipboardData(DWORD, IDataObject**) override { return E_NOTIMPL; }
    STDMETHODIMP DoVerb(LONG verb, LPMSG, IOleClientSite* site, LONG, HWND parent, LPCRECT rect) override;
    STDMETHODIMP EnumVerbs(IEnumOLEVERB**) override { return E_NOTIMPL; }
    STDMETHODIMP Update() override { return S_OK; }
    STDMETHODIMP IsUpToDate() override { return S_OK; }
    STDMETHODIMP GetUserClassID(CLSID* clsid) override;
    STDMETHODIMP GetUserType(DWORD, LPOLESTR*) override { return E_NOTIMPL; }
    STDMETHODIMP SetExtent(DWORD, SIZEL*) override { return E_NOTIMPL; }
    STDMETHODIMP GetExtent(DWORD, SIZEL*) override { return E_NOTIMPL; }
    STDMETHODIMP Advise(IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP Unadvise(DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP EnumAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }
    STDMETHODIMP GetMiscStatus(DWORD, DWORD* status) override;
    STDMETHODIMP SetColorScheme(LOGPALETTE*) override { return E_NOTIMPL; }

    // IOleWindow / IOleInPlaceObject
    STDMETHODIMP GetWindow(HWND* window) override;
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP InPlaceDeactivate() override;
    STDMETHODIMP UIDeactivate() override { return S_OK; }
    STDMETHODIMP SetObjectRects(LPCRECT pos, LPCRECT clip) override;
    STDMETHODIMP ReactivateAndUndo() override { return E_NOTIMPL; }

    // The window's side: painting (also for WM_PRINTCLIENT) and the other messages; false
    // leaves a message to the default window procedure.
    virtual void Paint(HDC dc) = 0;
    virtual bool ViewMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

protected:
    // The window class: its name, cursor and background brush (NULL: Paint fills it all).
    StandinControl(const CLSID& clsid, const char* viewClass, LPCSTR cursor, HBRUSH background);
    virtual ~StandinControl();

    virtual void Record(const std::wstring& line) = 0;
    // The site agreed to the in-place activation; the window comes next.
    virtual void OnActivate(IOleClientSite*) {}
    // Close was called; the window goes next.
    virtual void OnClose() {}

    HWND View() const { return m_window; }
    void Redraw();
    void DestroyView();

private:
    CLSID m_clsid;
    const char* m_viewClass;
    LPCSTR m_cursor;
    HBRUSH m_background;
    IOleClientSite* m_site;
    HWND m_window;
};

#pragma once
// What the account stand-in's objects share: reference counting, the interfaces they answer to
// (IUnknown, IDispatch and their own dual interface), names of their dispatch members and the
// count of objects alive in the process.
#include <windows.h>
#include <oleauto.h>
#include <string>

LONG AccountsObjectsAlive();
void AccountsObjectCreated();
void AccountsObjectDeleted();

struct AccountsMember {
    const wchar_t* name;
    DISPID id;
};

// The dispatch ids of names from a member table; DISP_E_UNKNOWNNAME for any name not in it.
HRESULT AccountsIdsOfNames(const AccountsMember* members, size_t count, LPOLESTR* names, UINT nameCount, DISPID* ids);

// The member table of an object's dispatch interface.
struct AccountsMembers {
    const AccountsMember* members;
    size_t count;
};

template <class Interface, const IID* InterfaceId>
class AccountsObject : public Interface {
public:
    explicit AccountsObject(AccountsMembers members) : m_members(members), m_refs(1) { AccountsObjectCreated(); }

    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override
    {
        if (ppv == NULL)
            return E_POINTER;
        if (!IsEqualIID(riid, IID_IUnknown) && !IsEqualIID(riid, IID_IDispatch) && !IsEqualIID(riid, *InterfaceId)) {
            *ppv = NULL;
            return E_NOINTERFACE;
        }
        *ppv = static_cast<Interface*>(this);
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return InterlockedIncrement(&m_refs); }
    STDMETHODIMP_(ULONG) Release() override
    {
        LONG refs = InterlockedDecrement(&m_refs);
        if (refs == 0)
            delete this;
        return refs;
    }
    STDMETHODIMP GetTypeInfoCount(UINT* count) override
    {
        if (count == NULL)
            return E_POINTER;
        *count = 0;
        return S_OK;
    }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override
    {
        return AccountsIdsOfNames(m_members.members, m_members.count, names, count, ids);
    }

protected:
    virtual ~AccountsObject() { AccountsObjectDeleted(); }

private:
    AccountsMembers m_members;
    LONG m_refs;
};

// Sets the thread's error information (source, German text) and gives E_FAIL.
HRESULT AccountsFailure(const wchar_t* source, const char* text);
// The only argument of a dispatch call as text; DISP_E_BADPARAMCOUNT or DISP_E_TYPEMISMATCH.
HRESULT AccountsTextArgument(const DISPPARAMS* params, BSTR* text);
// A result of a dispatch call: the text is taken over, or freed when no result is wanted.
void AccountsReturnText(VARIANT* result, BSTR text);
// Appends a line to the call record (ACCOUNTS_STANDIN_LOG).
void AccountsRecord(const std::wstring& line);
// An environment variable that steers the stand-ins; empty when missing.
std::wstring AccountsSetting(const wchar_t* name);

#pragma once
// IDispatch over a small table of member names, for the stand-in's automation objects.
#include "StandinObject.h"
#include <string>

// What names a stand-in module: the source of its automation errors and the environment
// variables of its call record and of its busy member. Each stand-in DLL defines it once.
struct StandinIdentity {
    const wchar_t* source;
    const char* logVariable;
    const wchar_t* rejectVariable;
};
extern const StandinIdentity g_standinIdentity;

// Thrown by a member to report an automation error; becomes DISP_E_EXCEPTION with the text.
struct StandinFault {
    std::wstring description;
};

class StandinDispatch : public StandinObject {
public:
    struct Member {
        const wchar_t* name;
        DISPID id;
    };

    StandinDispatch(const Member* members, size_t count);

    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                                     EXCEPINFO* excepInfo, UINT* argErr) override;

protected:
    // Carries out one call; throws StandinFault for an automation error.
    virtual void Call(DISPID id, WORD flags, const DISPPARAMS& params, VARIANT* result) = 0;

    // Arguments by position (0 = first); a missing or omitted argument counts as absent.
    static bool HasArg(const DISPPARAMS& params, UINT index);
    static std::wstring TextArg(const DISPPARAMS& params, UINT index);
    static std::wstring ArgForLog(const DISPPARAMS& params, UINT index);
    // "Name(first, second...)" with the arguments as passed, for the call record.
    static std::wstring Describe(const wchar_t* name, const DISPPARAMS& params);
    static bool IsPut(WORD flags) { return (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0; }
    static void ReturnDispatch(VARIANT* result, IDispatch* object);
    static void ReturnText(VARIANT* result, const std::wstring& text);
    [[noreturn]] static void Fail(const std::wstring& description);

private:
    const wchar_t* MemberName(DISPID id) const;
    // A busy server: the member named by the reject variable answers RPC_E_CALL_REJECTED.
    bool Rejects(DISPID id) const;

    const Member* m_members;
    size_t m_count;
};

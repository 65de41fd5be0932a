#pragma once
// Type information of the library's COM interfaces, taken from its own TYPELIB resource.
#include <windows.h>
#include <oleauto.h>

namespace Quorvel {
namespace UI {

// The type information that describes the vtable interface iid (for a dual interface
// the interface itself, not its dispatch view), with a reference added.
HRESULT GetInterfaceTypeInfo(REFIID iid, ITypeInfo** ppInfo);

// The module handle of the theme library, set when the library is loaded.
HMODULE GetThemeModule();
void SetThemeModule(HMODULE module);

} // namespace UI
} // namespace Quorvel

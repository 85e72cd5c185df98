#include "WindowProvider.h"

#include <QtGui/private/uiacontroltypeids_p.h>
#include <QtGui/private/uiapropertyids_p.h>
#include <set>
#include <string>

namespace {

// Every one alive, so that an event's element can be told to be one.
std::set<const WindowProvider*>& living() {
    static std::set<const WindowProvider*> all;
    return all;
}

} // namespace

WindowProvider::WindowProvider(HWND window) : m_window(window) {
    living().insert(this);
}

WindowProvider* WindowProvider::of(IRawElementProviderSimple* provider) {
    auto* candidate = static_cast<WindowProvider*>(provider);
    return living().count(candidate) ? candidate : nullptr;
}

HRESULT WindowProvider::QueryInterface(REFIID id, void** object) {
    if (!object) return E_INVALIDARG;
    if (id == __uuidof(IUnknown) || id == __uuidof(IRawElementProviderSimple)) {
        *object = static_cast<IRawElementProviderSimple*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG WindowProvider::Release() {
    const ULONG left = --m_references;
    if (!left) {
        living().erase(this);
        delete this;
    }
    return left;
}

HRESULT WindowProvider::get_ProviderOptions(ProviderOptions* options) {
    if (!options) return E_INVALIDARG;
    *options = ProviderOptions_ServerSideProvider;
    return S_OK;
}

HRESULT WindowProvider::GetPatternProvider(PATTERNID, IUnknown** provider) {
    if (!provider) return E_INVALIDARG;
    *provider = nullptr;
    return S_OK;
}

HRESULT WindowProvider::GetPropertyValue(PROPERTYID property, VARIANT* value) {
    if (!value) return E_INVALIDARG;
    VariantInit(value);
    switch (property) {
    case UIA_NativeWindowHandlePropertyId:
        value->vt = VT_I4;
        value->lVal = LONG(reinterpret_cast<INT_PTR>(m_window));
        break;
    case UIA_ControlTypePropertyId:
        value->vt = VT_I4;
        value->lVal = UIA_WindowControlTypeId;
        break;
    case UIA_NamePropertyId: {
        std::wstring caption(size_t(GetWindowTextLengthW(m_window)) + 1, L'\0');
        caption.resize(size_t(GetWindowTextW(m_window, caption.data(), int(caption.size()))));
        value->vt = VT_BSTR;
        value->bstrVal = SysAllocString(caption.c_str());
        break;
    }
    default:
        break;
    }
    return S_OK;
}

HRESULT WindowProvider::get_HostRawElementProvider(IRawElementProviderSimple** host) {
    if (!host) return E_INVALIDARG;
    *host = nullptr;
    return S_OK;
}

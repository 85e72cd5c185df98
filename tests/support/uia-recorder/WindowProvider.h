#pragma once

#include <windows.h>
// The UIA declarations Qt's windows platform is built with; the types before the interfaces.
// clang-format off
#include <QtGui/private/uiatypes_p.h>
#include <QtGui/private/uiaserverinterfaces_p.h>
// clang-format on

// What UiaHostProviderFromHwnd hands out: a provider standing for a window itself, which
// answers its handle, its caption and its control type.
class WindowProvider : public IRawElementProviderSimple {
public:
    explicit WindowProvider(HWND window);
    virtual ~WindowProvider() = default;

    HWND window() const { return m_window; }
    // The provider, if it is one of these.
    static WindowProvider* of(IRawElementProviderSimple* provider);

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* options) override;
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID pattern, IUnknown** provider) override;
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID property, VARIANT* value) override;
    HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** host) override;

private:
    HWND m_window;
    ULONG m_references = 1;
};

#include "app/accessibility/ResultSpeech.h"
#include "controls/Announcer.h"

#include <QString>
#include <QWidget>
#include <windows.h>

namespace {

// UI Automation's NotificationKind_Other and NotificationProcessing_ImportantMostRecent: an
// important sentence that replaces one of the same activity not yet read.
constexpr int NotificationKindOther = 4;
constexpr int ImportantMostRecent = 1;
const wchar_t* const ResultsActivity = L"CalculationResults";

// The providers are COM objects; only their IUnknown is needed here.
using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND window, IUnknown** provider);
using RaiseNotificationEvent = HRESULT(WINAPI*)(IUnknown* provider, int kind, int processing,
                                                BSTR text, BSTR activity);

struct UiAutomation {
    HostProviderFromHwnd hostProviderFromHwnd = nullptr;
    RaiseNotificationEvent raiseNotificationEvent = nullptr;
};

template <typename Function> Function lookUp(HMODULE library, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

// Found at run time in the system folder's UI Automation core, the one Qt loads: a Windows
// without the notification (before Windows 10 1709) still runs the program, unannounced.
const UiAutomation& uiAutomation() {
    static const UiAutomation found = [] {
        UiAutomation functions;
        HMODULE core =
            LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        if (core) {
            functions.hostProviderFromHwnd =
                lookUp<HostProviderFromHwnd>(core, "UiaHostProviderFromHwnd");
            functions.raiseNotificationEvent =
                lookUp<RaiseNotificationEvent>(core, "UiaRaiseNotificationEvent");
        }
        return functions;
    }();
    return found;
}

} // namespace

// Narrator, NVDA and JAWS read a UI Automation notification whatever has the focus; Qt raises
// none for a sentence of the program's own.
void speakResults(TAnnouncer& announcer, QWidget& window, const QString& sentence) {
    announcer.announce(sentence);
    const UiAutomation& uia = uiAutomation();
    if (sentence.isEmpty() || !uia.hostProviderFromHwnd || !uia.raiseNotificationEvent) return;
    IUnknown* provider = nullptr;
    const auto hwnd = reinterpret_cast<HWND>(window.window()->winId());
    if (FAILED(uia.hostProviderFromHwnd(hwnd, &provider)) || !provider) return;
    BSTR text = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(sentence.utf16()),
                                  UINT(sentence.size()));
    BSTR activity = SysAllocString(ResultsActivity);
    uia.raiseNotificationEvent(provider, NotificationKindOther, ImportantMostRecent, text,
                               activity);
    SysFreeString(activity);
    SysFreeString(text);
    provider->Release();
}

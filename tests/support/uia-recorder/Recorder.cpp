// A stand-in for Windows' uiautomationcore.dll, for the Windows tests under Wine only (Wine's
// own UI Automation client hangs as soon as it navigates). It answers what Qt's windows
// platform asks of the DLL, keeps the root provider Qt hands over for each window, walks
// Qt's providers from there on the calling thread, and records every event raised through
// it. It shows what the program gives UI Automation, not what UIA's core or a screen reader
// makes of it. Never installed: the tests copy it into their Wine prefix's system32.
//
// Besides the UIA functions it exports, for the tests in the same process:
//   RecorderTree(HWND): the window's provider tree, one JSON object a line, depth first;
//   RecorderEvents(): the events raised since the last call, one JSON object a line.
// Both texts stay valid until the next call. With UIA_RECORDER_LOG naming a file (a Windows
// path), every tree and event is also appended to it, in UTF-8.

#include "JsonLine.h"
#include "WindowProvider.h"

#include <QtGui/private/uiacontroltypeids_p.h>
#include <QtGui/private/uiaeventids_p.h>
#include <QtGui/private/uiageneralids_p.h>
#include <QtGui/private/uiapatternids_p.h>
#include <QtGui/private/uiapropertyids_p.h>
#include <map>
#include <string>

#define RECORDER_EXPORT extern "C" __declspec(dllexport)

namespace {

// No element tree of this program is anywhere near as deep or as large.
constexpr int MostDepth = 40;
constexpr int MostElements = 5000;

std::map<HWND, IRawElementProviderSimple*>& roots() {
    static std::map<HWND, IRawElementProviderSimple*> kept;
    return kept;
}

std::wstring& pendingEvents() {
    static std::wstring lines;
    return lines;
}

void appendToLog(const std::wstring& lines) {
    wchar_t path[MAX_PATH];
    if (!GetEnvironmentVariableW(L"UIA_RECORDER_LOG", path, MAX_PATH)) return;
    const int size = WideCharToMultiByte(CP_UTF8, 0, lines.data(), int(lines.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string utf8(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, lines.data(), int(lines.size()), utf8.data(), size, nullptr,
                        nullptr);
    HANDLE file = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteFile(file, utf8.data(), DWORD(utf8.size()), &written, nullptr);
    CloseHandle(file);
}

const wchar_t* controlTypeName(long id) {
    static const wchar_t* const names[] = {
        L"Button",      L"Calendar",    L"CheckBox",  L"ComboBox",     L"Edit",     L"Hyperlink",
        L"Image",       L"ListItem",    L"List",      L"Menu",         L"MenuBar",  L"MenuItem",
        L"ProgressBar", L"RadioButton", L"ScrollBar", L"Slider",       L"Spinner",  L"StatusBar",
        L"Tab",         L"TabItem",     L"Text",      L"ToolBar",      L"ToolTip",  L"Tree",
        L"TreeItem",    L"Custom",      L"Group",     L"Thumb",        L"DataGrid", L"DataItem",
        L"Document",    L"SplitButton", L"Window",    L"Pane",         L"Header",   L"HeaderItem",
        L"Table",       L"TitleBar",    L"Separator", L"SemanticZoom", L"AppBar"};
    const long index = id - UIA_ButtonControlTypeId;
    return index >= 0 && index < long(std::size(names)) ? names[index] : L"";
}

const wchar_t* eventName(EVENTID id) {
    switch (id) {
    case UIA_AutomationFocusChangedEventId:
        return L"focus";
    case UIA_Window_WindowOpenedEventId:
        return L"windowOpened";
    case UIA_Window_WindowClosedEventId:
        return L"windowClosed";
    case UIA_SelectionItem_ElementSelectedEventId:
        return L"elementSelected";
    case UIA_Text_TextChangedEventId:
        return L"textChanged";
    case UIA_Text_TextSelectionChangedEventId:
        return L"textSelectionChanged";
    case UIA_MenuOpenedEventId:
        return L"menuOpened";
    case UIA_MenuClosedEventId:
        return L"menuClosed";
    case UIA_MenuModeStartEventId:
        return L"menuModeStart";
    case UIA_MenuModeEndEventId:
        return L"menuModeEnd";
    case UIA_Invoke_InvokedEventId:
        return L"invoked";
    case UIA_LiveRegionChangedEventId:
        return L"liveRegionChanged";
    case UIA_SystemAlertEventId:
        return L"systemAlert";
    default:
        return L"";
    }
}

const wchar_t* propertyName(PROPERTYID id) {
    switch (id) {
    case UIA_NamePropertyId:
        return L"Name";
    case UIA_ValueValuePropertyId:
        return L"Value";
    case UIA_RangeValueValuePropertyId:
        return L"RangeValue";
    case UIA_ToggleToggleStatePropertyId:
        return L"ToggleState";
    case UIA_SelectionItemIsSelectedPropertyId:
        return L"IsSelected";
    case UIA_ExpandCollapseExpandCollapseStatePropertyId:
        return L"ExpandCollapseState";
    case UIA_FullDescriptionPropertyId:
        return L"FullDescription";
    case UIA_HelpTextPropertyId:
        return L"HelpText";
    default:
        return L"";
    }
}

// A variant as JSON: a text, a number, a truth value or null.
std::wstring variantJson(const VARIANT& value) {
    JsonLine one;
    switch (value.vt) {
    case VT_BSTR:
        one.text(L"v", value.bstrVal);
        break;
    case VT_I4:
        one.number(L"v", value.lVal);
        break;
    case VT_BOOL:
        one.flag(L"v", value.boolVal != VARIANT_FALSE);
        break;
    case VT_R8:
        one.number(L"v", (long long)value.dblVal);
        break;
    default:
        return L"null";
    }
    const std::wstring object = one.object();
    return object.substr(5, object.size() - 6); // {"v":...}
}

VARIANT property(IRawElementProviderSimple* element, PROPERTYID id) {
    VARIANT value;
    VariantInit(&value);
    if (FAILED(element->GetPropertyValue(id, &value))) VariantInit(&value);
    return value;
}

std::wstring textProperty(IRawElementProviderSimple* element, PROPERTYID id) {
    VARIANT value = property(element, id);
    std::wstring text = value.vt == VT_BSTR && value.bstrVal ? value.bstrVal : L"";
    VariantClear(&value);
    return text;
}

bool flagProperty(IRawElementProviderSimple* element, PROPERTYID id) {
    VARIANT value = property(element, id);
    const bool set = value.vt == VT_BOOL && value.boolVal != VARIANT_FALSE;
    VariantClear(&value);
    return set;
}

template <typename Pattern> Pattern* pattern(IRawElementProviderSimple* element, PATTERNID id) {
    IUnknown* provider = nullptr;
    if (FAILED(element->GetPatternProvider(id, &provider)) || !provider) return nullptr;
    Pattern* wanted = nullptr;
    if (FAILED(provider->QueryInterface(__uuidof(Pattern), reinterpret_cast<void**>(&wanted))))
        wanted = nullptr;
    provider->Release();
    return wanted;
}

template <typename T> T* query(IUnknown* object) {
    T* wanted = nullptr;
    if (!object || FAILED(object->QueryInterface(__uuidof(T), reinterpret_cast<void**>(&wanted))))
        return nullptr;
    return wanted;
}

// What identifies an element: its control type, name, automation id and value, and the
// name of the window it is in.
void identify(IRawElementProviderSimple* element, JsonLine& json) {
    if (WindowProvider* window = WindowProvider::of(element)) {
        json.text(L"type", L"Window");
        json.text(L"name", textProperty(window, UIA_NamePropertyId));
        json.flag(L"host", true);
        return;
    }
    VARIANT type = property(element, UIA_ControlTypePropertyId);
    json.text(L"type", type.vt == VT_I4 ? controlTypeName(type.lVal) : L"");
    json.text(L"name", textProperty(element, UIA_NamePropertyId));
    json.text(L"id", textProperty(element, UIA_AutomationIdPropertyId));
    if (auto* value = pattern<IValueProvider>(element, UIA_ValuePatternId)) {
        BSTR text = nullptr;
        BOOL readOnly = FALSE;
        value->get_Value(&text);
        value->get_IsReadOnly(&readOnly);
        json.text(L"value", text);
        json.flag(L"readOnly", readOnly);
        SysFreeString(text);
        value->Release();
    }
    if (auto* fragment = query<IRawElementProviderFragment>(element)) {
        IRawElementProviderFragmentRoot* root = nullptr;
        if (SUCCEEDED(fragment->get_FragmentRoot(&root)) && root) {
            if (auto* simple = query<IRawElementProviderSimple>(root)) {
                json.text(L"window", textProperty(simple, UIA_NamePropertyId));
                simple->Release();
            }
            root->Release();
        }
        fragment->Release();
    }
}

// Everything the tests look at of an element in a tree.
void describe(IRawElementProviderSimple* element, IRawElementProviderFragment* fragment,
              JsonLine& json) {
    identify(element, json);
    json.text(L"help", textProperty(element, UIA_HelpTextPropertyId));
    json.text(L"description", textProperty(element, UIA_FullDescriptionPropertyId));
    json.flag(L"focusable", flagProperty(element, UIA_IsKeyboardFocusablePropertyId));
    json.flag(L"focused", flagProperty(element, UIA_HasKeyboardFocusPropertyId));
    json.flag(L"enabled", flagProperty(element, UIA_IsEnabledPropertyId));
    UiaRect box{};
    if (SUCCEEDED(fragment->get_BoundingRectangle(&box)))
        json.raw(L"rect", L"[" + std::to_wstring(long(box.left)) + L"," +
                              std::to_wstring(long(box.top)) + L"," +
                              std::to_wstring(long(box.width)) + L"," +
                              std::to_wstring(long(box.height)) + L"]");
    std::wstring patterns;
    const auto offers = [&](PATTERNID id, const wchar_t* name) {
        IUnknown* provider = nullptr;
        if (FAILED(element->GetPatternProvider(id, &provider)) || !provider) return;
        provider->Release();
        patterns += (patterns.empty() ? L"\"" : L",\"") + std::wstring(name) + L"\"";
    };
    offers(UIA_InvokePatternId, L"Invoke");
    offers(UIA_TogglePatternId, L"Toggle");
    offers(UIA_SelectionItemPatternId, L"SelectionItem");
    offers(UIA_ExpandCollapsePatternId, L"ExpandCollapse");
    json.raw(L"patterns", L"[" + patterns + L"]");
    if (auto* item = pattern<ISelectionItemProvider>(element, UIA_SelectionItemPatternId)) {
        BOOL selected = FALSE;
        item->get_IsSelected(&selected);
        json.flag(L"selected", selected);
        item->Release();
    }
    if (auto* toggle = pattern<IToggleProvider>(element, UIA_TogglePatternId)) {
        ToggleState state = ToggleState_Off;
        toggle->get_ToggleState(&state);
        json.number(L"toggle", state);
        toggle->Release();
    }
}

void walk(IRawElementProviderFragment* fragment, int depth, std::wstring& lines, int& left) {
    if (--left < 0 || depth > MostDepth) return;
    if (auto* element = query<IRawElementProviderSimple>(fragment)) {
        JsonLine json;
        json.number(L"depth", depth);
        describe(element, fragment, json);
        lines += json.line();
        element->Release();
    }
    IRawElementProviderFragment* child = nullptr;
    if (FAILED(fragment->Navigate(NavigateDirection_FirstChild, &child))) child = nullptr;
    while (child) {
        walk(child, depth + 1, lines, left);
        IRawElementProviderFragment* next = nullptr;
        if (left < 0 || FAILED(child->Navigate(NavigateDirection_NextSibling, &next)))
            next = nullptr;
        child->Release();
        child = next;
    }
}

void record(JsonLine& json) {
    const std::wstring line = json.line();
    pendingEvents() += line;
    appendToLog(line);
}

void recordEvent(const wchar_t* event, IRawElementProviderSimple* element, JsonLine& json) {
    JsonLine about;
    if (element) identify(element, about);
    JsonLine line;
    line.text(L"event", event);
    line.raw(L"element", about.object());
    line.raw(L"details", json.object());
    record(line);
}

} // namespace

RECORDER_EXPORT BOOL WINAPI UiaClientsAreListening() {
    return TRUE;
}

RECORDER_EXPORT LRESULT WINAPI UiaReturnRawElementProvider(HWND window, WPARAM, LPARAM,
                                                           IRawElementProviderSimple* provider) {
    if (!provider) return 0;
    // Qt hands over a reference of its own each time.
    IRawElementProviderSimple*& kept = roots()[window];
    if (kept) kept->Release();
    kept = provider;
    return 0;
}

RECORDER_EXPORT HRESULT WINAPI UiaHostProviderFromHwnd(HWND window,
                                                       IRawElementProviderSimple** provider) {
    if (!provider) return E_INVALIDARG;
    *provider = nullptr;
    if (!IsWindow(window)) return E_INVALIDARG;
    *provider = new WindowProvider(window);
    return S_OK;
}

RECORDER_EXPORT HRESULT WINAPI UiaRaiseAutomationEvent(IRawElementProviderSimple* element,
                                                       EVENTID id) {
    JsonLine details;
    details.number(L"id", id);
    const wchar_t* name = eventName(id);
    recordEvent(*name ? name : L"other", element, details);
    return S_OK;
}

RECORDER_EXPORT HRESULT WINAPI UiaRaiseAutomationPropertyChangedEvent(
    IRawElementProviderSimple* element, PROPERTYID id, VARIANT, VARIANT newValue) {
    JsonLine details;
    details.number(L"id", id);
    details.text(L"property", propertyName(id));
    details.raw(L"new", variantJson(newValue));
    recordEvent(L"property", element, details);
    return S_OK;
}

RECORDER_EXPORT HRESULT WINAPI UiaRaiseStructureChangedEvent(IRawElementProviderSimple* element,
                                                             int change, int*, int) {
    JsonLine details;
    details.number(L"change", change);
    recordEvent(L"structure", element, details);
    return S_OK;
}

RECORDER_EXPORT HRESULT WINAPI UiaRaiseNotificationEvent(IRawElementProviderSimple* element,
                                                         NotificationKind kind,
                                                         NotificationProcessing processing,
                                                         BSTR text, BSTR activity) {
    JsonLine details;
    details.text(L"text", text);
    details.number(L"kind", kind);
    details.number(L"processing", processing);
    details.text(L"activity", activity);
    recordEvent(L"notification", element, details);
    return S_OK;
}

RECORDER_EXPORT HRESULT WINAPI UiaDisconnectProvider(IRawElementProviderSimple*) {
    return S_OK;
}

RECORDER_EXPORT const wchar_t* WINAPI RecorderTree(HWND window) {
    static std::wstring lines;
    lines.clear();
    // As a client's first request does; Qt answers with UiaReturnRawElementProvider.
    SendMessageW(window, WM_GETOBJECT, 0, LPARAM(DWORD(UiaRootObjectId)));
    const auto kept = roots().find(window);
    if (kept == roots().end()) return lines.c_str();
    if (auto* fragment = query<IRawElementProviderFragment>(kept->second)) {
        int left = MostElements;
        walk(fragment, 0, lines, left);
        fragment->Release();
    }
    JsonLine heading;
    heading.text(L"tree", textProperty(kept->second, UIA_NamePropertyId));
    appendToLog(heading.line() + lines);
    return lines.c_str();
}

RECORDER_EXPORT const wchar_t* WINAPI RecorderEvents() {
    static std::wstring lines;
    lines.swap(pendingEvents());
    pendingEvents().clear();
    return lines.c_str();
}

#pragma once

#include <string>
#include <windows.h>

// One JSON object on one line, built field by field; the texts stay UTF-16 as UIA gives them.
class JsonLine {
public:
    void text(const wchar_t* name, const wchar_t* value) {
        key(name);
        m_line += L'"';
        for (const wchar_t* c = value ? value : L""; *c; ++c) {
            if (*c == L'"' || *c == L'\\') {
                m_line += L'\\';
                m_line += *c;
            } else if (*c < 0x20) {
                wchar_t escaped[8];
                swprintf(escaped, 8, L"\\u%04x", unsigned(*c));
                m_line += escaped;
            } else {
                m_line += *c;
            }
        }
        m_line += L'"';
    }
    void text(const wchar_t* name, const std::wstring& value) { text(name, value.c_str()); }
    void number(const wchar_t* name, long long value) {
        key(name);
        m_line += std::to_wstring(value);
    }
    void flag(const wchar_t* name, bool value) {
        key(name);
        m_line += value ? L"true" : L"false";
    }
    // A value already written as JSON (an array, an object).
    void raw(const wchar_t* name, const std::wstring& json) {
        key(name);
        m_line += json;
    }
    std::wstring object() const { return L"{" + m_line + L"}"; }
    std::wstring line() const { return object() + L"\n"; }

private:
    void key(const wchar_t* name) {
        if (!m_line.empty()) m_line += L',';
        m_line += L'"';
        m_line += name;
        m_line += L"\":";
    }

    std::wstring m_line;
};

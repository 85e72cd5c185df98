#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <windows.h>

// An element as UI Automation is given it: control type ("Edit"), name, automation id (the
// object names from the window down, "Velmora.….PsiText"), the Value pattern's value, and
// the name of the window it is in.
struct UiaElement {
    int depth = 0;
    QString type;
    QString name;
    QString id;
    bool hasValue = false;
    QString value;
    bool readOnly = false;
    QString help;
    QString description;
    QString window;
    bool focusable = false;
    bool focused = false;
    bool enabled = false;
    bool selected = false;
    bool onWindow = false; // a window's own provider, as UiaHostProviderFromHwnd gives it
    QRect rect;
    QStringList patterns;

    static UiaElement from(const QJsonObject& json) {
        UiaElement e;
        e.depth = json[u"depth"].toInt();
        e.type = json[u"type"].toString();
        e.name = json[u"name"].toString();
        e.id = json[u"id"].toString();
        e.hasValue = json.contains(u"value");
        e.value = json[u"value"].toString();
        e.readOnly = json[u"readOnly"].toBool();
        e.help = json[u"help"].toString();
        e.description = json[u"description"].toString();
        e.window = json[u"window"].toString();
        e.focusable = json[u"focusable"].toBool();
        e.focused = json[u"focused"].toBool();
        e.enabled = json[u"enabled"].toBool();
        e.selected = json[u"selected"].toBool();
        e.onWindow = json[u"host"].toBool();
        const QJsonArray box = json[u"rect"].toArray();
        if (box.size() == 4)
            e.rect = QRect(box[0].toInt(), box[1].toInt(), box[2].toInt(), box[3].toInt());
        for (const QJsonValue& pattern : json[u"patterns"].toArray())
            e.patterns << pattern.toString();
        return e;
    }

    // The control's object name: the last part of the automation id.
    QString objectName() const { return id.section(u'.', -1); }
    QString toString() const {
        return QStringLiteral("%1 \"%2\" [%3]%4")
            .arg(type, name, objectName(),
                 hasValue ? QStringLiteral(" = \"") + value + u'"' : QString());
    }
};

// An event raised through UI Automation: focus, windowOpened, elementSelected, textChanged,
// property (a property changed: which, its new value), notification (its text and how a
// screen reader is to take it), structure, and so on.
struct UiaEvent {
    QString event;
    UiaElement element;
    QString property;
    QJsonValue newValue;
    QString text;
    int processing = -1;

    static UiaEvent from(const QJsonObject& json) {
        UiaEvent e;
        e.event = json[u"event"].toString();
        e.element = UiaElement::from(json[u"element"].toObject());
        const QJsonObject details = json[u"details"].toObject();
        e.property = details[u"property"].toString();
        e.newValue = details[u"new"];
        e.text = details[u"text"].toString();
        e.processing = details[u"processing"].toInt(-1);
        return e;
    }
    QString toString() const {
        QString said = event + u' ' + element.toString();
        if (!property.isEmpty()) said += u' ' + property + u'=' + newValue.toVariant().toString();
        if (event == u"notification")
            said += QStringLiteral(" \"%1\" (%2)").arg(text).arg(processing);
        return said;
    }
};

// What the program gives UI Automation, read in the program's own process through the
// stand-in uiautomationcore.dll (tests/support/uia-recorder) that the Windows tests load
// from the system folder, as Qt does, in place of Windows' own.
class UiaRecording {
public:
    UiaRecording() {
        wchar_t folder[MAX_PATH];
        GetSystemDirectoryW(folder, MAX_PATH);
        const std::wstring path = std::wstring(folder) + L"\\uiautomationcore.dll";
        HMODULE dll = LoadLibraryW(path.c_str());
        if (dll) {
            m_tree = reinterpret_cast<TreeFunction>(
                reinterpret_cast<void*>(GetProcAddress(dll, "RecorderTree")));
            m_events = reinterpret_cast<EventsFunction>(
                reinterpret_cast<void*>(GetProcAddress(dll, "RecorderEvents")));
        }
    }

    // False when the system folder's uiautomationcore.dll is not the recorder.
    bool loaded() const { return m_tree && m_events; }

    // The window's provider tree, depth first, as Qt hands it over on a client's first request.
    QList<UiaElement> tree(QWidget* window) const {
        QList<UiaElement> elements;
        const auto handle = reinterpret_cast<HWND>(window->winId());
        for (const QJsonObject& json : lines(m_tree(handle)))
            elements << UiaElement::from(json);
        return elements;
    }

    // As a screen reader meets the window: Qt raises events from a client's first request on.
    void listen(QWidget* window) const {
        (void)tree(window);
        (void)take();
    }

    // The events raised since the last call.
    QList<UiaEvent> take() const {
        QList<UiaEvent> events;
        for (const QJsonObject& json : lines(m_events()))
            events << UiaEvent::from(json);
        return events;
    }

private:
    using TreeFunction = const wchar_t*(WINAPI*)(HWND);
    using EventsFunction = const wchar_t*(WINAPI*)();

    static QList<QJsonObject> lines(const wchar_t* text) {
        QList<QJsonObject> objects;
        for (const QString& line : QString::fromWCharArray(text).split(u'\n', Qt::SkipEmptyParts))
            objects << QJsonDocument::fromJson(line.toUtf8()).object();
        return objects;
    }

    TreeFunction m_tree = nullptr;
    EventsFunction m_events = nullptr;
};

// The decimal separator of the user's regional settings, as Windows reports it.
inline QString regionalDecimalSeparator() {
    wchar_t reported[4] = {};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, reported, 4);
    return QString::fromWCharArray(reported);
}

// A text written with a point, as the regional settings show it.
inline QString regional(const QString& pointText) {
    static const QRegularExpression decimalPoint(QStringLiteral("(?<=\\d)\\.(?=\\d)"));
    return QString(pointText).replace(decimalPoint, regionalDecimalSeparator());
}

// The element of a tree for a control, by its object name (nullptr when it is not there).
inline const UiaElement* uiaElement(const QList<UiaElement>& tree, const QString& objectName) {
    for (const UiaElement& e : tree)
        if (e.objectName() == objectName) return &e;
    return nullptr;
}

#include "DamageClock.h"

#include "Launch.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr long long Millisecond = 1'000'000;
// Far beyond any start: a window still undamaged by then will not be.
constexpr long long DamageTimeoutNs = 10'000 * Millisecond;
// For the server to take the killed program's windows down before the next start.
constexpr long long SettleTimeoutNs = 2'000 * Millisecond;
// Starts of one program in a row whose window is mapped before it is watched: the
// launcher kept from running that long means a machine too busy to measure on.
constexpr int MaxAttempts = 5;
// How long --verbose waits for a program's own report of its first frame.
constexpr long long ReportWaitNs = 1'000 * Millisecond;
// How often to look whether a program that closed its output has ended.
constexpr int ExitCheckMs = 20;

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class T> using Reply = std::unique_ptr<T, FreeReply>;

double milliseconds(long long nanoseconds) {
    return nanoseconds / 1e6;
}

// The line the bench programs print at their own first frame, as milliseconds.
std::string ownReport(const std::string& output) {
    const std::size_t report = output.find("first_frame_ns=");
    long long nanoseconds = 0;
    if (report == std::string::npos ||
        std::sscanf(output.c_str() + report, "first_frame_ns=%lld", &nanoseconds) != 1)
        return "none";
    char text[32];
    std::snprintf(text, sizeof text, "%.1f ms", milliseconds(nanoseconds));
    return text;
}

} // namespace

std::unique_ptr<DamageClock> DamageClock::open(std::string& whyNot) {
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        whyNot = "no X display";
        return nullptr;
    }
    std::unique_ptr<DamageClock> clock(new DamageClock(connection));
    const xcb_query_extension_reply_t* extension =
        xcb_get_extension_data(connection, &xcb_damage_id);
    // The version must be asked before any other request of the extension.
    const Reply<xcb_damage_query_version_reply_t> version(
        extension && extension->present
            ? xcb_damage_query_version_reply(connection,
                                             xcb_damage_query_version(connection,
                                                                      XCB_DAMAGE_MAJOR_VERSION,
                                                                      XCB_DAMAGE_MINOR_VERSION),
                                             nullptr)
            : nullptr);
    if (!version) {
        whyNot = "the X server has no DAMAGE extension";
        return nullptr;
    }
    clock->m_damageNotify = extension->first_event + XCB_DAMAGE_NOTIFY;

    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int skipped = 0; skipped < screenNumber; ++skipped)
        xcb_screen_next(&screens);
    clock->m_root = screens.data->root;
    static constexpr char PidName[] = "_NET_WM_PID";
    const Reply<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, sizeof PidName - 1, PidName), nullptr));
    clock->m_pidAtom = atom ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};

    // Each new top-level is reported as it is made, before it can be mapped.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, clock->m_root, XCB_CW_EVENT_MASK, &mask);
    clock->syncAndDrop();
    return clock;
}

DamageClock::DamageClock(xcb_connection_t* connection) : m_connection(connection) {}

DamageClock::~DamageClock() {
    xcb_disconnect(m_connection);
}

double DamageClock::measure(const char* program, bool verbose) {
    for (int attempt = 1;; ++attempt) {
        if (const std::optional<double> time = measureOnce(program, verbose)) return *time;
        ++m_repeatedStarts;
        if (attempt == MaxAttempts)
            fail(std::string(program) + ": its window was mapped before it could be watched, " +
                 std::to_string(MaxAttempts) + " times");
    }
}

std::optional<double> DamageClock::measureOnce(const char* program, bool verbose) {
    syncAndDrop();
    const Launched child = launch(program, true);
    Run run;
    run.child = &child;
    std::string output;
    int outputFd = child.output;
    const auto stop = [&] {
        kill(child.pid, SIGKILL);
        waitpid(child.pid, nullptr, 0);
        if (outputFd >= 0) output += readToEnd(outputFd);
        if (outputFd >= 0) close(outputFd);
        outputFd = -1;
    };

    const long long deadline = child.launchedNs + DamageTimeoutNs;
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            handle(*event, run);
            std::free(event);
        }
        if (run.window) break;
        if (xcb_connection_has_error(m_connection)) {
            stop();
            fail("lost the X display");
        }
        const long long left = deadline - monotonicNanoseconds();
        if (left <= 0) {
            stop();
            fail(std::string(program) + ": no damage to its window within " +
                 std::to_string(DamageTimeoutNs / 1'000'000'000) + " s\n" + output);
        }
        if (outputFd < 0 && waitpid(child.pid, nullptr, WNOHANG) == child.pid)
            fail(std::string(program) + " ended before its window was damaged:\n" + output);

        pollfd watched[] = {{xcb_get_file_descriptor(m_connection), POLLIN, 0},
                            {outputFd, POLLIN, 0}};
        const int waitMs = outputFd < 0 ? ExitCheckMs : static_cast<int>(left / Millisecond) + 1;
        poll(watched, 2, waitMs);
        if (outputFd >= 0 && watched[1].revents && !readSome(outputFd, output)) {
            close(outputFd);
            outputFd = -1;
        }
    }

    Watched& window = run.watched[run.window];
    window.attributesRead = true;
    const Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(m_connection, window.attributes, nullptr));
    const bool late = !attributes || attributes->map_state != XCB_MAP_STATE_UNMAPPED;
    // The program's own report may come after the damage; worth the wait only to show it.
    for (const long long until = monotonicNanoseconds() + ReportWaitNs;
         verbose && outputFd >= 0 && output.find("first_frame_ns=") == std::string::npos &&
         monotonicNanoseconds() < until;) {
        pollfd programOutput{outputFd, POLLIN, 0};
        if (poll(&programOutput, 1, static_cast<int>(ReportWaitNs / Millisecond)) <= 0 ||
            !readSome(outputFd, output))
            break;
    }
    stop();
    settle(run);

    if (verbose) {
        const auto since = [&](long long at) {
            return at ? milliseconds(at - child.launchedNs) : -1.0;
        };
        std::fprintf(stderr,
                     "%s: window 0x%x made %.1f ms, mapped %.1f ms, damaged %.1f ms "
                     "(%ux%u at %d,%d)%s; own report %s; %zu top-levels watched\n",
                     program, run.window, since(window.createdNs), since(window.mappedNs),
                     since(run.damagedNs), run.area.width, run.area.height, run.area.x, run.area.y,
                     late ? ", WATCHED ONLY AFTER ITS MAP" : "", ownReport(output).c_str(),
                     run.watched.size());
    }
    if (late) return std::nullopt;
    return milliseconds(run.damagedNs - child.launchedNs);
}

void DamageClock::handle(const xcb_generic_event_t& event, Run& run) {
    const int type = event.response_type & 0x7f;
    const auto watched = [&run](xcb_window_t window) {
        const auto found = run.watched.find(window);
        return found == run.watched.end() ? nullptr : &found->second;
    };
    if (type == XCB_CREATE_NOTIFY) {
        const auto& created = reinterpret_cast<const xcb_create_notify_event_t&>(event);
        if (created.parent == m_root && !watched(created.window)) watch(created.window, run);
    } else if (type == XCB_MAP_NOTIFY) {
        const auto& mapped = reinterpret_cast<const xcb_map_notify_event_t&>(event);
        if (Watched* window = watched(mapped.window); window && !window->mappedNs)
            window->mappedNs = monotonicNanoseconds();
    } else if (type == XCB_REPARENT_NOTIFY) {
        const auto& reparented = reinterpret_cast<const xcb_reparent_notify_event_t&>(event);
        if (Watched* window = watched(reparented.window)) window->frame = reparented.parent;
    } else if (type == XCB_DESTROY_NOTIFY) {
        const auto& destroyed = reinterpret_cast<const xcb_destroy_notify_event_t&>(event);
        if (Watched* window = watched(destroyed.window)) window->destroyed = true;
    } else if (type == m_damageNotify && !run.window) {
        // Taken as the event is read; finding out whose window it is comes after.
        const long long now = monotonicNanoseconds();
        const auto& damaged = reinterpret_cast<const xcb_damage_notify_event_t&>(event);
        Watched* window = watched(damaged.drawable);
        if (!window || window->checked) return;
        window->checked = true;
        if (!isProgramsWindow(damaged.drawable, run.child->pid)) return;
        run.window = damaged.drawable;
        run.damagedNs = now;
        run.area = damaged.area;
    }
    // Errors are of windows gone before they could be watched; nothing to do.
}

void DamageClock::watch(xcb_window_t window, Run& run) {
    Watched& watched = run.watched[window];
    watched.createdNs = monotonicNanoseconds();
    watched.damage = xcb_generate_id(m_connection);
    xcb_damage_create(m_connection, watched.damage, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    // Its map and end, also once a window manager has put it in a frame.
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, window, XCB_CW_EVENT_MASK, &mask);
    // Answered after the damage object is made: unmapped then means no paint was missed.
    watched.attributes = xcb_get_window_attributes(m_connection, window);
    xcb_flush(m_connection);
}

// Qt, like most toolkits, puts the process id on each of its top-levels before mapping it;
// a window manager's frame has another or none.
bool DamageClock::isProgramsWindow(xcb_window_t window, pid_t pid) {
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1),
        nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return false;
    uint32_t value = 0;
    std::memcpy(&value, xcb_get_property_value(reply.get()), sizeof value);
    return value == static_cast<uint32_t>(pid);
}

// The server takes all of a killed client's windows down at once; waiting for the measured
// one, and the frame around it, leaves the next start an idle server.
void DamageClock::settle(Run& run) {
    const auto gone = [&run](xcb_window_t window) {
        const auto found = run.watched.find(window);
        return found == run.watched.end() || found->second.destroyed;
    };
    const xcb_window_t frame = run.watched[run.window].frame;
    const long long deadline = monotonicNanoseconds() + SettleTimeoutNs;
    for (long long left; !(gone(run.window) && gone(frame)) &&
                         (left = deadline - monotonicNanoseconds()) > 0 &&
                         !xcb_connection_has_error(m_connection);) {
        pollfd display{xcb_get_file_descriptor(m_connection), POLLIN, 0};
        poll(&display, 1, static_cast<int>(left / Millisecond) + 1);
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            handle(*event, run);
            std::free(event);
        }
    }
    for (auto& [window, watched] : run.watched) {
        if (!watched.destroyed) xcb_damage_destroy(m_connection, watched.damage);
        if (!watched.attributesRead) xcb_discard_reply(m_connection, watched.attributes.sequence);
    }
    syncAndDrop();
}

// A round trip, then every event so far dropped: nothing of an earlier run is left.
void DamageClock::syncAndDrop() {
    free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
        std::free(event);
}

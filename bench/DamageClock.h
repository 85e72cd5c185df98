#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

struct Launched;

// Times a program as a desktop user sees it: from just before its spawn to the X server's
// first damage report of its top-level window, on the display named by DISPLAY. The program
// is told to stay after its first frame and is killed once the damage is seen.
class DamageClock {
public:
    // Null, with the reason in whyNot, when there is no display or it lacks the extension.
    static std::unique_ptr<DamageClock> open(std::string& whyNot);
    ~DamageClock();
    DamageClock(const DamageClock&) = delete;
    DamageClock& operator=(const DamageClock&) = delete;

    // Milliseconds from the spawn to the first damage. Ends the launcher, the program killed,
    // should it end or stay undamaged too long. With verbose, each run's details on stderr.
    double measure(const char* program, bool verbose);

    // Starts measured again because the window was mapped before it was watched, so its
    // first paint may have been missed.
    int repeatedStarts() const { return m_repeatedStarts; }

private:
    struct Watched {
        xcb_damage_damage_t damage = 0;
        // The map state just after the damage object was made.
        xcb_get_window_attributes_cookie_t attributes{};
        long long createdNs = 0;
        long long mappedNs = 0;
        xcb_window_t frame = 0;
        bool checked = false;
        bool attributesRead = false;
        bool destroyed = false;
    };
    struct Run {
        const Launched* child = nullptr;
        std::map<xcb_window_t, Watched> watched;
        xcb_window_t window = 0;
        long long damagedNs = 0;
        xcb_rectangle_t area{};
    };

    explicit DamageClock(xcb_connection_t* connection);
    // Nothing when the window was mapped before it was watched.
    std::optional<double> measureOnce(const char* program, bool verbose);
    void handle(const xcb_generic_event_t& event, Run& run);
    void watch(xcb_window_t window, Run& run);
    bool isProgramsWindow(xcb_window_t window, pid_t pid);
    bool waitForEvents(long long deadlineNs, int otherFd);
    void settle(Run& run);
    void syncAndDrop();

    xcb_connection_t* m_connection;
    xcb_window_t m_root = 0;
    xcb_atom_t m_pidAtom = 0;
    int m_damageNotify = 0;
    int m_repeatedStarts = 0;
};

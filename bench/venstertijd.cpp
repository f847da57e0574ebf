// Starts one program on the X display and measures how long it takes until its first top-level
// window is mapped, and how much memory it holds once it has settled. Prints one line:
//
//   <ms from the start of the process to the window's MapNotify> <VmRSS in KiB> <ms until settled>
//
// The last is when the process was last seen using processor time before it went quiet (its first
// picture drawn and its start-up work done); it is read every 20 ms from /proc in clock ticks, so
// it is coarse (tens of milliseconds), unlike the first.
// The clock starts just before the fork and stops at the server's MapNotify for the first window
// that is not override-redirect (menus and tooltips are), seen through SubstructureNotify on the
// root window: the time is the server's own moment of mapping, not a polled guess. "Settled" is
// when the process has used no processor time for a few tenths of a second (its event loop
// waits); then VmRSS is read from /proc/PID/status and the program is ended.
//
//   venstertijd PROGRAM [ARGUMENT...]     (bench/opstart.sh runs it, one start per call)

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

using Klok = std::chrono::steady_clock;

/// The processor time (user and system, in clock ticks) the process has used so far; -1 when
/// it is gone.
long long processortijd(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string regel;
    if (!std::getline(stat, regel))
        return -1;
    // The name in parentheses may hold spaces: the fields are counted after its closing one.
    const std::size_t einde = regel.rfind(')');
    if (einde == std::string::npos)
        return -1;
    std::istringstream velden(regel.substr(einde + 2));
    std::string veld;
    long long utime = 0, stime = 0;
    // After the name: state is field 3; utime and stime are fields 14 and 15.
    for (int nummer = 3; nummer <= 15 && velden >> veld; ++nummer) {
        if (nummer == 14)
            utime = std::atoll(veld.c_str());
        if (nummer == 15)
            stime = std::atoll(veld.c_str());
    }
    return utime + stime;
}

/// VmRSS of the process in KiB; -1 when it is gone.
long long residentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string regel;
    while (std::getline(status, regel))
        if (regel.rfind("VmRSS:", 0) == 0)
            return std::atoll(regel.c_str() + 6);
    return -1;
}

/// Waits until the process has used no processor time for `stil` in a row, at most `hoogstens`;
/// returns the moment it was last seen working.
Klok::time_point wachtTotStil(pid_t pid, std::chrono::milliseconds stil,
                              std::chrono::milliseconds hoogstens) {
    const auto stap = std::chrono::milliseconds(20);
    const auto einde = Klok::now() + hoogstens;
    long long vorige = processortijd(pid);
    auto stilSinds = Klok::now();
    while (Klok::now() < einde) {
        std::this_thread::sleep_for(stap);
        const long long nu = processortijd(pid);
        if (nu < 0)
            break;
        if (nu != vorige) {
            vorige = nu;
            stilSinds = Klok::now();
        } else if (Klok::now() - stilSinds >= stil) {
            break;
        }
    }
    return stilSinds;
}

bool leeft(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == 0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: venstertijd PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    int scherm = 0;
    xcb_connection_t* verbinding = xcb_connect(nullptr, &scherm);
    if (xcb_connection_has_error(verbinding)) {
        std::fprintf(stderr, "venstertijd: no X display\n");
        return 2;
    }
    xcb_screen_iterator_t schermen = xcb_setup_roots_iterator(xcb_get_setup(verbinding));
    for (int i = 0; i < scherm; ++i)
        xcb_screen_next(&schermen);
    const xcb_window_t wortel = schermen.data->root;
    const std::uint32_t masker = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so the server has taken the mask before the program starts.
    if (std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> fout(
            xcb_request_check(verbinding, xcb_change_window_attributes_checked(
                                              verbinding, wortel, XCB_CW_EVENT_MASK, &masker)),
            &std::free);
        fout) {
        std::fprintf(stderr, "venstertijd: cannot watch the root window\n");
        return 2;
    }

    const auto begin = Klok::now();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("venstertijd: fork");
        return 2;
    }
    if (pid == 0) {
        close(xcb_get_file_descriptor(verbinding));
        execvp(argv[1], argv + 1);
        std::fprintf(stderr, "venstertijd: cannot start %s: %s\n", argv[1], std::strerror(errno));
        _exit(127);
    }

    // The first top-level window that is mapped; the program must stay alive until then.
    double ms = -1;
    pollfd wacht{xcb_get_file_descriptor(verbinding), POLLIN, 0};
    while (ms < 0) {
        while (xcb_generic_event_t* gebeurtenis = xcb_poll_for_event(verbinding)) {
            const bool kaart = (gebeurtenis->response_type & 0x7f) == XCB_MAP_NOTIFY;
            if (kaart &&
                !reinterpret_cast<xcb_map_notify_event_t*>(gebeurtenis)->override_redirect &&
                ms < 0)
                ms = std::chrono::duration<double, std::milli>(Klok::now() - begin).count();
            std::free(gebeurtenis);
        }
        if (ms >= 0)
            break;
        if (xcb_connection_has_error(verbinding) || !leeft(pid)) {
            std::fprintf(stderr, "venstertijd: %s ended before it showed a window\n", argv[1]);
            return 1;
        }
        poll(&wacht, 1, 200);
    }
    xcb_disconnect(verbinding);

    const auto stil = wachtTotStil(pid, std::chrono::milliseconds(400), std::chrono::seconds(10));
    const long long rss = residentKiB(pid);
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    const double klaarMs = std::chrono::duration<double, std::milli>(stil - begin).count();
    std::printf("%.1f %lld %.0f\n", ms, rss, std::max(ms, klaarMs));
    return rss < 0 ? 1 : 0;
}

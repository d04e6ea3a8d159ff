// Start-up probe of bench/startup.sh: starts a program on the X server named by DISPLAY and
// measures the time from its start to the moment its top-level window first shows a given
// colour at a given pixel, that is, to its first painted window. It talks to the server
// directly (xcb), so that its own polling costs next to nothing.
//
//   startup_probe <x> <y> <#rrggbb> <tolerance> <timeout-ms> <program> [argument...]
//
// Prints the milliseconds and ends the program (SIGTERM) once the pixel is seen. Exit 0 when
// it was seen, 1 when the time ran out or the program ended first, 2 on bad arguments.
// The window is found among the window manager's clients (_NET_CLIENT_LIST) by its process
// id (_NET_WM_PID), which Qt sets; (x, y) are pixels of its client area.
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

// Between two looks at the server: short against start-up times of a tenth of a second,
// long enough not to compete with the program for the server.
constexpr std::chrono::microseconds PollInterval(500);

struct Rgb
{
    int r, g, b;
};

std::optional<Rgb> ParseColour(const char *text)
{
    if (std::strlen(text) != 7 || text[0] != '#')
        return std::nullopt;
    char *end = nullptr;
    const unsigned long value = std::strtoul(text + 1, &end, 16);
    if (*end != '\0')
        return std::nullopt;
    return Rgb{int(value >> 16 & 0xff), int(value >> 8 & 0xff), int(value & 0xff)};
}

xcb_atom_t Atom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// The CARDINAL/WINDOW values of a property, or nothing.
std::basic_string<std::uint32_t> Property(xcb_connection_t *connection, xcb_window_t window,
                                          xcb_atom_t property)
{
    // A window that has just gone answers with an error, which is dropped here.
    xcb_generic_error_t *error = nullptr;
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
        &error);
    std::free(error);
    std::basic_string<std::uint32_t> values;
    if (reply && reply->format == 32) {
        const auto *data = static_cast<const std::uint32_t *>(xcb_get_property_value(reply));
        values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

class Probe
{
public:
    explicit Probe(xcb_connection_t *connection) : m_connection(connection)
    {
        const xcb_setup_t *setup = xcb_get_setup(connection);
        m_root = xcb_setup_roots_iterator(setup).data->root;
        m_lsbFirst = setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
        m_clientList = Atom(connection, "_NET_CLIENT_LIST");
        m_wmPid = Atom(connection, "_NET_WM_PID");
    }

    // The managed window of that process, if it has one yet.
    std::optional<xcb_window_t> WindowOf(pid_t pid) const
    {
        for (const std::uint32_t window : Property(m_connection, m_root, m_clientList)) {
            const auto owner = Property(m_connection, window, m_wmPid);
            if (!owner.empty() && pid_t(owner[0]) == pid)
                return window;
        }
        return std::nullopt;
    }

    // The colour at (x, y) of the window; nothing while it cannot be read (not viewable).
    std::optional<Rgb> PixelAt(xcb_window_t window, int x, int y) const
    {
        xcb_generic_error_t *error = nullptr;
        xcb_get_image_reply_t *reply = xcb_get_image_reply(
            m_connection,
            xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, std::int16_t(x),
                          std::int16_t(y), 1, 1, ~0u),
            &error);
        std::free(error);
        std::optional<Rgb> colour;
        // Depth 24 or 32 comes as one 32-bit pixel, 0x00RRGGBB in the server's byte order.
        if (reply && xcb_get_image_data_length(reply) >= 4) {
            const std::uint8_t *p = xcb_get_image_data(reply);
            colour = m_lsbFirst ? Rgb{p[2], p[1], p[0]} : Rgb{p[1], p[2], p[3]};
        }
        std::free(reply);
        return colour;
    }

private:
    xcb_connection_t *m_connection;
    xcb_window_t m_root;
    bool m_lsbFirst;
    xcb_atom_t m_clientList;
    xcb_atom_t m_wmPid;
};

bool Near(const Rgb &a, const Rgb &b, int tolerance)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

void Stop(pid_t pid)
{
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
}

int Usage()
{
    std::fputs("usage: startup_probe <x> <y> <#rrggbb> <tolerance> <timeout-ms> <program> "
               "[argument...]\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 7)
        return Usage();
    const int x = std::atoi(argv[1]);
    const int y = std::atoi(argv[2]);
    const std::optional<Rgb> expected = ParseColour(argv[3]);
    const int tolerance = std::atoi(argv[4]);
    const auto timeout = std::chrono::milliseconds(std::atoi(argv[5]));
    if (!expected)
        return Usage();

    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fputs("startup_probe: cannot connect to the X server\n", stderr);
        return 1;
    }
    const Probe probe(connection);

    pid_t pid = 0;
    const Clock::time_point start = Clock::now();
    if (posix_spawn(&pid, argv[6], nullptr, nullptr, argv + 6, environ) != 0) {
        std::fprintf(stderr, "startup_probe: cannot start %s\n", argv[6]);
        return 1;
    }

    std::optional<xcb_window_t> window;
    std::optional<Rgb> seen;
    while (Clock::now() - start < timeout) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "startup_probe: %s ended before showing its window\n", argv[6]);
            return 1;
        }
        if (!window)
            window = probe.WindowOf(pid);
        if (window)
            seen = probe.PixelAt(*window, x, y);
        if (seen && Near(*seen, *expected, tolerance)) {
            const std::chrono::duration<double, std::milli> elapsed = Clock::now() - start;
            std::printf("%.2f\n", elapsed.count());
            Stop(pid);
            xcb_disconnect(connection);
            return 0;
        }
        std::this_thread::sleep_for(PollInterval);
    }
    if (seen)
        std::fprintf(stderr, "startup_probe: pixel (%d, %d) still #%02x%02x%02x, expected %s\n", x,
                     y, seen->r, seen->g, seen->b, argv[3]);
    else
        std::fprintf(stderr, "startup_probe: no readable window of %s\n", argv[6]);
    Stop(pid);
    xcb_disconnect(connection);
    return 1;
}

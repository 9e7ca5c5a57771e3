#include "framework/qt/server_decorations.h"

#include <QGuiApplication>
#include <QLatin1String>
#include <QtGlobal>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

#include <dlfcn.h>
#include <wayland-client.h>

namespace {

// What the user sets of these holds as it is.
constexpr std::array kUserChoices = {"QT_WAYLAND_DISABLE_WINDOWDECORATION", "QT_WAYLAND_DECORATION",
                                     "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION",
                                     "QT_WAYLAND_SHELL_INTEGRATION"};

// The client library is the one that Qt's Wayland platform has loaded: linking it would load it
// on X11 too, 60 KiB more for nothing there. The headers give the types; none of their inline
// requests is called, each would need the library linked.
struct Client {
  decltype(&wl_display_connect) connect;
  decltype(&wl_display_disconnect) disconnect;
  decltype(&wl_display_roundtrip) roundtrip;
  decltype(&wl_proxy_marshal_flags) marshal;
  decltype(&wl_proxy_add_listener) add_listener;
  decltype(&wl_proxy_destroy) destroy;
  const wl_interface* registry;
  const wl_interface* compositor;
  const wl_interface* surface;
};

std::optional<Client> LoadedClient() {
  void* const library = ::dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_NOLOAD);
  if (!library) return std::nullopt;
  bool found = true;
  const auto symbol = [&]<class T>(T& to, const char* name) {
    to = reinterpret_cast<T>(::dlsym(library, name));
    found = found && to;
  };
  Client client{};
  symbol(client.connect, "wl_display_connect");
  symbol(client.disconnect, "wl_display_disconnect");
  symbol(client.roundtrip, "wl_display_roundtrip");
  symbol(client.marshal, "wl_proxy_marshal_flags");
  symbol(client.add_listener, "wl_proxy_add_listener");
  symbol(client.destroy, "wl_proxy_destroy");
  symbol(client.registry, "wl_registry_interface");
  symbol(client.compositor, "wl_compositor_interface");
  symbol(client.surface, "wl_surface_interface");
  ::dlclose(library);  // only drops the reference taken above; Qt keeps the library loaded
  if (!found) return std::nullopt;
  return client;
}

// The requests and events of xdg-shell and xdg-decoration at version 1, as their protocol files
// define them: the requests up to the last one used here, every event. wayland-scanner's tables
// would name libwayland's own, which only a linked library gives. No event here brings an object,
// so no argument needs its interface; wl_message takes the empty list as writable, nothing writes.
const wl_interface* no_types[2] = {};
constexpr wl_message kWmBaseRequests[] = {{"destroy", "", no_types},
                                          {"create_positioner", "n", no_types},
                                          {"get_xdg_surface", "no", no_types}};
constexpr wl_message kWmBaseEvents[] = {{"ping", "u", no_types}};
constexpr wl_interface kWmBase = {"xdg_wm_base", 1, 3, kWmBaseRequests, 1, kWmBaseEvents};
constexpr wl_message kXdgSurfaceRequests[] = {{"destroy", "", no_types},
                                              {"get_toplevel", "n", no_types}};
constexpr wl_message kXdgSurfaceEvents[] = {{"configure", "u", no_types}};
constexpr wl_interface kXdgSurface = {"xdg_surface",       1, 2,
                                      kXdgSurfaceRequests, 1, kXdgSurfaceEvents};
constexpr wl_message kToplevelRequests[] = {{"destroy", "", no_types}};
constexpr wl_message kToplevelEvents[] = {{"configure", "iia", no_types}, {"close", "", no_types}};
constexpr wl_interface kToplevel = {"xdg_toplevel", 1, 1, kToplevelRequests, 2, kToplevelEvents};
constexpr wl_message kManagerRequests[] = {{"destroy", "", no_types},
                                           {"get_toplevel_decoration", "no", no_types}};
constexpr wl_interface kManager = {
    "zxdg_decoration_manager_v1", 1, 2, kManagerRequests, 0, nullptr};
constexpr wl_message kDecorationRequests[] = {
    {"destroy", "", no_types}, {"set_mode", "u", no_types}, {"unset_mode", "", no_types}};
constexpr wl_message kDecorationEvents[] = {{"configure", "u", no_types}};
constexpr wl_interface kDecoration = {"zxdg_toplevel_decoration_v1", 1, 3,
                                      kDecorationRequests,           1, kDecorationEvents};
constexpr std::uint32_t kGetXdgSurface = 2;
constexpr std::uint32_t kGetToplevel = 1;
constexpr std::uint32_t kGetToplevelDecoration = 1;
constexpr std::uint32_t kUnsetMode = 2;
constexpr std::uint32_t kServerSide = 2;

// One connection with the objects made on it, all gone with it.
class Connection {
 public:
  explicit Connection(const Client& client) : client_(client), display_(client.connect(nullptr)) {}
  ~Connection() {
    for (wl_proxy* const proxy : proxies_) {
      if (proxy) client_.destroy(proxy);
    }
    if (display_) client_.disconnect(display_);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  wl_proxy* Display() const { return reinterpret_cast<wl_proxy*>(display_); }
  bool RoundTrip() { return client_.roundtrip(display_) >= 0; }

  // The object of `interface` that request `opcode` of `target` makes, its first argument, with
  // `object` as the second where given; null where it could not be made or `target` is null.
  wl_proxy* Make(wl_proxy* target, std::uint32_t opcode, const wl_interface* interface) {
    return Keep(target ? client_.marshal(target, opcode, interface, 1, 0, nullptr) : nullptr);
  }
  wl_proxy* Make(wl_proxy* target, std::uint32_t opcode, const wl_interface* interface,
                 wl_proxy* object) {
    return Keep(target && object ? client_.marshal(target, opcode, interface, 1, 0, nullptr, object)
                                 : nullptr);
  }
  wl_proxy* Bind(wl_proxy* registry, std::uint32_t name, const wl_interface* interface) {
    return Keep(client_.marshal(registry, WL_REGISTRY_BIND, interface, 1, 0, name, interface->name,
                                1u, nullptr));
  }
  void Send(wl_proxy* target, std::uint32_t opcode) {
    client_.marshal(target, opcode, nullptr, 1, 0);
  }

  // Calls the functions of `listener`, a table in the order of the events of `proxy`'s interface.
  template <class Listener>
  bool Listen(wl_proxy* proxy, const Listener& listener, void* data) {
    // libwayland only reads the table, which its type leaves writable.
    return client_.add_listener(
               proxy, reinterpret_cast<void (**)()>(const_cast<Listener*>(&listener)), data) == 0;
  }

 private:
  wl_proxy* Keep(wl_proxy* proxy) {
    if (proxy) proxies_[count_++] = proxy;
    return proxy;
  }

  const Client& client_;
  wl_display* display_;
  std::array<wl_proxy*, 8> proxies_{};  // as many as are made below
  std::size_t count_ = 0;
};

struct Globals {
  std::uint32_t compositor = 0;
  std::uint32_t wm_base = 0;
  std::uint32_t manager = 0;
};

void OnGlobal(void* data, wl_registry*, std::uint32_t name, const char* interface, std::uint32_t) {
  auto& globals = *static_cast<Globals*>(data);
  if (std::strcmp(interface, "wl_compositor") == 0) globals.compositor = name;
  if (std::strcmp(interface, kWmBase.name) == 0) globals.wm_base = name;
  if (std::strcmp(interface, kManager.name) == 0) globals.manager = name;
}
void OnGlobalRemoved(void*, wl_registry*, std::uint32_t) {}
constexpr wl_registry_listener kRegistryListener = {OnGlobal, OnGlobalRemoved};

struct DecorationListener {
  void (*configure)(void* data, wl_proxy* decoration, std::uint32_t mode);
};
constexpr DecorationListener kDecorationListener = {[](void* data, wl_proxy*, std::uint32_t mode) {
  *static_cast<std::optional<std::uint32_t>*>(data) = mode;
}};

// The compositor's answer for an unmapped toplevel that leaves the choice to it, as Qt's windows
// do. A compositor that does not list the protocol draws no frames.
bool CompositorDrawsFrames(const Client& client) {
  Connection connection(client);
  wl_proxy* const registry =
      connection.Make(connection.Display(), WL_DISPLAY_GET_REGISTRY, client.registry);
  Globals globals;
  if (!registry || !connection.Listen(registry, kRegistryListener, &globals) ||
      !connection.RoundTrip() || !globals.compositor || !globals.wm_base || !globals.manager) {
    return false;
  }
  wl_proxy* const surface =
      connection.Make(connection.Bind(registry, globals.compositor, client.compositor),
                      WL_COMPOSITOR_CREATE_SURFACE, client.surface);
  wl_proxy* const xdg_surface = connection.Make(
      connection.Bind(registry, globals.wm_base, &kWmBase), kGetXdgSurface, &kXdgSurface, surface);
  wl_proxy* const decoration =
      connection.Make(connection.Bind(registry, globals.manager, &kManager), kGetToplevelDecoration,
                      &kDecoration, connection.Make(xdg_surface, kGetToplevel, &kToplevel));
  std::optional<std::uint32_t> mode;
  if (!decoration || !connection.Listen(decoration, kDecorationListener, &mode)) return false;
  connection.Send(decoration, kUnsetMode);
  // The first commit without a buffer asks for the toplevel's first configure, which carries the
  // mode; a compositor may send it only after answering the round trip.
  connection.Send(surface, WL_SURFACE_COMMIT);
  for (int round = 0; round < 2 && !mode; ++round) {
    if (!connection.RoundTrip()) return false;
  }
  return mode == kServerSide;
}

}  // namespace

void LeaveFramesToCompositor() {
  if (QGuiApplication::platformName() != QLatin1String("wayland")) return;
  for (const char* const name : kUserChoices) {
    if (qEnvironmentVariableIsSet(name)) return;
  }
  const std::optional<Client> client = LoadedClient();
  if (client && CompositorDrawsFrames(*client)) {
    qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
  }
}

#include "framework/qt/wayland_exit.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QLatin1String>

#include <dlfcn.h>

namespace {

// Qt 6.4 gives the display connection out only through its private platform headers, so both
// entry points are looked up in the libraries that the Wayland platform has loaded: nothing is
// loaded here, and where one is missing the round trip is left out.
void* LoadedSymbol(const char* library, const char* name) {
  void* const handle = ::dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
  if (!handle) return nullptr;
  void* const symbol = ::dlsym(handle, name);
  ::dlclose(handle);  // only drops the reference taken above; Qt keeps the library loaded
  return symbol;
}

// QtWaylandClient::QWaylandNativeInterface::nativeResourceForIntegration(const QByteArray&), the
// platform's own answer to QPlatformNativeInterface's question, called with its object first.
using NativeResource = void* (*)(void* native_interface, const QByteArray& resource);
constexpr char kNativeResource[] =
    "_ZN15QtWaylandClient23QWaylandNativeInterface28nativeResourceForIntegrationERK10QByteArray";
using Roundtrip = int (*)(void* display);

}  // namespace

void SettleWaylandConnection() noexcept {
  if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
  const auto native_resource =
      reinterpret_cast<NativeResource>(LoadedSymbol("libQt6WaylandClient.so.6", kNativeResource));
  const auto roundtrip =
      reinterpret_cast<Roundtrip>(LoadedSymbol("libwayland-client.so.0", "wl_display_roundtrip"));
  void* const native_interface = QGuiApplication::platformNativeInterface();
  if (!native_resource || !roundtrip || !native_interface) return;
  try {
    if (void* const display = native_resource(native_interface, QByteArrayLiteral("wl_display")))
      roundtrip(display);
  } catch (...) {
    // Memory ran out on the way; the program still ends, bounded by its watch.
  }
}

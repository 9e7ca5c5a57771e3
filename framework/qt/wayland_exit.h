// Qt 6.4's Wayland client can hang for ever as it closes its display connection. Its event thread
// may stop without making the read that the GUI thread had just prepared for it; the thread that
// reads the windows' frame events then waits for that read, and the teardown waits for that
// thread. A round trip to the compositor from the GUI thread returns only once every read prepared
// before it has been made, and with no event handled after it the GUI thread prepares none again.
#pragma once

// Makes that round trip on the Wayland platform; elsewhere it does nothing. Called after the
// forms are gone, as the last use of the display before the application object ends.
void SettleWaylandConnection() noexcept;

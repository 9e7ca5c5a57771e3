// How the main window first appears, from the show command that the launcher asked for.
#pragma once

enum class ShowState { kNormal, kMaximized, kMinimizedInactive };

// The launcher's show commands that the program tells apart.
inline constexpr int kShowNormal = 1;
inline constexpr int kShowMinimized = 2;
inline constexpr int kShowMaximized = 3;
inline constexpr int kMinimize = 6;
inline constexpr int kShowMinimizedNoActivate = 7;
inline constexpr int kForceMinimize = 11;

// The launcher's show commands: 3 asks for a maximised window; 2, 6, 7 and 11 for a minimised
// one, which starts as the taskbar entry alone and inactive; every other command gives a normal
// window.
ShowState ShowStateFor(int show_command);

// The show command the program was started with; launchers that pass none give a normal window.
// Each platform defines it.
int LauncherShowCommand();

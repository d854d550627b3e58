// The start-up benchmark runs this program again as a child that paints one window and leaves.
#pragma once

/// The first argument that makes this program such a child.
inline constexpr const char* STARTUP_CHILD = "--startup-child";

/// Runs the child that `argv` asks for, and returns its exit code.
int runStartupChild(int argc, char** argv);

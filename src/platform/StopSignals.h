#pragma once
#include <functional>

namespace platform {

// The end of the run asked for from outside: SIGTERM (a logout, a shutdown), SIGHUP (the terminal
// went away) and SIGINT (Ctrl+C). The signal handler only notes the signal and writes a byte to a
// pipe; the event loop reads it, tells the program, and then cancels the modal windows from the
// top down, one per pass of the loop, as their own Close or Cancel does, until none is left. The
// run so ends through each window's own end, with the clean-up of a normal end.
class StopSignals {
public:
    // Catches the three signals from now on; onStop runs once, from the event loop, before the
    // first window is cancelled.
    static void Watch(std::function<void()> onStop);
    // Gives the signals their default action back; a signal already caught stays noted.
    static void Unwatch();
    // The signal that asked for the end; 0 for none.
    static int Received();
    // The process's end after its clean-up: ended by the signal received, as if it had not been
    // caught, so that whoever started the program learns why it ended; else returns exitCode.
    static int Finish(int exitCode);
};

}  // namespace platform

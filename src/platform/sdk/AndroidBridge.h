#pragma once
// The stand-in for the calls the game makes on the phone's own classes. The
// device answers nothing here: each call is written to the event log
// ("android<TAB>...") for tests to read.

namespace sdk {

class AndroidBridge {
public:
    static void Vibrate(int milliseconds);
};

}  // namespace sdk

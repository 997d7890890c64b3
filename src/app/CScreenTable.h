#pragma once
#include <functional>
#include <map>

class CPravelloApp;

// The screens the loop can show, by next-screen value (the screen's template id). Each entry
// builds its screen, hands over what the application holds for it, runs it modally and
// destroys it.
class CScreenTable {
public:
    using Runner = std::function<void(CPravelloApp&)>;

    void Register(int screenId, Runner runner);
    bool Contains(int screenId) const;
    // Runs the screen; false for an unknown id (nothing runs).
    bool Run(int screenId, CPravelloApp& app) const;

private:
    std::map<int, Runner> m_runners;
};

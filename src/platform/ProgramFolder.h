#pragma once
#include <QString>

namespace platform {

// Where the running program file lives. Needs no application object, so the language
// manager can search it while the application object is still being built.
class ProgramFolder {
public:
    // The folder with a trailing '/'; empty when the program file cannot be determined.
    static QString Path();
};

}  // namespace platform

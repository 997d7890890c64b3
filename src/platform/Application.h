#pragma once
#include <memory>

class QApplication;

namespace platform {

// The process's GUI application: created first in main, alive for the whole run.
class Application {
public:
    Application(int& argc, char** argv);
    ~Application();

private:
    std::unique_ptr<QApplication> m_application;
};

}  // namespace platform

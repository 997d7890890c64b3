#include "platform/Application.h"

#include <QApplication>
#include <QFont>

#include "platform/ProgramLook.h"

namespace platform {

Application::Application(int& argc, char** argv) : m_application(std::make_unique<QApplication>(argc, argv)) {
    QApplication::setApplicationName(QStringLiteral("Pravello"));
    // The screens were laid out for Arial; fontconfig maps it to the metric-compatible face.
    QApplication::setFont(QFont(QStringLiteral("Arial"), 9));
    ProgramLook::Apply();
    // Every screen is closed by its own commands; the loop decides when the run ends.
    QApplication::setQuitOnLastWindowClosed(false);
}

Application::~Application() = default;

}  // namespace platform

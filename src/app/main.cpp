/*
 * Runs the application object once and returns its exit code through StopSignals::Finish, whatever
 * InitInstance returned.
 */
#include "app/CPravelloApp.h"
#include "platform/Application.h"
#include "platform/StopSignals.h"

int main(int argc, char** argv) {
    platform::Application application(argc, argv);
    CPravelloApp theApp;
    theApp.InitInstance();
    return platform::StopSignals::Finish(theApp.ExitInstance());
}

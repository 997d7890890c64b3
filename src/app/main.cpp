/*
 * Runs the catalogue application inside the platform's application object and returns its exit
 * code.
 */
#include "app/CPravelloApp.h"
#include "platform/Application.h"

int main(int argc, char** argv) {
    platform::Application application(argc, argv);
    CPravelloApp theApp;
    theApp.InitInstance();
    return theApp.ExitInstance();
}

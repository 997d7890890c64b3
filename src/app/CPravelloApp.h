#pragma once
#include <memory>

#include "app/CScreenTable.h"
#include "framework/CAppContext.h"

namespace platform {
class Dialog;
}

// The application object: prepares a run (single instance, font settings, the working copy
// of the product database, the empty cart, the backdrop, the language choice) and then shows
// one full-screen screen at a time, chosen by the next-screen value.
class CPravelloApp : public CAppContext {
public:
    CPravelloApp();
    ~CPravelloApp() override;

    // The whole run; always false, as the screens have ended when it returns.
    bool InitInstance();
    // Deletes the working copy unless another instance owns it (or the lock could not be taken);
    // the process exit code.
    int ExitInstance();

    bool InitModuleDir();
    bool LoadFontSettings();
    // False, after saying so, when the working copy lacks a table or column the screens read.
    bool CheckCatalogue();
    // False, after a warning, when the file could not be emptied (the cart then starts empty).
    bool EmptyCartFile();
    // Removes the temporaries that a save killed half way left beside the program's files.
    void SweepStaleTemporaries();
    // Hands what a killed run left of the working copy to a removal that the start does not wait for.
    static void SetAsideLeftoverCopies();
    void RunScreenLoop();

    void EnsureUserData() override;
    // Ends the program after a fatal layout error: message, working copy deleted, exit code 1.
    [[noreturn]] void FatalError(const QString& message);

    CScreenTable& Screens() { return m_screens; }

private:
    // False when this run must not go on: another holds the lock, or (after saying so) the system
    // folder cannot hold one.
    bool TakeInstanceLock();
    // From the instance lock on: the signals of a logout or shutdown, and the loss of the display.
    void WatchForTheEnd();
    static bool IsStopRequested();
    void CreateBackdrop();
    void RunLanguageScreen();
    void RegisterScreens();
    QString FontSettingsPath() const;

    CScreenTable m_screens;
    std::unique_ptr<platform::Dialog> m_backdrop;
    // What the process returns: a run that could not start on the catalogue tells whoever started it.
    int m_nExitCode = 0;
    bool m_bWatchingTheEnd = false;
};

#pragma once
#include <QString>

#include "framework/CLanguageManager.h"
#include "framework/CScreenIds.h"
#include "framework/CSearchRequest.h"

// The state of one run that every window reads: language, fonts, the next screen and what is
// handed over to it. CPravelloApp (app/) derives from it and adds the start-up and the screen
// loop; screens below app/ reach the run through App(), so their dependencies point down.
class CAppContext {
public:
    CAppContext();
    virtual ~CAppContext();
    CAppContext(const CAppContext&) = delete;
    CAppContext& operator=(const CAppContext&) = delete;

    // Navigation setters: a screen calls one and then closes itself.
    void GoHome();
    void GoBeltsByDimension();
    void GoCars(const QString& vehicleId);
    void GoLightCommercial(const QString& vehicleId);
    void GoTrucks(const QString& vehicleId);
    void GoBuses(const QString& vehicleId);
    void GoTractors(const QString& vehicleId);
    void GoScooters(const QString& vehicleId);
    void GoBelts(const QString& mode, const QString& code, const QString& model, const QString& year,
                 const QString& function);
    void GoComponents(const QString& mode, const QString& code, const QString& model, const QString& year,
                      const QString& function);
    void GoKits(const QString& mode, const QString& code, const QString& model, const QString& year,
                const QString& function, const QString& note);
    void GoMiniKits(const QString& mode, const QString& code, const QString& model, const QString& year,
                    const QString& function, const QString& note);
    void GoKitsWithPump(const QString& mode, const QString& code, const QString& model, const QString& year,
                        const QString& function, const QString& note);

    static QString EscapeSqlLiteral(const QString& value);
    static QString FilterFieldValue(const QString& value);
    // "IS" for Italian and Spanish, "ZE" otherwise: suffix of Componente's Profilo and Barcode.
    QString GetBarcodeSuffix() const;

    // Set when the start could not empty the cart file: what it still holds is an earlier run's
    // cart, so the cart starts empty instead, until the cart file has been written in this run.
    bool IsCartFileStale() const { return m_bCartFileStale; }
    void SetCartFileStale(bool stale) { m_bCartFileStale = stale; }

    bool IsUserDataChecked() const { return m_bUserDataChecked; }
    // Asks for the user's business data once per run when none are stored.
    virtual void EnsureUserData();

    QString GetModuleDir() const { return m_strModuleDir; }
    QString GetFontName(int index) const;
    int GetFontSize(int index) const;
    // The hidden working copy of the product database and its lock file, in the system folder.
    static QString GetDatabaseCopyPath();
    static QString GetDatabaseLockPath();
    // Makes the working copy from "dati.prv" in the current folder, as every run starts; false
    // (after telling the user) when the data file is missing or damaged or the copy fails.
    static bool CopyDatabase();
    // A message of the start-up and the data source, captioned with the application's name.
    static void ShowFrameworkMessage(const QString& text);
    // The driver named in the data source; a setting of "Pravello.ini".
    QString GetOdbcDriver() const { return m_strOdbcDriver; }
    // The maker's web address shown in the command bar; a setting of "Pravello.ini".
    QString GetWebAddress() const { return m_strWebAddress; }

    QString LoadString(unsigned id) const { return m_languageManager.LoadString(id); }
    int GetLanguage() const { return m_languageManager.m_nLanguage; }

    int m_nNextScreen = CScreenIds::kMainMenu;
    QString m_strVehicleID;
    CSearchRequest m_searchRequest;
    bool m_bUserDataChecked = false;
    bool m_bCartFileStale = false;
    CLanguageManager m_languageManager;
    QString m_strFontName[2] = {"Arial", "Arial"};
    int m_nFontSize[2] = {14, 14};
    QString m_strModuleDir;
    bool m_bSecondInstance = false;
    QString m_strOdbcDriver = "SQLite3";
    QString m_strWebAddress = "zelvo.example";

private:
    CAppContext* m_previous;  // the context this one hides while it lives (tests nest them)

    void SetSearchRequest(int nextScreen, const QString& mode, const QString& code, const QString& model,
                          const QString& year, const QString& function, const QString& note);
    void SetVehicleScreen(int nextScreen, const QString& vehicleId);
};

// The run's context: the most recently constructed CAppContext that is still alive.
CAppContext& App();

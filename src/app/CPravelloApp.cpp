#include "app/CPravelloApp.h"

#include <QByteArray>
#include <QFile>

#include <cstdlib>

#include "app/CMainMenuDlg.h"
#include "app/CSelezioneLinguaDlg.h"
#include "cart/CInserimentoDatiUtente.h"
#include "framework/CBackgroundDlg.h"
#include "framework/CScreenHelper.h"
#include "platform/Dialog.h"
#include "platform/FileSystem.h"
#include "platform/InstanceLock.h"
#include "platform/MessageBoxes.h"
#include "platform/ProfileFile.h"
#include "platform/ProgramFolder.h"
#include "platform/ScreenMetrics.h"
#include "search/kits/CRicercaKitPerCodifica.h"
#include "search/kits/CRicercaKitPumpPerCodifica.h"
#include "search/kits/CRicercaMiniKitPerCodifica.h"
#include "search/parts/CRicercaCinghiePerCodifica.h"
#include "search/parts/CRicercaComponentiPerCodifica.h"
#include "search/vehicle/CRicercaAutobusDlg.h"
#include "search/vehicle/CRicercaAutomobiliDlg.h"
#include "search/vehicle/CRicercaCamionDlg.h"
#include "search/vehicle/CRicercaScooterDlg.h"
#include "search/vehicle/CRicercaTrattoriDlg.h"
#include "search/vehicle/CRicercaVeicoliCommercialiDlg.h"

namespace {

const char kApplicationName[] = "Pravello";
const char kDataFile[] = "dati.prv";
const char kCartFile[] = "carrello.dat";
const char kUserDataFile[] = "utente.dat";
const qint64 kDataFileHeader = 10;
const int kTaskbarAllowance = 28;

void ShowFrameworkMessage(const QString& text) {
    platform::MessageBoxes::Current().Inform(text, QString::fromLatin1(kApplicationName));
}

}  // namespace

// The screen table is complete from construction on, so a test may replace an entry first.
CPravelloApp::CPravelloApp() { RegisterScreens(); }

CPravelloApp::~CPravelloApp() = default;

bool CPravelloApp::InitInstance() {
    if (!platform::InstanceLock::TryAcquire()) {
        m_bSecondInstance = true;
        return false;
    }
    CScreenHelper::SetFatalErrorHandler([this](const QString& message) { FatalError(message); });
    InitModuleDir();
    LoadFontSettings();
    CopyDatabase();
    EmptyCartFile();
    CreateBackdrop();
    RunLanguageScreen();
    RunScreenLoop();
    m_backdrop.reset();
    return false;
}

int CPravelloApp::ExitInstance() {
    if (!m_bSecondInstance) platform::FileSystem::Remove(GetDatabaseCopyPath());
    return 0;
}

bool CPravelloApp::InitModuleDir() {
    m_strModuleDir = platform::ProgramFolder::Path();
    return !m_strModuleDir.isEmpty();
}

QString CPravelloApp::FontSettingsPath() const {
    return m_strModuleDir + QStringLiteral("Pravello.ini");
}

bool CPravelloApp::LoadFontSettings() {
    platform::ProfileFile settings(FontSettingsPath());
    if (!platform::FileSystem::Exists(FontSettingsPath())) {
        for (int i = 0; i < 2; ++i) {
            const QString section = QStringLiteral("Font%1").arg(i);
            settings.WriteString(section, QStringLiteral("Name"), m_strFontName[i]);
            settings.WriteString(section, QStringLiteral("Size"), QString::number(m_nFontSize[i]));
        }
    }
    for (int i = 0; i < 2; ++i) {
        const QString section = QStringLiteral("Font%1").arg(i);
        m_strFontName[i] = settings.GetString(section, QStringLiteral("Name"), m_strFontName[i], 256);
        m_nFontSize[i] = settings.GetInt(section, QStringLiteral("Size"), m_nFontSize[i]);
    }
    m_strOdbcDriver = settings.GetString(QStringLiteral("Database"), QStringLiteral("Driver"),
                                         m_strOdbcDriver, 256);
    m_strWebAddress = settings.GetString(QStringLiteral("Maker"), QStringLiteral("WebAddress"),
                                         m_strWebAddress, 256);
    return true;
}

// The working copy is the data file without its 10-byte header. It is written only once the
// whole data file has been read, through a temporary file, so a failed or short copy never
// leaves a partial database behind; a stale copy of an earlier run is removed so that no screen
// reads outdated data.
bool CPravelloApp::CopyDatabase() {
    QFile source(QString::fromLatin1(kDataFile));
    QByteArray data;
    bool complete = false;
    if (source.open(QIODevice::ReadOnly)) {
        data = source.readAll();
        complete = source.error() == QFileDevice::NoError && data.size() == source.size();
        source.close();
    }
    if (!complete || data.size() <= kDataFileHeader) {
        platform::FileSystem::Remove(GetDatabaseCopyPath());
        ShowFrameworkMessage(QStringLiteral("Error opening database file"));
        return false;
    }
    const QString error =
        platform::FileSystem::SaveFile(GetDatabaseCopyPath(), data.mid(kDataFileHeader));
    if (!error.isEmpty()) {
        ShowFrameworkMessage(QStringLiteral("Error creating database file"));
        return false;
    }
    return true;
}

void CPravelloApp::EmptyCartFile() {
    QFile cart(QString::fromLatin1(kCartFile));
    if (cart.open(QIODevice::WriteOnly | QIODevice::Truncate)) cart.close();
}

void CPravelloApp::CreateBackdrop() {
    auto backdrop = std::make_unique<CBackgroundDlg>();
    backdrop->Create();
    m_backdrop = std::move(backdrop);
    const QSize screen = platform::ScreenMetrics::Current().ScreenSize();
    m_backdrop->setGeometry(0, 0, screen.width(), screen.height() - kTaskbarAllowance);
    m_backdrop->show();
    platform::MessageBoxes::SetOwner(m_backdrop.get());
}

void CPravelloApp::RunLanguageScreen() {
    CSelezioneLinguaDlg dlg;
    dlg.RunModal();
}

void CPravelloApp::RegisterScreens() {
    m_screens.Register(CMainMenuDlg::kTemplateId, [](CPravelloApp&) {
        CMainMenuDlg dlg;
        dlg.RunModal();
    });
    // Each vehicle screen opens on the vehicle the application holds for it ("" for none).
    const auto vehicleScreen = [](auto makeScreen) {
        return [makeScreen](CPravelloApp& app) {
            const auto dlg = makeScreen();
            dlg->SetVehicleID(app.m_strVehicleID);
            dlg->RunModal();
        };
    };
    m_screens.Register(CRicercaAutomobiliDlg::kTemplateId,
                       vehicleScreen([] { return std::make_unique<CRicercaAutomobiliDlg>(); }));
    m_screens.Register(CRicercaVeicoliCommercialiDlg::kTemplateId,
                       vehicleScreen([] { return std::make_unique<CRicercaVeicoliCommercialiDlg>(); }));
    m_screens.Register(CRicercaCamionDlg::kTemplateId,
                       vehicleScreen([] { return std::make_unique<CRicercaCamionDlg>(); }));
    m_screens.Register(CRicercaAutobusDlg::kTemplateId,
                       vehicleScreen([] { return std::make_unique<CRicercaAutobusDlg>(); }));
    m_screens.Register(CRicercaTrattoriDlg::kTemplateId,
                       vehicleScreen([] { return std::make_unique<CRicercaTrattoriDlg>(); }));
    m_screens.Register(CRicercaScooterDlg::kTemplateId,
                       vehicleScreen([] { return std::make_unique<CRicercaScooterDlg>(); }));
    // Each code screen opens in the mode handed over, on the code and vehicle row handed over (the
    // kit screens compare the note too).
    const auto codeScreen = [](auto makeScreen) {
        return [makeScreen](CPravelloApp& app) {
            const auto dlg = makeScreen();
            const CSearchRequest& request = app.m_searchRequest;
            dlg->SetSearchMode(request.m_strMode);
            dlg->SetSelection(request.m_strCode, request.m_strModel, request.m_strYear, request.m_strFunction,
                              request.m_strNote);
            dlg->RunModal();
        };
    };
    m_screens.Register(CRicercaCinghiePerCodifica::kTemplateId,
                       codeScreen([] { return std::make_unique<CRicercaCinghiePerCodifica>(); }));
    m_screens.Register(CRicercaComponentiPerCodifica::kTemplateId,
                       codeScreen([] { return std::make_unique<CRicercaComponentiPerCodifica>(); }));
    m_screens.Register(CRicercaKitPerCodifica::kTemplateId,
                       codeScreen([] { return std::make_unique<CRicercaKitPerCodifica>(); }));
    m_screens.Register(CRicercaKitPumpPerCodifica::kTemplateId,
                       codeScreen([] { return std::make_unique<CRicercaKitPumpPerCodifica>(); }));
    m_screens.Register(CRicercaMiniKitPerCodifica::kTemplateId,
                       codeScreen([] { return std::make_unique<CRicercaMiniKitPerCodifica>(); }));
    RegisterPendingScreens();
}

// The belts-by-dimension screen is not part of this build yet: a choice or a jump that leads to it
// brings the user back to the main menu instead of ending the run.
void CPravelloApp::RegisterPendingScreens() {
    for (int screen : {165})
        m_screens.Register(screen, [](CPravelloApp& app) { app.GoHome(); });
}

void CPravelloApp::RunScreenLoop() {
    while (m_nNextScreen != 0) {
        const int screen = m_nNextScreen;
        m_nNextScreen = 0;
        m_screens.Run(screen, *this);
    }
}

void CPravelloApp::EnsureUserData() {
    m_bUserDataChecked = true;
    if (platform::FileSystem::Exists(QString::fromLatin1(kUserDataFile))) return;
    // Asked once per run, whatever the answer: Cancel leaves the file absent until the next run.
    CInserimentoDatiUtente dialog;
    dialog.RunModal();
}

void CPravelloApp::FatalError(const QString& message) {
    platform::MessageBoxes::Current().Inform(message, QStringLiteral("Warning"));
    ExitInstance();
    std::exit(EXIT_FAILURE);
}

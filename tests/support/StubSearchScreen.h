#pragma once
#include <QString>
#include <QStringList>
#include <memory>

#include "cart/CCartButtons.h"
#include "framework/CScrollDialog.h"
#include "framework/CSearchCommands.h"

class CLinkLabel;
class CScreenHelper;

namespace platform {
class ComboBox;
}

// The differences of the shared commands a test may choose; the lists and Home's steps are the
// stub's own.
struct StubScreenOptions {
    bool bStickyFocus = false;
    int nBackspaceToEndList = 0;
};

// A search screen of the smallest kind, made of the shared pieces only, as each of the twelve
// screens is: the command bar, a kit-code list (1039) and a maker list (1008) filled from the
// sample catalogue, the chosen kit's code and barcode in two labels, the two cart buttons and
// the common commands. What its own handlers and Home's screen steps do goes into a log.
class StubSearchScreen : public CScrollDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 217;
    enum ControlId { kMakerList = 1008, kCodeList = 1039, kCodeValue = 1050, kBarcodeValue = 1051 };

    using Options = StubScreenOptions;

    explicit StubSearchScreen(Options options = Options(), QWidget* pParent = nullptr);
    ~StubSearchScreen() override;

    bool OnInitDialog() override;

    CSearchCommands& Commands() { return m_commands; }
    CCartButtons& Cart() { return m_cart; }
    platform::ComboBox* MakerList() const { return m_pMakers.get(); }
    platform::ComboBox* CodeList() const { return m_pCodes.get(); }
    CLinkLabel* CodeValue() const { return m_pCodeValue.get(); }
    CLinkLabel* BarcodeValue() const { return m_pBarcodeValue.get(); }

    // "code KZT01100", "maker Baylock" for the handlers; "detail windows", "cart", "kit component
    // windows" for Home's steps of the screen.
    QStringList m_log;
    // Run at each of Home's screen steps, so a test can look at the windows at that moment.
    std::function<void(const QString& step)> m_onHomeStep;

protected:
    bool OnKeyDown(Key key) override { return m_commands.OnKeyDown(key); }

private:
    CSearchCommands::Profile Profile(const Options& options);
    void HomeStep(const QString& step);
    void FillList(platform::ComboBox& list, const QString& sql);
    void ShowSelectedCode();
    void OnMakerChanged();

    std::unique_ptr<CScreenHelper> m_pHelper;
    std::unique_ptr<platform::ComboBox> m_pMakers, m_pCodes;
    std::unique_ptr<CLinkLabel> m_pCodeValue, m_pBarcodeValue;
    CCartButtons m_cart;
    CSearchCommands m_commands;
};

#pragma once
#include <QString>
#include <memory>
#include <vector>

#include "framework/CScreenIds.h"
#include "framework/CScrollDialog.h"
#include "platform/ColorRef.h"
#include "platform/DeferredDelete.h"

class CHelpDlg;
class CImageButton;
class CLegendaDlg;
class CLinkLabel;
class CScreenHelper;

namespace platform {
class PictureView;
}

// The main menu: six vehicle categories that open their vehicle screen at once, five product
// categories that each open a row of search-mode buttons, the title and the command bar with
// its legend and help windows. Every category or mode button sets the next screen through the
// application's navigation setters and ends the menu; Close ends it without a next screen,
// which ends the run. Enter and Escape do nothing here.
class CMainMenuDlg : public CScrollDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = CScreenIds::kMainMenu;
    static constexpr int kTitleId = 2023;
    static constexpr int kLogoMarkId = 1006;
    static constexpr int kLogoNameId = 1005;

    // A category button: layout key, control id (= pointer-over bitmap), normal bitmap, its
    // transparent colour, tooltip string and navigation setter (none for a product button,
    // which opens its row of search modes instead).
    struct Category {
        const char* key;
        int id;
        int normalBitmap;
        platform::ColorRef transparent;
        int tooltip;
        void (*navigate)();
    };
    // A search-mode button of a product row: layout key, control id (= bitmap), caption string
    // and navigation setter.
    struct SearchMode {
        const char* key;
        int id;
        int caption;
        void (*navigate)();
    };

    explicit CMainMenuDlg(QWidget* pParent = nullptr);
    ~CMainMenuDlg() override;

    bool OnInitDialog() override;
    void OnCancel();

    static const std::vector<Category>& Categories();
    // The search modes of a product button's row, in order; empty for any other id.
    static const std::vector<SearchMode>& RowOf(int nProductId);

    CImageButton* GetCategoryButton(int nId) const;
    // The buttons of the open row, in order; empty when no row is open.
    std::vector<CImageButton*> GetRowButtons() const;
    int GetOpenRow() const { return m_nOpenRow; }
    CLinkLabel* GetTitleLabel() const { return m_pTitleLabel.get(); }
    CScreenHelper* GetHelper() const { return m_pHelper.get(); }
    CLegendaDlg* GetLegend() const { return m_pLegenda.get(); }
    CHelpDlg* GetHelp() const { return m_pHelp.get(); }

protected:
    void OnSize(SizeType type, int cx, int cy) override { OnSharedSize(type, cx, cy); }

private:
    void CreateCategoryButtons();
    void CreateTitle();
    void BindCommandBar();
    void OpenRow(int nProductId);
    void CloseRow();
    void LockHover(int nProductId);
    // Leaves the menu for the screen that the setter names.
    void Navigate(void (*setter)());
    void CloseSecondaryWindows();
    void OnLegend();
    void OnHelp();

    // Template controls.
    std::unique_ptr<platform::PictureView> m_pBackground;
    std::unique_ptr<platform::PictureView> m_pLogoMark;
    std::unique_ptr<platform::PictureView> m_pLogoName;

    std::unique_ptr<CScreenHelper> m_pHelper;
    std::vector<std::unique_ptr<CImageButton>> m_categoryButtons;
    std::vector<std::unique_ptr<CImageButton>> m_rowButtons;  // the open row's buttons only
    int m_nOpenRow = 0;                                       // product button id of the open row; 0 none
    std::unique_ptr<CLinkLabel> m_pTitleLabel;
    platform::DeferredPtr<CLegendaDlg> m_pLegenda;
    platform::DeferredPtr<CHelpDlg> m_pHelp;
};

#pragma once
#include <QString>
#include <memory>

#include "framework/CStringIds.h"
#include "platform/Dialog.h"

class CLinkLabel;
class CScreenHelper;

namespace platform {
class Grid;
class ImageList;
class PictureView;
}  // namespace platform

// The modeless legend: what the symbols and the grid icons of the screens mean, in the current
// language, read from tables Legenda and [Legenda Icona]. Its owner makes it anew at every
// request; closing it only hides it. Enter and Escape do nothing in it.
class CLegendaDlg : public platform::Dialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 219;
    static constexpr int kGridId = 1015;
    static constexpr int kTitleId = CStringIds::kLegend;

    explicit CLegendaDlg(QWidget* pParent = nullptr);
    ~CLegendaDlg() override;

    // The column both tables hold for a primary language id ("English"); empty outside the eight.
    static QString LanguageColumn(int nLanguage);
    static QString SymbolQuery(const QString& column);
    static QString IconQuery(const QString& column);

    platform::Grid* GetSymbolGrid() const { return m_pSymbolGrid.get(); }
    platform::Grid* GetIconGrid() const { return m_pIconGrid.get(); }
    CLinkLabel* GetTitleLabel() const { return m_pTitleLabel.get(); }

protected:
    void OnInit() override;

private:
    std::unique_ptr<platform::Grid> MakeGrid(const QRect& rect);
    // Gives a two-column grid the widths its texts need and the spare width on top.
    static void FitColumns(platform::Grid& grid, int nFirst, int nSecond);

    // Children of this window; they go before the window itself.
    std::unique_ptr<CScreenHelper> m_pHelper;
    std::unique_ptr<platform::ImageList> m_pImageList;
    std::unique_ptr<platform::PictureView> m_pBand;
    std::unique_ptr<platform::Grid> m_pSymbolGrid;
    std::unique_ptr<platform::Grid> m_pIconGrid;
    std::unique_ptr<CLinkLabel> m_pTitleLabel;
};

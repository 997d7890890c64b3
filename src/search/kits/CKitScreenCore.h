#pragma once
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "details/CComponentiKitDlg.h"
#include "details/CDisegnoDlg.h"
#include "platform/DeferredDelete.h"
#include "search/common/CCodeScreenExtras.h"
#include "search/kits/CKitScreenProfile.h"

class CCodeSearchDlg;
class CGridCtrl;
class CImageButton;

namespace platform {
class ImageList;
class PictureControl;
}  // namespace platform

// The part of the kit screens that the code-screen frame does not have: the thumbnails of the
// kit's pictures with their zoom buttons and zoom windows (one per picture), the composition grid
// (the icon of each picture that lists components in that picture's column, opening the picture's
// component window), the belts grid and the extras of the composition printout.
//
// A picture without a name, or named "0", is no picture; a name that would leave the pictures'
// folder is a missing picture (its zoom window shows no picture).
class CKitScreenCore : public CCodeScreenExtras {
public:
    enum ControlId { kCompositionGrid = 1047, kBeltGrid = 108, kLowerPanel = 1055, kWaterPumpThumbnail = 1050 };
    static constexpr int kMaxComponentWindows = 4;
    static constexpr int kCompositionColumns = 6;

    CKitScreenCore(CCodeSearchDlg& screen, const CKitScreenProfile& profile);
    ~CKitScreenCore() override;

    bool Create() override;
    void Show(const QString& code) override;
    void Clear() override;
    void Print() override;
    void CloseWindows() override;
    void CloseZoom(int nZoomIndex) override;

    // Opens or refreshes the zoom window of picture n; nothing for a picture the kit lacks.
    void ShowZoomWindow(int n);
    // A press on the composition grid: an icon opens the component window of its picture.
    void OnCompositionGridClick(int nRow, int nColumn);

    // The name a picture column gives: "0" for none.
    static QString PictureName(const QString& value);

    // --- What the user sees, for the screens' tests.
    const CKitScreenProfile& GetProfile() const { return m_profile; }
    CGridCtrl* GetCompositionGrid() const { return m_pCompositionGrid.get(); }
    CGridCtrl* GetBeltGrid() const { return m_pBeltGrid.get(); }
    CImageButton* GetZoomButton(int n) const;
    bool HasZoomPicture(int n) const;
    // The thumbnail of picture n; it takes the size of the picture it shows.
    platform::PictureControl* GetThumbnail(int n) const;
    CDisegnoDlg* GetZoomWindow(int n) const;
    // The component window of a picture index (0 to 3).
    CComponentiKitDlg* GetComponentWindow(int n) const;
    const QStringList& GetImageNames() const { return m_imageNames; }
    // The names of the pictures that have a composition icon, in picture order.
    const QStringList& GetCompositionNames() const { return m_compositionNames; }
    const QStringList& GetThumbnailNames() const { return m_thumbnailNames; }
    const QStringList& GetBeltLines() const { return m_beltLines; }
    QString GetBaseKitCode() const { return m_strBaseKit; }

private:
    void CreateThumbnails();
    bool CreateZoomButtons();
    void CreateGrids();
    QString BaseKitOf(const QString& code) const;
    QString ReadName(const CKitScreenProfile::Picture& picture) const;
    void ShowComposition();
    bool HasComposition(int n) const;
    void ShowBelts();
    void ShowPictures();
    void ShowThumbnail(std::size_t n, const QString& name);
    void ShowZoomPicture(std::size_t n, bool bOn);
    void ShowComponentPopup(int nPicture, const QString& image);
    void PlaceAtIcon(CComponentiKitDlg& window, int nColumn) const;
    void SetPrintLists();
    void ClearPictures();

    CCodeSearchDlg& m_screen;
    const CKitScreenProfile& m_profile;

    // One per picture, made before the composition grid that shares an id with the fourth.
    std::vector<std::unique_ptr<platform::PictureControl>> m_thumbnails;
    std::unique_ptr<platform::ImageList> m_pImageList;
    std::unique_ptr<CGridCtrl> m_pCompositionGrid;
    std::unique_ptr<CGridCtrl> m_pBeltGrid;
    std::vector<std::unique_ptr<CImageButton>> m_zoomButtons;
    std::vector<std::unique_ptr<CImageButton>> m_idleButtons;
    std::vector<bool> m_zoomPictures;

    std::vector<platform::DeferredPtr<CDisegnoDlg>> m_zoomWindows;
    platform::DeferredPtr<CComponentiKitDlg> m_componentWindows[kMaxComponentWindows];

    QString m_strCode;
    QString m_strBaseKit;
    QStringList m_imageNames;
    QStringList m_compositionNames;
    QStringList m_thumbnailNames;
    QStringList m_beltLines;
};

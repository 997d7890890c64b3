#pragma once
#include <QSize>
#include <QString>
#include <memory>

#include "details/CDetailDlg.h"

class CLinkLabel;
class CPicture;

namespace platform {
class PictureView;
}

// The modeless window that shows one picture under its code: a component's drawing from
// "Immagini Tenditori", or, for the kit screens (kit mode, with the picture's number), one of
// a kit's pictures from "Immagini Kit". The window takes the picture's size below its band; a
// missing or unreadable picture leaves only the band. Its owner ends it when the user closes
// it: the window reports the close by its owner-kind code, with the picture's index for the
// kit screens.
class CDisegnoDlg : public CDetailDlg {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 154;
    // Narrower than this, the band's captions and values would be cut off.
    static constexpr int kMinClientWidth = 320;
    // "No drawing is available for this part.", shown where a missing drawing would be.
    static constexpr unsigned kNoDrawingTextId = 2105;

    explicit CDisegnoDlg(QWidget* pParent = nullptr);
    ~CDisegnoDlg() override;

    // Which screen owns the window (COwnerKind::DrawingOwner); it also picks the folder.
    void SetOwnerKind(int nKind) { m_nOwnerKind = nKind; }
    // Shows the picture's number; cannot be turned off. Set before Create.
    void SetKitMode() { m_bKitMode = true; }
    // The code shown (and a component drawing's file name); an empty picture name keeps the
    // previous one.
    void SetCodes(const QString& code, const QString& image);
    void SetComponentNo(const QString& number) { m_strComponentNo = number; }

    // Loads the picture for the current values, sizes the window to it and updates the values.
    void Refresh();
    // The user's close: reported to the owner, which ends the window.
    void OnClose();

    // The zoom index a picture number stands for: its leading integer minus 1, -1 when it has
    // none (the kit screens then close every zoom window).
    static int ZoomIndex(const QString& componentNo);
    // The client size for a picture of that size (0 x 0 when missing).
    static QSize ClientSizeFor(const QSize& picture);
    // The size a drawing of this window has: where one is missing, its place keeps that size.
    QSize NormalPictureSize() const;

    // The file the current values name; empty for a name that would leave its folder.
    QString GetPictureFile() const;
    int GetOwnerKind() const { return m_nOwnerKind; }
    bool IsKitMode() const { return m_bKitMode; }
    QString GetCode() const { return m_strCode; }
    QString GetImage() const { return m_strImage; }
    QString GetComponentNo() const { return m_strComponentNo; }
    const CPicture* GetPicture() const { return m_pPicture.get(); }
    const platform::PictureView* GetPictureView() const { return m_pView.get(); }
    // The text in place of a missing drawing; hidden while a drawing shows.
    CLinkLabel* GetNoDrawingText() const { return m_pNoDrawing.get(); }
    CLinkLabel* GetCodeValue() const { return m_pCodeValue.get(); }
    // Null unless in kit mode.
    CLinkLabel* GetNumberCaption() const { return m_pNumberCaption.get(); }
    CLinkLabel* GetNumberValue() const { return m_pNumberValue.get(); }

protected:
    void OnInit() override;
    void OnCloseRequest() override { OnClose(); }

private:
    void LoadPicture();
    void ShowNoDrawing(const QSize& area);

    QString m_strCode;
    QString m_strImage = QStringLiteral("0");
    QString m_strComponentNo;
    int m_nOwnerKind = 0;
    bool m_bKitMode = false;
    std::unique_ptr<CPicture> m_pPicture;
    // Children of this window; they go before the window itself.
    std::unique_ptr<platform::PictureView> m_pView;
    std::unique_ptr<CLinkLabel> m_pCodeCaption;
    std::unique_ptr<CLinkLabel> m_pCodeValue;
    std::unique_ptr<CLinkLabel> m_pNumberCaption;
    std::unique_ptr<CLinkLabel> m_pNumberValue;
    std::unique_ptr<CLinkLabel> m_pNoDrawing;
};

#pragma once
#include <memory>

#include "framework/CScrollDialog.h"

class CImageButton;
class CScreenHelper;

namespace platform {
class PictureView;
}

// The first screen of every run: one flag per interface language. A flag sets the language and
// ends the screen; the close box ends it with the language as it was. Enter and Escape do
// nothing here.
class CSelezioneLinguaDlg : public CScrollDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 279;

    // One flag button: its layout key, control id (= pointer-over bitmap), normal bitmap and the
    // primary language id it chooses.
    struct Flag {
        const char* key;
        int id;
        int normalBitmap;
        int language;
        std::unique_ptr<CImageButton> CSelezioneLinguaDlg::*button;
    };

    explicit CSelezioneLinguaDlg(QWidget* pParent = nullptr);
    ~CSelezioneLinguaDlg() override;

    bool OnInitDialog() override;

    // The flags in the order they are placed.
    static const Flag kFlags[8];
    // The flag button of a language; nullptr before the initialisation or for another id.
    CImageButton* GetButton(int nLanguage) const;

private:
    void OnLanguage(int nLanguage);

    std::unique_ptr<platform::PictureView> m_pBackground;
    std::unique_ptr<CScreenHelper> m_pHelper;
    std::unique_ptr<CImageButton> m_pBtnSpagnolo, m_pBtnInglese, m_pBtnFrancese, m_pBtnItaliano, m_pBtnPortoghese,
        m_pBtnTedesco, m_pBtnPolacco, m_pBtnRusso;
};
